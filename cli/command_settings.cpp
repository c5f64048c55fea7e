#include "cli/command_settings.h"

#include "cli/cli_support.h"
#include "core/workspace.h"
#include "settings/settings_script.h"

#include <QTextStream>

int CommandSettings::run(const QStringList &arguments, QTextStream &out, QTextStream &err)
{
    QCommandLineParser parser;
    const QCommandLineOption lang(u"lang"_qs, u"en or zh"_qs, u"LANG"_qs, u"en"_qs);
    parser.addOption(lang);
    if (!CliSupport::parse(parser, arguments, synopsis(), err))
        return UsageError;
    const QString language = parser.value(lang);
    if (parser.positionalArguments().size() != 1 || (language != u"en" && language != u"zh"))
        return CliSupport::usageError(synopsis(), err);
    const auto image = CliSupport::loadImage(parser.positionalArguments().first(), err);
    if (!image)
        return Failed;

    Workspace workspace;
    workspace.setLanguage(language == u"zh" ? 1 : 0);
    workspace.replaceImage(*image);
    for (const auto &[key, text] : SettingsScript(workspace).lines())
        out << key << u'\t' << text << u'\n';
    return Success;
}
