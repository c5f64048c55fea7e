#pragma once

#include "cli/cli_command.h"

// zr47ctl schema [-o OUT]: the JSON Schema of the radio text, as the package installs it.
class CommandSchema final : public CliCommand
{
public:
    QString name() const override { return QStringLiteral("schema"); }
    QString synopsis() const override { return QStringLiteral("schema [-o OUT]"); }
    QString summary() const override
    {
        return QStringLiteral("Prints the JSON Schema of the radio text (export --format yaml): "
                              "every key with its allowed values and ranges, for editors and "
                              "validators.");
    }
    int run(const QStringList &arguments, QTextStream &out, QTextStream &err) override;
};
