/*
 * Tells the two kinds of file apart by trying them in turn: the bytes are decoded as a data file
 * first, and read as radio text if that fails.
 */
#include "cli/radio_file.h"

#include "cli/cli_support.h"
#include "model/edits/workspace.h"
#include "model/formats/data_file.h"
#include "model/formats/radio_text.h"

#include <QRegularExpression>
#include <QTextStream>

std::optional<RadioFile> RadioFile::load(const QString &path, QTextStream &err)
{
    const std::optional<QByteArray> bytes = CliSupport::readInput(path, err);
    if (!bytes)
        return std::nullopt;
    const auto decoded = decodeDataFile(*bytes);
    if (decoded)
        return RadioFile {decoded.value(), false, false};
    // Only an unreadable file ends here; any other decoding error just means that the content may
    // be text.
    if (decoded.error().kind == DataFileError::Kind::Unreadable) {
        err << path << u": "_qs << decoded.error().message << u'\n';
        return std::nullopt;
    }
    const Workspace base;
    const auto read = RadioText::read(*bytes, base);
    if (!read) {
        err << path << u':' << read.error().line << u':' << read.error().column << u": "_qs
            << read.error().message << u'\n';
        return std::nullopt;
    }
    // With MultilineOption, ^ matches at the start of each line, so an indented "password:" does
    // not count.
    static const QRegularExpression password(u"^password:"_qs, QRegularExpression::MultilineOption);
    return RadioFile {read.value(), true, password.match(QString::fromUtf8(*bytes)).hasMatch()};
}
