/*
 * Sorts the channels of a data file by one key and saves the result. The arguments are judged by
 * the accepts check handed to openFile, and the later steps dereference the same parsed values
 * without testing them again. The sorting itself is left to ChannelListEdits.
 */
#include "cli/command_sort.h"

#include "cli/channel_range.h"
#include "cli/cli_support.h"
#include "model/edits/channel_list_edits.h"

#include <QTextStream>

namespace {

// Matching is case-sensitive, and both "tone" and "tones" are taken. Other text, including the
// empty value of a missing --by, gives nullopt, which makes --by mandatory.
std::optional<ChannelListEdits::SortKey> sortKey(const QString &text)
{
    using Key = ChannelListEdits::SortKey;
    if (text == u"rx")
        return Key::Rx;
    if (text == u"tx")
        return Key::Tx;
    if (text == u"name")
        return Key::Name;
    if (text == u"tone" || text == u"tones")
        return Key::Tones;
    return std::nullopt;
}

} // namespace

int CommandSort::run(const QStringList &arguments, QTextStream &out, QTextStream &err)
{
    QCommandLineParser parser;
    const QCommandLineOption by(u"by"_qs, u"the sort key: rx, tx, name or tone"_qs, u"KEY"_qs);
    const QCommandLineOption channels(u"channels"_qs, u"the channels to sort"_qs, u"A-B"_qs);
    const QCommandLineOption descending(u"descending"_qs, u"largest first"_qs);
    const QCommandLineOption output({u"o"_qs, u"output"_qs}, u"data file to write"_qs, u"OUT"_qs);
    parser.addOptions({by, channels, descending, output});
    const auto accepts = [&](const QCommandLineParser &parsed) {
        return parsed.positionalArguments().size() == 1 && sortKey(parsed.value(by))
            && (!parsed.isSet(channels) || ChannelRange::parse(parsed.value(channels)));
    };
    const CliSupport::OpenedFile opened = CliSupport::openFile(
        parser, arguments, *this, out, err, CliSupport::FileOpening::savingBack(accepts));
    if (!opened.workspace)
        return opened.exitCode;
    // An empty list stands for the whole channel list. The dereferences here and in the sort call
    // rely on accepts having parsed the same texts, so any loosening there needs a test here.
    const QList<int> numbers
        = parser.isSet(channels) ? *ChannelRange::parse(parser.value(channels)) : QList<int>();
    ChannelListEdits(*opened.workspace)
        .sortChannels(*sortKey(parser.value(by)), parser.isSet(descending), numbers);
    const QString target
        = parser.isSet(output) ? parser.value(output) : parser.positionalArguments().first();
    return CliSupport::saveWorkspace(target, opened, out, err) ? Success : Failed;
}
