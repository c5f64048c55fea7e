#pragma once

#include "cli/cli_command.h"

// zr47ctl new -o FILE [--model N]: the default image as a data file, with the model byte
// and band bit when a model is given.
class CommandNew final : public CliCommand
{
public:
    QString name() const override { return QStringLiteral("new"); }
    QString synopsis() const override { return QStringLiteral("new -o FILE [--model N]"); }
    QString summary() const override
    {
        return QStringLiteral("Writes the default image as a data file (-o -: standard output), "
                              "with the model byte and band bit of model N (0..12) when given.");
    }
    int run(const QStringList &arguments, QTextStream &out, QTextStream &err) override;
};
