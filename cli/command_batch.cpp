/*
 * Fills a range of channels in a data file from KEY=VALUE arguments and saves the result. The
 * arguments are collected in a script object, whose settings produce the complete list of channels
 * before the workspace is touched. That list is checked against the model's band and then written
 * as one edit, so a refused key, value or frequency leaves the file as it was.
 */
#include "cli/command_batch.h"

#include "cli/channel_range.h"
#include "cli/cli_support.h"
#include "model/edits/batch_script.h"
#include "model/edits/channel_edits.h"
#include "model/texts/text_ids.h"

#include <QRandomGenerator>
#include <QTextStream>

int CommandBatch::run(const QStringList &arguments, QTextStream &out, QTextStream &err)
{
    QCommandLineParser parser;
    const QCommandLineOption channels(u"channels"_qs, u"the channels to fill"_qs, u"A-B"_qs);
    const QCommandLineOption output({u"o"_qs, u"output"_qs}, u"data file to write"_qs, u"OUT"_qs);
    parser.addOptions({channels, output});
    const auto accepts = [&](const QCommandLineParser &parsed) {
        // At least two positionals are needed: FILE and one assignment. The range is parsed here
        // as a test, and the unchecked dereference after the file is opened relies on it.
        return parsed.positionalArguments().size() >= 2
            && ChannelRange::parse(parsed.value(channels));
    };
    const CliSupport::OpenedFile opened = CliSupport::openFile(
        parser, arguments, *this, out, err, CliSupport::FileOpening::savingBack(accepts, true));
    if (!opened.workspace)
        return opened.exitCode;
    Workspace &workspace = *opened.workspace;
    const QList<int> range = *ChannelRange::parse(parser.value(channels));
    BatchScript script(workspace);
    script.setRange(range.first(), range.last());
    const QStringList positional = parser.positionalArguments();
    const auto take = [&script](const QString &key, const QString &value) {
        return script.set(key, value);
    };
    // The first positional is FILE, so assignments start at the second.
    if (const auto ended = CliSupport::takeAssignments(positional.mid(1), take, *this, err))
        return *ended;
    const BatchSettings &settings = script.settings();
    BatchEdit::UnsetUserTones unset;
    // The global random generator is passed in, so a fill that draws on it can differ from run to
    // run. User tones found unset are collected on the side and reported after the channels are
    // written.
    const QList<Channel> filled
        = BatchEdit::channels(settings, workspace, *QRandomGenerator::global(), &unset);
    if (const auto outside = BatchEdit::outsideModelBand(workspace, settings.first, filled)) {
        err << *outside << u'\n';
        return UsageError;
    }
    ChannelEdits(workspace).writeChannels(
        settings.first, filled, InterfaceText(TextId::BatchChannelEdit));
    if (!unset.channels.isEmpty())
        CliSupport::status(err) << BatchEdit::unsetUserTonesText(workspace, unset) << u'\n';
    // Without -o the result goes back to FILE itself.
    const QString target = parser.isSet(output) ? parser.value(output) : positional.first();
    return CliSupport::saveWorkspace(target, opened, out, err) ? Success : Failed;
}
