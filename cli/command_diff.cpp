/*
 * Compares two data files and prints the settings that differ, as lines or as JSON. The first file
 * is opened through CliSupport::openFile and the second is loaded as a bare image into a second
 * workspace, because ImageDiffer compares two workspaces. The exit code carries the result as well
 * as the output does, so a script can ignore the text.
 */
#include "cli/command_diff.h"

#include "cli/cli_support.h"
#include "model/link/image_differ.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QTextStream>

int CommandDiff::run(const QStringList &arguments, QTextStream &out, QTextStream &err)
{
    QCommandLineParser parser;
    const QCommandLineOption json(u"json"_qs, u"print JSON instead of lines"_qs);
    parser.addOption(json);
    // Like diff(1), trouble is 2, so that 1 always means the files differ.
    const auto twoFiles = [](const QCommandLineParser &parsed) {
        return parsed.positionalArguments().size() == 2
            && CliSupport::readsStandardInputOnce(parsed.positionalArguments());
    };
    // Passing UsageError makes a first file that cannot be opened end with 2, the code the second
    // file's failure returns below.
    const CliSupport::OpenedFile opened = CliSupport::openFile(
        parser, arguments, *this, out, err, {CliSupport::Language::Option, twoFiles, UsageError});
    if (!opened.workspace)
        return opened.exitCode;
    // Index 1 exists because twoFiles has accepted exactly two positional arguments.
    const auto image = CliSupport::loadImage(parser.positionalArguments().at(1), err);
    if (!image)
        return UsageError;
    const Workspace &before = *opened.workspace;
    Workspace after;
    // Both sides need the same language, or equal settings could be compared and shown as texts in
    // different languages.
    after.setLanguage(before.state().language);
    after.replaceImage(*image, Workspace::Replacement::Clean);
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
    // Failed stands for "they differ" here, not for an error.
    return changes.isEmpty() ? Success : Failed;
}
