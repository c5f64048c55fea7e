#pragma once

#include "cli/cli_command.h"

// zr47ctl print FILE -o OUT.pdf [--lang CODE]: the printed channel list of a data file as a
// PDF, as the window's Export PDF writes it; needs no display. Laying the pages out takes Qt
// Gui, which no other command needs: zr47ctl hands the command to a small program of its own,
// zr47ctl-print (PrintHandOff), which does the work (CommandPrint). Both answer to the same
// name and help.
class PrintCommandText : public CliCommand
{
public:
    QString name() const override { return QStringLiteral("print"); }
    QString synopsis() const override
    {
        return QStringLiteral("print FILE -o OUT.pdf [--lang CODE]");
    }
    QString summary() const override
    {
        return QStringLiteral("Writes the printed channel list and radio settings of a data file "
                              "as a PDF (-o -: standard output).");
    }
};

// The printing itself, in zr47ctl-print.
class CommandPrint final : public PrintCommandText
{
public:
    int run(const QStringList &arguments, QTextStream &out, QTextStream &err) override;
};
