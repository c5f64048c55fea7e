#pragma once

#include "cli/cli_command.h"

// zr47ctl backups [--json]: the backups of the radios read, newest first, with what each
// record says: when and why it was taken, the bands the radio reported, the port and the
// cable's serial number, and the file (for zr47ctl restore or open).
class CommandBackups final : public CliCommand
{
public:
    QString name() const override { return QStringLiteral("backups"); }
    QString synopsis() const override { return QStringLiteral("backups [--json]"); }
    QString summary() const override
    {
        return QStringLiteral(
            "Lists the backups of the radios read (every read, and each radio before a write or "
            "restore), newest first: when, why, the bands the radio reported, port, cable serial "
            "and file; with --json as [{\"path\": ..., \"when\": ..., \"reason\": ...}, ...].");
    }
    int run(const QStringList &arguments, QTextStream &out, QTextStream &err) override;
};
