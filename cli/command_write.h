#pragma once

#include "cli/cli_command.h"

// zr47ctl write --port P [--port P2 ...] [--all-ports] [--verify] [--force] FILE: writes a
// data file to the radio exactly as the application does after opening the file and choosing
// Write: the channel grid is built from the image and committed back first, and the write
// session takes its channel checks from that grid. Several ports are written at once; --verify
// reads each radio back and fails on a difference. Where the window asks before the radio's
// bands empty programmed channels, zr47ctl gives that radio up (it is sent "E") unless --force
// is given. Ctrl+C or SIGTERM cancels every session on the wire.
class CommandWrite final : public CliCommand
{
public:
    QString name() const override { return QStringLiteral("write"); }
    QString synopsis() const override
    {
        return QStringLiteral(
            "write (--port P [--port P2 ...] | --all-ports) [--verify] [--force] FILE");
    }
    QString summary() const override
    {
        return QStringLiteral(
            "Writes a data file (\"-\": standard input) to the radio on every port given, at once; "
            "--verify reads each back and compares. Programmed channels outside a radio's bands "
            "stop that radio's write unless --force is given.");
    }
    int run(const QStringList &arguments, QTextStream &out, QTextStream &err) override;
};
