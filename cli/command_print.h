#pragma once

#include "cli/cli_command.h"

// zr47ctl print FILE -o OUT.pdf [--lang CODE]: the printed channel list of a data file as a
// PDF, as the window's Export PDF writes it; needs no display.
class CommandPrint final : public CliCommand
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
    int run(const QStringList &arguments, QTextStream &out, QTextStream &err) override;
};
