#pragma once

#include "cli/cli_command.h"

#include <optional>

class Workspace;

// zr47ctl diff A B: the differences between two data files with the values on each side, one
// a line ("Channel 12 Rx Freq: 145.50000 -> 146.52000"); exit code 0 when the images are
// equal, 1 when they differ. With --by-channel, one line per changed channel with its changed
// fields, then one per settings section. With --port P FILE, the radio on the cable is read
// first (and kept as a backup) and compared with FILE as the old side with the new: the lines
// say what a write of FILE would change in that radio. A radio that cannot be read is trouble
// (2), as a file that cannot be, unless a signal stopped the read.
class CommandDiff final : public CliCommand
{
public:
    QString name() const override { return QStringLiteral("diff"); }
    QString synopsis() const override
    {
        return QStringLiteral("diff A B | --port P FILE [--by-channel] [--lang CODE] [--json]");
    }
    QString summary() const override
    {
        return QStringLiteral(
            "Prints what differs between two data files (with --port P, between the radio on the "
            "port, read first and kept as a backup, and FILE), one \"NAME: OLD -> NEW\" line each; "
            "with "
            "--json as {\"differences\": [...]}; --by-channel one line per channel and settings "
            "section (JSON: {\"channels\": [...], \"settings\": [...]}). Exit 0: equal, 1: they "
            "differ, 2: trouble.");
    }
    int run(const QStringList &arguments, QTextStream &out, QTextStream &err) override;

private:
    static int compare(const Workspace &before, const Workspace &after, bool byChannel, bool json,
        QTextStream &out);
    // Reads the radio on `port` into `radio`; the exit code when that failed.
    static std::optional<int> readRadio(const QString &port, Workspace &radio, QTextStream &err);
};
