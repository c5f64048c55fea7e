#pragma once

#include "cli/cli_command.h"

// zr47ctl write --port P FILE [--force]: writes a data file to the radio exactly as the
// application does after opening the file and choosing Write: the channel grid is built from
// the image and committed back first, and the write session takes its channel checks from that
// grid. Where the window asks before the radio's bands empty programmed channels, zr47ctl
// gives up (the radio is sent "E") unless --force is given.
class CommandWrite final : public CliCommand
{
public:
    QString name() const override { return QStringLiteral("write"); }
    QString synopsis() const override { return QStringLiteral("write --port P FILE [--force]"); }
    int run(const QStringList &arguments, QTextStream &out, QTextStream &err) override;
};
