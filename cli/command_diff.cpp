#include "cli/command_diff.h"

#include "cli/cli_support.h"
#include "core/workspace.h"
#include "link/image_differ.h"

#include <QTextStream>

int CommandDiff::run(const QStringList &arguments, QTextStream &out, QTextStream &err)
{
    QCommandLineParser parser;
    const QCommandLineOption lang(u"lang"_qs, u"en or zh"_qs, u"LANG"_qs, u"en"_qs);
    parser.addOption(lang);
    if (!CliSupport::parse(parser, arguments, synopsis(), err))
        return UsageError;
    const QString language = parser.value(lang);
    if (parser.positionalArguments().size() != 2 || (language != u"en" && language != u"zh"))
        return CliSupport::usageError(synopsis(), err);
    const auto before = CliSupport::loadImage(parser.positionalArguments().at(0), err);
    const auto after = CliSupport::loadImage(parser.positionalArguments().at(1), err);
    // Like diff(1), trouble is 2, so that 1 always means the files differ.
    if (!before || !after)
        return UsageError;
    Workspace workspace;
    workspace.setLanguage(language == u"zh" ? 1 : 0);
    const QStringList names = ImageDiffer::names(workspace, ImageDiff::between(*before, *after));
    for (const QString &name : names)
        out << name << u'\n';
    out.flush();
    return names.isEmpty() ? Success : Failed;
}
