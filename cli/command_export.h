#pragma once

#include "cli/cli_command.h"

// zr47ctl export FILE -o OUT [--format csv|yaml]: every programmed channel of a data file as a
// channel list in the CSV column format programming tools exchange, or the whole radio as the
// YAML radio text (the power-on password only with --with-password; --lang for its texts).
class CommandExport final : public CliCommand
{
public:
    QString name() const override { return QStringLiteral("export"); }
    QString synopsis() const override
    {
        return QStringLiteral(
            "export FILE -o OUT [--format csv|yaml] [--with-password] [--lang CODE]");
    }
    QString summary() const override
    {
        return QStringLiteral(
            "Writes every programmed channel of a data file as a CSV channel list, or with "
            "--format yaml the whole radio as a YAML text (-o -: standard output).");
    }
    int run(const QStringList &arguments, QTextStream &out, QTextStream &err) override;
};
