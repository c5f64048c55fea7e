/*
 * Changes chosen fields of chosen channels and writes the data file back. The KEY=VALUE arguments
 * are collected into one request, the request is turned into a plan with an outcome for each
 * channel, and only a plan without a refusal is applied to the workspace and saved. The save comes
 * last, so an earlier return leaves the target unwritten.
 */
#include "cli/command_edit.h"

#include "cli/channel_range.h"
#include "cli/cli_support.h"
#include "model/edits/channel_field_change.h"
#include "model/texts/text_ids.h"

#include <QTextStream>

int CommandEdit::run(const QStringList &arguments, QTextStream &out, QTextStream &err)
{
    QCommandLineParser parser;
    const QCommandLineOption channels(
        u"channels"_qs, u"the channels to change: 2,4,7-9"_qs, u"LIST"_qs);
    const QCommandLineOption output({u"o"_qs, u"output"_qs}, u"data file to write"_qs, u"OUT"_qs);
    parser.addOptions({channels, output});
    const auto accepts = [&](const QCommandLineParser &parsed) {
        // At least the file and one assignment. The list is parsed here only to test it; the plan
        // below dereferences a second parse of the same text without a check and relies on this
        // one.
        return parsed.positionalArguments().size() >= 2
            && ChannelRange::parseList(parsed.value(channels));
    };
    const CliSupport::OpenedFile opened = CliSupport::openFile(
        parser, arguments, *this, out, err, CliSupport::FileOpening::savingBack(accepts, true));
    if (!opened.workspace)
        return opened.exitCode;
    Workspace &workspace = *opened.workspace;
    ChannelFieldChange::Request request;
    // An empty optional means the pair was taken; a string is the message for an unknown key.
    const auto take = [&](const QString &key, const QString &value) -> std::optional<QString> {
        if (request.set(key, value))
            return std::nullopt;
        return workspace.loadText(TextId::UnknownSettingsKey).arg(key);
    };
    const QStringList positional = parser.positionalArguments();
    if (const auto ended = CliSupport::takeAssignments(positional.mid(1), take, *this, err))
        return *ended;
    const ChannelFieldChange change(workspace, request);
    const QList<ChannelFieldChange::Outcome> plan
        = change.plan(*ChannelRange::parseList(parser.value(channels)));
    bool refused = false;
    bool storedOtherwise = false;
    for (const ChannelFieldChange::Outcome &outcome : plan) {
        // A refusal and a value stored differently set separate flags, and the loop goes on, so
        // one run reports the notes of all channels before the refusal ends it.
        for (const ChannelFieldChange::Note &note : outcome.notes) {
            (note.refusal ? refused : storedOtherwise) = true;
            err << ChannelFieldChange::describe(workspace, outcome.number, note) << u'\n';
        }
    }
    if (refused)
        return UsageError;
    change.apply(plan);
    const QString target = parser.isSet(output) ? parser.value(output) : positional.first();
    if (!CliSupport::saveWorkspace(target, opened, out, err))
        return Failed;
    return storedOtherwise ? Incomplete : Success;
}
