#pragma once

#include "cli/cli_command.h"

// zr47ctl batch FILE --channels A-B KEY=VALUE... [-o OUT]: fills a range of channels as the
// batch edit window's Apply does, with its fields given by name, checked as the window checks
// them; fields not given keep what the window shows when it opens. A fill outside the band
// of the file's model is refused, as the radio would get those channels empty.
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
            "Fills every field of channels A to B as the batch edit window's Apply does (to change "
            "some fields and keep the rest, use edit), with its fields given as "
            "KEY=VALUE (rx, rx-step, rx-order, tx, offset, tx-start, tx-step, tx-order, decode, "
            "decode-step, decode-order, encode, encode-step, encode-order, power, bandwidth, "
            "scan-add, beat-shift, bcl, vox, option, name), checked as the window checks them; "
            "fields not given keep what the window shows when it opens. A fill whose frequencies "
            "fall outside the band of the file's model is refused.");
    }
    int run(const QStringList &arguments, QTextStream &out, QTextStream &err) override;
};
