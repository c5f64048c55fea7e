#pragma once

#include "cli/cli_command.h"

// zr47ctl batch FILE --channels A-B KEY=VALUE... [-o OUT]: fills a range of channels as the
// batch edit window's Apply does, with its fields given by name, checked as the window checks
// them; fields not given keep what the window shows when it opens.
class CommandBatch final : public CliCommand
{
public:
    QString name() const override { return QStringLiteral("batch"); }
    QString synopsis() const override
    {
        return QStringLiteral("batch FILE --channels A-B KEY=VALUE... [-o OUT]");
    }
    QString summary() const override
    {
        return QStringLiteral(
            "Fills channels A to B as the batch edit window's Apply does, with its fields given as "
            "KEY=VALUE (rx, rx-step, rx-order, tx, offset, tx-start, tx-step, tx-order, decode, "
            "decode-step, decode-order, encode, encode-step, encode-order, power, bandwidth, "
            "scan-add, beat-shift, bcl, vox, option, name), checked as the window checks them; "
            "fields not given keep what the window shows when it opens.");
    }
    int run(const QStringList &arguments, QTextStream &out, QTextStream &err) override;
};
