#pragma once

#include "cli/cli_command.h"

// zr47ctl set FILE KEY=VALUE... [-o OUT]: changes radio settings of a data file as the settings
// dialogs would and saves the result to OUT (FILE when not given). A value the dialogs would
// not take leaves every file as it was.
class CommandSet final : public CliCommand
{
public:
    QString name() const override { return QStringLiteral("set"); }
    QString synopsis() const override { return QStringLiteral("set FILE KEY=VALUE... [-o OUT]"); }
    QString summary() const override
    {
        return QStringLiteral("Changes radio settings of a data file as the settings dialogs would "
                              "and saves it to OUT, FILE itself without -o (\"-\": standard input "
                              "or output). A refused value exits 2 and changes no file.");
    }
    int run(const QStringList &arguments, QTextStream &out, QTextStream &err) override;
};
