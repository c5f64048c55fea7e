#include "cli/command_set.h"

#include "cli/cli_support.h"
#include "core/workspace.h"
#include "settings/settings_script.h"

#include <QTextStream>

int CommandSet::run(const QStringList &arguments, QTextStream &, QTextStream &err)
{
    QCommandLineParser parser;
    const QCommandLineOption output({u"o"_qs, u"output"_qs}, u"data file to write"_qs, u"OUT"_qs);
    parser.addOption(output);
    if (!CliSupport::parse(parser, arguments, synopsis(), err))
        return UsageError;
    const QStringList positional = parser.positionalArguments();
    if (positional.size() < 2)
        return CliSupport::usageError(synopsis(), err);
    const QString file = positional.first();
    const auto image = CliSupport::loadImage(file, err);
    if (!image)
        return Failed;

    Workspace workspace;
    workspace.replaceImage(*image);
    SettingsScript script(workspace);
    for (const QString &assignment : positional.mid(1)) {
        const qsizetype equals = assignment.indexOf(u'=');
        if (equals <= 0)
            return CliSupport::usageError(synopsis(), err);
        if (const auto refused = script.set(assignment.left(equals), assignment.mid(equals + 1))) {
            err << *refused << u'\n';
            return UsageError;
        }
    }
    if (const auto refused = script.check(*image)) {
        err << *refused << u'\n';
        return UsageError;
    }
    MemoryImage changed = *image;
    script.store(changed);
    return CliSupport::saveImage(parser.isSet(output) ? parser.value(output) : file, changed, err)
        ? Success
        : Failed;
}
