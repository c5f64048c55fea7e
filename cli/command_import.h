#pragma once

#include "cli/cli_command.h"

// zr47ctl import FILE IN.csv [-o OUT]: the channels of a CSV channel list written into a data
// file (into FILE itself without -o). Each field that could not be taken is one line on
// standard error and the exit code is 3; a file that is refused as a whole changes nothing.
class CommandImport final : public CliCommand
{
public:
    QString name() const override { return QStringLiteral("import"); }
    QString synopsis() const override { return QStringLiteral("import FILE IN.csv [-o OUT]"); }
    QString summary() const override
    {
        return QStringLiteral("Writes the channels of a CSV channel list into a data file, FILE "
                              "itself without -o (\"-\": standard input or output). A field it "
                              "cannot take is one line on standard error and the exit code is 3.");
    }
    int run(const QStringList &arguments, QTextStream &out, QTextStream &err) override;
};
