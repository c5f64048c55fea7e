#include "cli/cli_support.h"

#include "cli/cli_command.h"
#include "core/data_file.h"
#include "core/text_ids.h"
#include "core/text_table.h"

#include <QTextStream>

namespace {

} // namespace

int CliSupport::usageError(const QString &synopsis, QTextStream &err)
{
    err << u"usage: zr47ctl "_qs << synopsis << u'\n';
    return CliCommand::UsageError;
}

bool CliSupport::parse(QCommandLineParser &parser, const QStringList &arguments,
    const QString &synopsis, QTextStream &err)
{
    if (parser.parse(arguments))
        return true;
    err << parser.errorText() << u" (usage: zr47ctl "_qs << synopsis << u")\n"_qs;
    return false;
}

std::optional<MemoryImage> CliSupport::loadImage(const QString &path, QTextStream &err)
{
    const auto loaded = loadDataFile(path);
    if (loaded)
        return loaded.value();
    switch (loaded.error().kind) {
    case DataFileError::Kind::Unreadable:
        err << path << u": "_qs << loaded.error().message << u'\n';
        break;
    case DataFileError::Kind::Empty:
    case DataFileError::Kind::IncorrectType:
        err << path << u": "_qs << TextTable().text(TextId::IncorrectFileType, 0) << u'\n';
        break;
    }
    return std::nullopt;
}

bool CliSupport::saveImage(const QString &path, const MemoryImage &image, QTextStream &err)
{
    const auto saved = saveDataFile(path, image);
    if (!saved)
        err << path << u": "_qs << saved.error() << u'\n';
    return saved.ok();
}
