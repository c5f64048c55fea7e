/*
 * Applies KEY=VALUE assignments to a data file and saves it. All assignments are collected in a
 * SettingsScript and checked against the image before storeScript changes the workspace, so a
 * refusal returns before anything is stored or saved. Only after saving is the script compared
 * with what the workspace now holds.
 */
#include "cli/command_set.h"

#include "cli/cli_support.h"
#include "model/settings/settings_edits.h"
#include "model/settings/settings_script.h"

#include <QTextStream>

int CommandSet::run(const QStringList &arguments, QTextStream &out, QTextStream &err)
{
    QCommandLineParser parser;
    const QCommandLineOption output({u"o"_qs, u"output"_qs}, u"data file to write"_qs, u"OUT"_qs);
    parser.addOption(output);
    // FILE plus at least one assignment: "set a.dat tot=5m" gives two positionals and passes, "set
    // a.dat" alone does not.
    const auto fileAndAssignments = [](const QCommandLineParser &parsed) {
        return parsed.positionalArguments().size() >= 2;
    };
    const CliSupport::OpenedFile opened = CliSupport::openFile(parser, arguments, *this, out, err,
        CliSupport::FileOpening::savingBack(fileAndAssignments));
    if (!opened.workspace)
        return opened.exitCode;
    const QStringList positional = parser.positionalArguments();
    Workspace &workspace = *opened.workspace;
    SettingsScript script(workspace);
    const auto take = [&script](const QString &key, const QString &value) {
        return script.set(key, value);
    };
    if (const auto ended = CliSupport::takeAssignments(positional.mid(1), take, *this, err))
        return *ended;
    if (const auto refused = script.check(workspace.image())) {
        err << *refused << u'\n';
        return UsageError;
    }
    SettingsEdits(workspace).storeScript(script);
    const QString target = parser.isSet(output) ? parser.value(output) : positional.first();
    if (!CliSupport::saveWorkspace(target, opened, out, err))
        return Failed;
    // Saved as the dialogs store it; each value stored otherwise than given is said.
    const QList<SettingsScript::StoredOtherwise> otherwise = script.storedOtherwise(workspace);
    for (const SettingsScript::StoredOtherwise &value : otherwise)
        err << value.describe(workspace) << u'\n';
    // The file is already saved here; Incomplete tells the caller that some value was stored
    // differently from the one given.
    return otherwise.isEmpty() ? Success : Incomplete;
}
