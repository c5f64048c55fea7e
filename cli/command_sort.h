#pragma once

#include "cli/cli_command.h"

// zr47ctl sort FILE --by rx|tx|name|tone [--channels A-B] [--descending] [-o OUT]: the channel
// list (or part of it) sorted as Edit > Sort Channels sorts it, programmed channels first and
// empty ones after, saved to OUT (default FILE).
class CommandSort final : public CliCommand
{
public:
    QString name() const override { return QStringLiteral("sort"); }
    QString synopsis() const override
    {
        return QStringLiteral(
            "sort FILE --by rx|tx|name|tone [--channels A-B] [--descending] [-o OUT]");
    }
    QString summary() const override
    {
        return QStringLiteral("Sorts the channel list, or channels A to B, as Edit > Sort Channels "
                              "does: programmed channels first in the order of the key (ties keep "
                              "their order), empty ones after; saves to OUT (default FILE).");
    }
    int run(const QStringList &arguments, QTextStream &out, QTextStream &err) override;
};
