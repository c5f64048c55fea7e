#pragma once

#include "cli/cli_command.h"

// zr47ctl read --port P -o FILE: reads the radio into a data file. The bytes the radio is not
// asked for are those of the default image; no file is written when the read fails. A
// completed read is also kept in the backup folder, as the window keeps it.
class CommandRead final : public CliCommand
{
public:
    QString name() const override { return QStringLiteral("read"); }
    QString synopsis() const override { return QStringLiteral("read --port P -o FILE"); }
    QString summary() const override
    {
        return QStringLiteral("Reads the radio on port P (1..20 or a device path) into a data file "
                              "(-o -: standard output) and keeps a backup of the read.");
    }
    int run(const QStringList &arguments, QTextStream &out, QTextStream &err) override;
};
