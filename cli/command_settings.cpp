#include "cli/command_settings.h"

#include "cli/cli_support.h"
#include "model/settings/settings_script.h"

#include <QTextStream>

int CommandSettings::run(const QStringList &arguments, QTextStream &out, QTextStream &err)
{
    QCommandLineParser parser;
    const CliSupport::OpenedFile opened
        = CliSupport::openFile(parser, arguments, synopsis(), err, {CliSupport::Language::Option});
    if (!opened.workspace)
        return opened.exitCode;
    for (const auto &[key, text] : SettingsScript(*opened.workspace).lines())
        out << key << u'\t' << text << u'\n';
    return Success;
}
