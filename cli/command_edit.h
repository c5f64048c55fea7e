#pragma once

#include "cli/cli_command.h"

// zr47ctl edit FILE --channels 2,4,7-9 KEY=VALUE... [-o OUT]: changes only the fields named
// of the channels named, each value checked as typing it into that cell checks it, as one
// change. A channel that is not programmed is refused unless rx is given.
class CommandEdit final : public CliCommand
{
public:
    QString name() const override { return QStringLiteral("edit"); }
    QString synopsis() const override
    {
        return QStringLiteral("edit FILE --channels LIST KEY=VALUE... [-o OUT]");
    }
    QString summary() const override
    {
        return QStringLiteral(
            "Changes only the fields named of the channels in LIST (2,4,7-9) and keeps the rest "
            "of each: rx, tx, decode, encode, power, bandwidth, scan-add, bcl, vox, option, name, "
            "offset (TX = RX + offset in MHz), shift (RX and TX moved by kHz), name-prefix, "
            "name-sequence (CH01 numbers the channels CH01, CH02 ...). Each value is checked as "
            "typing it into its cell checks it, list words in any interface language; a value "
            "refused, a frequency outside the band of the file's model or a channel not "
            "programmed without rx exits 2 and changes nothing; a value stored otherwise than "
            "given (rounded, shortened) is said, and exits 3.");
    }
    int run(const QStringList &arguments, QTextStream &out, QTextStream &err) override;
};
