#pragma once

#include "cli/cli_command.h"

// zr47ctl diff A B: the differences between two data files with the values on each side, one
// a line ("Channel 12 Rx Freq: 145.50000 -> 146.52000"); exit code 0 when the images are
// equal, 1 when they differ. With --by-channel, one line per changed channel with its changed
// fields, then one per settings section.
class CommandDiff final : public CliCommand
{
public:
    QString name() const override { return QStringLiteral("diff"); }
    QString synopsis() const override
    {
        return QStringLiteral("diff A B [--by-channel] [--lang CODE] [--json]");
    }
    QString summary() const override
    {
        return QStringLiteral(
            "Prints what differs between two data files, one \"NAME: OLD -> NEW\" line each; with "
            "--json as {\"differences\": [...]}; --by-channel one line per channel and settings "
            "section (JSON: {\"channels\": [...], \"settings\": [...]}). Exit 0: equal, 1: they "
            "differ, 2: trouble.");
    }
    int run(const QStringList &arguments, QTextStream &out, QTextStream &err) override;
};
