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
    int run(const QStringList &arguments, QTextStream &out, QTextStream &err) override;
};
