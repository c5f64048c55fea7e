#include "cli/cli_support.h"

#include "cli/cli_command.h"
#include "model/formats/data_file.h"
#include "model/texts/text_ids.h"
#include "model/texts/text_table.h"

#include <QFileInfo>
#include <QTextStream>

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

CliSupport::OpenedFile CliSupport::openFile(QCommandLineParser &parser,
    const QStringList &arguments, const QString &synopsis, QTextStream &err,
    const FileOpening &opening)
{
    const QCommandLineOption lang(u"lang"_qs, u"en or zh"_qs, u"LANG"_qs, u"en"_qs);
    if (opening.language == FileOpening::Language::Option)
        parser.addOption(lang);
    if (!parse(parser, arguments, synopsis, err))
        return {nullptr, CliCommand::UsageError};
    const QString language
        = opening.language == FileOpening::Language::Option ? parser.value(lang) : u"en"_qs;
    const bool accepted
        = opening.accepts ? opening.accepts(parser) : parser.positionalArguments().size() == 1;
    if (!accepted || parser.positionalArguments().isEmpty()
        || (language != u"en" && language != u"zh"))
        return {nullptr, usageError(synopsis, err)};
    const QString path = parser.positionalArguments().first();
    const auto image = loadImage(path, err);
    if (!image)
        return {nullptr, opening.loadFailure};
    auto workspace = std::make_unique<Workspace>();
    workspace->setLanguage(language == u"zh" ? 1 : 0);
    workspace->replaceImage(*image, Workspace::Replacement::Clean);
    workspace->setFileName(QFileInfo(path).absoluteFilePath());
    return {std::move(workspace), CliCommand::Success};
}
