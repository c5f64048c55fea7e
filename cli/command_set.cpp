#include "cli/command_set.h"

#include "cli/cli_support.h"
#include "model/settings/settings_script.h"

#include <QTextStream>

int CommandSet::run(const QStringList &arguments, QTextStream &out, QTextStream &err)
{
    QCommandLineParser parser;
    const QCommandLineOption output({u"o"_qs, u"output"_qs}, u"data file to write"_qs, u"OUT"_qs);
    parser.addOption(output);
    const auto fileAndAssignments = [](const QCommandLineParser &parsed) {
        return parsed.positionalArguments().size() >= 2;
    };
    const CliSupport::OpenedFile opened = CliSupport::openFile(parser, arguments, *this, out, err,
        CliSupport::FileOpening::savingBack(fileAndAssignments));
    if (!opened.workspace)
        return opened.exitCode;
    const QStringList positional = parser.positionalArguments();
    const MemoryImage &image = opened.workspace->image();
    SettingsScript script(*opened.workspace);
    for (const QString &assignment : positional.mid(1)) {
        const qsizetype equals = assignment.indexOf(u'=');
        if (equals <= 0)
            return CliSupport::usageError(*this, err);
        if (const auto refused = script.set(assignment.left(equals), assignment.mid(equals + 1))) {
            err << *refused << u'\n';
            return UsageError;
        }
    }
    if (const auto refused = script.check(image)) {
        err << *refused << u'\n';
        return UsageError;
    }
    MemoryImage changed = image;
    script.store(changed);
    const QString target = parser.isSet(output) ? parser.value(output) : positional.first();
    return CliSupport::saveImage(target, changed, opened, out, err) ? Success : Failed;
}
