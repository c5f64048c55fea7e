#pragma once

#include "cli/cli_command.h"

// zr47ctl export FILE -o OUT.csv: every programmed channel of a data file as a channel list in
// the CSV column format programming tools exchange.
class CommandExport final : public CliCommand
{
public:
    QString name() const override { return QStringLiteral("export"); }
    QString synopsis() const override { return QStringLiteral("export FILE -o OUT.csv"); }
    QString summary() const override
    {
        return QStringLiteral("Writes every programmed channel of a data file as a CSV channel "
                              "list (-o -: standard output).");
    }
    int run(const QStringList &arguments, QTextStream &out, QTextStream &err) override;
};
