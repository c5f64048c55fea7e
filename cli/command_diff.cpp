#include "cli/command_diff.h"

#include "cli/cli_support.h"
#include "model/link/image_differ.h"
#include "model/link/radio_comparison.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QTextStream>

namespace {

QJsonArray changesJson(const QList<ImageDiffer::Change> &changes)
{
    QJsonArray result;
    for (const ImageDiffer::Change &change : changes) {
        const QString field = change.channel > 0 ? change.field : ImageDiffer::changeName(change);
        result.append(QJsonObject {
            {u"field"_qs, field}, {u"old"_qs, change.before}, {u"new"_qs, change.after}});
    }
    return result;
}

int printByChannel(const RadioComparison::Comparison &comparison, bool json,
    const Workspace &workspace, QTextStream &out)
{
    if (json) {
        QJsonArray channels;
        for (const RadioComparison::ChannelDifference &channel : comparison.channels)
            channels.append(QJsonObject {{u"channel"_qs, channel.channel},
                {u"name"_qs, channel.name}, {u"changes"_qs, changesJson(channel.changes)}});
        QJsonArray sections;
        for (const RadioComparison::SectionDifference &section : comparison.sections)
            sections.append(QJsonObject {
                {u"section"_qs, section.title}, {u"changes"_qs, changesJson(section.changes)}});
        CliSupport::printJson(
            QJsonDocument(QJsonObject {{u"channels"_qs, channels}, {u"settings"_qs, sections}}),
            out);
    } else {
        for (const QString &line : RadioComparison::lines(workspace, comparison))
            out << line << u'\n';
    }
    out.flush();
    return comparison.isEmpty() ? CliCommand::Success : CliCommand::Failed;
}

} // namespace

int CommandDiff::run(const QStringList &arguments, QTextStream &out, QTextStream &err)
{
    QCommandLineParser parser;
    const QCommandLineOption json(u"json"_qs, u"print JSON instead of lines"_qs);
    const QCommandLineOption byChannel(u"by-channel"_qs, u"one line per channel and section"_qs);
    parser.addOptions({json, byChannel});
    // Like diff(1), trouble is 2, so that 1 always means the files differ.
    const auto twoFiles = [](const QCommandLineParser &parsed) {
        return parsed.positionalArguments().size() == 2
            && CliSupport::readsStandardInputOnce(parsed.positionalArguments());
    };
    const CliSupport::OpenedFile opened = CliSupport::openFile(
        parser, arguments, *this, out, err, {CliSupport::Language::Option, twoFiles, UsageError});
    if (!opened.workspace)
        return opened.exitCode;
    const auto image = CliSupport::loadImage(parser.positionalArguments().at(1), err);
    if (!image)
        return UsageError;
    const Workspace &before = *opened.workspace;
    Workspace after;
    after.setLanguage(before.state().language);
    after.replaceImage(*image, Workspace::Replacement::Clean);
    if (parser.isSet(byChannel))
        return printByChannel(
            RadioComparison::compare(before, after), parser.isSet(json), before, out);
    const QList<ImageDiffer::Change> changes = ImageDiffer::changes(before, after);
    if (parser.isSet(json)) {
        QJsonArray differences;
        for (const ImageDiffer::Change &change : changes)
            differences.append(QJsonObject {{u"name"_qs, ImageDiffer::changeName(change)},
                {u"old"_qs, change.before}, {u"new"_qs, change.after}});
        CliSupport::printJson(QJsonDocument(QJsonObject {{u"differences"_qs, differences}}), out);
    } else {
        for (const ImageDiffer::Change &change : changes)
            out << ImageDiffer::line(change) << u'\n';
    }
    out.flush();
    return changes.isEmpty() ? Success : Failed;
}
