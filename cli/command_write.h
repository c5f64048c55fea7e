#pragma once

#include "cli/cli_command.h"

class PortFacts;

// zr47ctl write --port P [--port P2 ...] [--all-ports] [--verify] [--force] [--no-read-first]
// FILE: writes a data file to the radio exactly as the application does after opening the file
// and choosing Write: the channel grid is built from the image and committed back first, and the
// write session takes its channel checks from that grid. Each radio is read first and what it
// holds kept as a backup (zr47ctl backups lists them), unless --no-read-first. Several ports are
// written at once; --verify reads each radio back and fails on a difference. Where the window
// asks before the radio's bands empty programmed channels, zr47ctl gives that radio up (it is
// sent "E") unless --force is given. --all-ports takes only the USB serial adapters of
// programming cables (the chips the udev rule names) and lists them before starting; any
// other port is written only when --port names it. Ctrl+C or SIGTERM cancels every session on the
// wire.
//
// zr47ctl restore BACKUP --port P is the same write of a backup, whose read first is kept as a
// backup taken before a restore.
class CommandWrite final : public CliCommand
{
public:
    enum class Kind { Write, Restore };
    // The ports of this system.
    explicit CommandWrite(Kind kind = Kind::Write);
    // The ports of made-up devices (tests): what --all-ports finds and the backups record.
    CommandWrite(Kind kind, const PortFacts &facts);

    QString name() const override
    {
        return m_restore ? QStringLiteral("restore") : QStringLiteral("write");
    }
    QString synopsis() const override
    {
        return m_restore ? QStringLiteral(
                   "restore --port P [--port P2 ...] [--verify] [--force] [--no-read-first] BACKUP")
                         : QStringLiteral("write (--port P [--port P2 ...] | --all-ports) "
                                          "[--verify] [--force] [--no-read-first] FILE");
    }
    QString summary() const override
    {
        return m_restore
            ? QStringLiteral(
                "Writes a backup (zr47ctl backups lists them) back to the radio on every port "
                "given, as write does; the radio is read first and kept as a backup taken before "
                "the restore.")
            : QStringLiteral(
                "Writes a data file (\"-\": standard input) to the radio on every port given, at "
                "once. Each radio is read first and kept as a backup (--no-read-first: not); "
                "--verify reads each back and compares. Programmed channels outside a radio's "
                "bands stop that radio's write unless --force is given.");
    }
    int run(const QStringList &arguments, QTextStream &out, QTextStream &err) override;

private:
    bool m_restore;
    const PortFacts &m_facts;
};
