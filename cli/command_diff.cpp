#include "cli/command_diff.h"

#include "cli/cli_support.h"
#include "model/link/image_differ.h"

#include <QTextStream>

int CommandDiff::run(const QStringList &arguments, QTextStream &out, QTextStream &err)
{
    QCommandLineParser parser;
    // Like diff(1), trouble is 2, so that 1 always means the files differ.
    const auto twoFiles = [](const QCommandLineParser &parsed) {
        return parsed.positionalArguments().size() == 2;
    };
    const CliSupport::OpenedFile opened = CliSupport::openFile(
        parser, arguments, *this, out, err, {CliSupport::Language::Option, twoFiles, UsageError});
    if (!opened.workspace)
        return opened.exitCode;
    const auto after = CliSupport::loadImage(parser.positionalArguments().at(1), err);
    if (!after)
        return UsageError;
    const Workspace &before = *opened.workspace;
    const QStringList names
        = ImageDiffer::names(before, ImageDiff::between(before.image(), *after));
    for (const QString &name : names)
        out << name << u'\n';
    out.flush();
    return names.isEmpty() ? Success : Failed;
}
