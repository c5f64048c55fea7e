#pragma once

#include "cli/cli_command.h"

// zr47ctl channels FILE [--lang CODE]: the channel grid of a data file as CSV, the header
// texts first, then channels 1..128 exactly as the channel window shows them.
class CommandChannels final : public CliCommand
{
public:
    QString name() const override { return QStringLiteral("channels"); }
    QString synopsis() const override
    {
        return QStringLiteral("channels FILE [--lang CODE] [--json]");
    }
    QString summary() const override
    {
        return QStringLiteral("Prints the channel grid of a data file (\"-\": standard input) as "
                              "CSV, the header first, then channels 1..128 as the channel window "
                              "shows them; with --json as {\"channels\": [...]}.");
    }
    int run(const QStringList &arguments, QTextStream &out, QTextStream &err) override;
};
