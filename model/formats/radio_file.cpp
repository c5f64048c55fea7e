/*
 * Decodes the bytes as a data file first and falls back to radio text unless the decoder reports
 * Unreadable, whose message is returned as it is.
 */
#include "model/formats/radio_file.h"

#include "model/edits/workspace.h"
#include "model/formats/data_file.h"
#include "model/formats/radio_text.h"
#include "model/texts/text_ids.h"

#include <QRegularExpression>

Result<RadioFile> RadioFile::read(const QByteArray &bytes, const Workspace &workspace)
{
    const auto decoded = decodeDataFile(bytes);
    if (decoded)
        return RadioFile {decoded.value(), false, false};
    if (decoded.error().kind == DataFileError::Kind::Unreadable)
        return Failure {decoded.error().message};
    // The text is read over a fresh workspace, so that what it omits is not filled in from the
    // caller's image. The language is copied first because read() words its problems through this
    // base.
    Workspace base;
    base.setLanguage(workspace.state().language);
    const auto text = RadioText::read(bytes, base);
    if (!text) {
        // Bytes that are not even text are a file of another type, not a text with a fault.
        if (bytes.contains('\0') || QString::fromUtf8(bytes).contains(QChar::ReplacementCharacter))
            return Failure {workspace.loadText(TextId::IncorrectFileType)};
        return Failure {text.error().describe(base)};
    }
    static const QRegularExpression password(u"^password:"_qs, QRegularExpression::MultilineOption);
    return RadioFile {text.value(), true, password.match(QString::fromUtf8(bytes)).hasMatch()};
}
