/*
 * Compares two workspaces and prints their differences as lines or JSON, either flat or grouped by
 * channel and section. One side comes from FILE, the other from a second file or from a radio read
 * over a copy of FILE's image. Both then go to compare, old side first, and the printer it picks
 * also decides the exit code. Failed means "they differ" here, so every error path has to return
 * something else.
 */
#include "cli/command_diff.h"

#include "cli/cli_support.h"
#include "cli/clone_runner.h"
#include "model/formats/backup_store.h"
#include "model/link/image_differ.h"
#include "model/link/radio_comparison.h"
#include "model/texts/text_ids.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QTextStream>

namespace {

QJsonArray changesJson(const QList<ImageDiffer::Change> &changes)
{
    QJsonArray result;
    for (const ImageDiffer::Change &change : changes) {
        // A channel's change carries the field alone, because the enclosing JSON object already
        // gives the channel number. Other changes have no channel above 0 and use the full change
        // name.
        const QString field = change.channel > 0 ? change.field : ImageDiffer::changeName(change);
        result.append(QJsonObject {
            {u"field"_qs, field}, {u"old"_qs, change.before}, {u"new"_qs, change.after}});
    }
    return result;
}

// The exit code depends on the comparison, not on the output form. Equal sides still print a JSON
// document, with both arrays empty, so a script can parse the output in either case.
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

// The flat form, with each change named in full because nothing around it tells which channel it
// belongs to. Equal sides give an empty "differences" array in JSON and no lines otherwise.
int printChanges(const QList<ImageDiffer::Change> &changes, bool json, QTextStream &out)
{
    if (json) {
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
    return changes.isEmpty() ? CliCommand::Success : CliCommand::Failed;
}

} // namespace

int CommandDiff::run(const QStringList &arguments, QTextStream &out, QTextStream &err)
{
    QCommandLineParser parser;
    const QCommandLineOption json(u"json"_qs, u"print JSON instead of lines"_qs);
    const QCommandLineOption byChannel(u"by-channel"_qs, u"one line per channel and section"_qs);
    const QCommandLineOption port(
        u"port"_qs, u"compare the radio on this port (1..20 or device) with FILE"_qs, u"P"_qs);
    parser.addOptions({json, byChannel, port});
    // Like diff(1), trouble is 2, so that 1 always means the files differ.
    const auto files = [&port](const QCommandLineParser &parsed) {
        // With --port the radio is one side, so exactly one file is expected; without it, two.
        // Standard input may stand for only one of them.
        return parsed.positionalArguments().size() == (parsed.isSet(port) ? 1 : 2)
            && CliSupport::readsStandardInputOnce(parsed.positionalArguments());
    };
    const CliSupport::OpenedFile opened = CliSupport::openFile(
        parser, arguments, *this, out, err, {CliSupport::Language::Option, files, UsageError});
    if (!opened.workspace)
        return opened.exitCode;
    Workspace &first = *opened.workspace;
    Workspace second;
    // Both sides get the same language, so that a difference in language cannot show up in the
    // compared texts.
    second.setLanguage(first.state().language);
    if (parser.isSet(port)) {
        // The radio is the old side and FILE the new, as a write of FILE would change it.
        second.replaceImage(first.image(), Workspace::Replacement::Clean);
        if (const std::optional<int> failed = readRadio(parser.value(port), second, err))
            return *failed;
        return compare(second, first, parser.isSet(byChannel), parser.isSet(json), out);
    }
    // Index 1 exists because the test above demanded two files when --port is not set.
    const auto image = CliSupport::loadImage(parser.positionalArguments().at(1), err);
    if (!image)
        return UsageError;
    second.replaceImage(*image, Workspace::Replacement::Clean);
    return compare(first, second, parser.isSet(byChannel), parser.isSet(json), out);
}

// The order of the workspaces matters: the first supplies the old values and the second the new.
// The first also supplies the texts of the grouped form, which is why run gives both the same
// language.
int CommandDiff::compare(
    const Workspace &before, const Workspace &after, bool byChannel, bool json, QTextStream &out)
{
    if (byChannel)
        return printByChannel(RadioComparison::compare(before, after), json, before, out);
    return printChanges(ImageDiffer::changes(before, after), json, out);
}

// The read replaces only the bytes the radio sends: the others stay those of the file, so
// they do not show as differences. Kept as a backup as every completed read is; a backup that
// cannot be written is told and the comparison goes on.
std::optional<int> CommandDiff::readRadio(const QString &port, Workspace &radio, QTextStream &err)
{
    // This check has to come before resolvePort, which expects an argument that passed it. It
    // writes its own reason, so only the code is returned.
    if (!CloneRunner::checkPortArgument(port, err))
        return UsageError;
    // The runner is given the radio's workspace, so the session works on that one and FILE's
    // workspace stays as it was opened.
    CloneRunner runner(radio, err);
    const QString device = runner.resolvePort(port);
    // An empty device means resolvePort has already reported why.
    if (device.isEmpty())
        return UsageError;
    if (!runner.run(device, CloneDirection::Read)) {
        // A plain failure is turned into UsageError, because Failed would read as "they differ". A
        // signal's code passes through unchanged, so a read stopped by Ctrl+C still exits with
        // 130.
        const int code = runner.failureExitCode();
        return code == Failed ? UsageError : code;
    }
    if (const Result<QString> kept = BackupStore().keep(radio.image(), runner.readRecord()); !kept)
        err << radio.loadText(TextId::BackupFailed).arg(kept.error()) << u'\n';
    // No value means the read succeeded and run may compare; run returns any value at once as the
    // exit code.
    return std::nullopt;
}
