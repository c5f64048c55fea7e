#pragma once

#include "cli/cli_command.h"

// zr47ctl dump FILE: the image of a data file as 256 rows of 16 hex bytes.
class CommandDump final : public CliCommand
{
public:
    QString name() const override { return QStringLiteral("dump"); }
    QString synopsis() const override { return QStringLiteral("dump FILE"); }
    QString summary() const override
    {
        return QStringLiteral(
            "Prints the image of a data file (\"-\": standard input) as 256 rows of 16 hex bytes.");
    }
    int run(const QStringList &arguments, QTextStream &out, QTextStream &err) override;
};
