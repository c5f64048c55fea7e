#pragma once

#include "cli/cli_command.h"

// zr47ctl import FILE IN.csv [-o OUT] [--by-location | --from N] [--names shorten|cut]: the
// channels of a CSV channel list written into a data file (into FILE itself without -o), checked
// against the data file's model. Rows go by the file's Location (a file numbered from 0 is detected
// and said so) or, with --from N, in file order from channel N. The counts of taken, changed and
// refused rows are the status line; the problems follow grouped on standard error, a screenful at
// most unless -v. Exit code 3 when a row was refused; a file refused as a whole changes nothing.
class CommandImport final : public CliCommand
{
public:
    QString name() const override { return QStringLiteral("import"); }
    QString synopsis() const override
    {
        return QStringLiteral(
            "import FILE IN.csv [-o OUT] [--by-location | --from N] [--names shorten|cut]");
    }
    QString summary() const override
    {
        return QStringLiteral(
            "Writes the channels of a CSV channel list into a data file, FILE itself without -o "
            "(\"-\": standard input or output), checked against the file's model. Rows go to "
            "their Location (a list numbered from 0 is detected and said), or with --from N in "
            "file order from channel N. Prints the counts of taken, changed and refused rows "
            "and the problems grouped, a screenful at most unless -v; exit code 3 when a row "
            "was refused.");
    }
    int run(const QStringList &arguments, QTextStream &out, QTextStream &err) override;
};
