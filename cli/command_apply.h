#pragma once

#include "cli/cli_command.h"

// zr47ctl apply RADIO.yaml [--onto BASE] -o OUT: the image a YAML radio text makes of a base
// (the default image, or BASE), saved as a data file. A refused text is one line on standard
// error, "RADIO.yaml:LINE:COLUMN: why", exit 2, and no file is written.
class CommandApply final : public CliCommand
{
public:
    QString name() const override { return QStringLiteral("apply"); }
    QString synopsis() const override
    {
        return QStringLiteral("apply RADIO.yaml [--onto BASE] -o OUT [--lang CODE]");
    }
    QString summary() const override
    {
        return QStringLiteral(
            "Builds a data file from a YAML radio text over BASE (default: the default image); "
            "what the text leaves out keeps BASE's bytes. \"-\" reads or writes the standard "
            "streams.");
    }
    int run(const QStringList &arguments, QTextStream &out, QTextStream &err) override;
};
