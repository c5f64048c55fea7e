#pragma once

#include "cli/cli_command.h"

// zr47ctl settings FILE [--lang CODE]: the radio settings of a data file, one "key<TAB>text"
// line per value, each text as the settings dialogs show it.
class CommandSettings final : public CliCommand
{
public:
    QString name() const override { return QStringLiteral("settings"); }
    QString synopsis() const override
    {
        return QStringLiteral("settings FILE [--lang CODE] [--json] | --choices [--json]");
    }
    QString summary() const override
    {
        return QStringLiteral("Prints the radio settings of a data file, one \"key<TAB>text\" line "
                              "each; with --json as {\"settings\": {\"key\": \"text\", ...}}. "
                              "With --choices, every key and what it takes (list entries, "
                              "on/off, characters, range).");
    }
    int run(const QStringList &arguments, QTextStream &out, QTextStream &err) override;

private:
    int printChoices(const QStringList &arguments, QTextStream &out, QTextStream &err);
};
