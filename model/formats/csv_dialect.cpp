/*
 * Turns the raw bytes of a list into text and picks its field separator. Decoding tries the UTF-16
 * marks, then UTF-8, and falls back to Latin-1, which accepts any bytes; the separator is counted
 * on text already decoded. No state is kept between calls.
 */
#include "model/formats/csv_dialect.h"

#include <QStringDecoder>
#include <array>

namespace CsvDialect {

DecodedText decode(const QByteArray &bytes)
{
    // The byte order mark says the byte order: Qt's plain UTF-16 decoder would take the
    // machine's and misread a big-endian file.
    const bool littleEndian = bytes.startsWith("\xFF\xFE");
    if (littleEndian || bytes.startsWith("\xFE\xFF")) {
        QStringDecoder utf16(littleEndian ? QStringDecoder::Utf16LE : QStringDecoder::Utf16BE,
            QStringDecoder::Flag::Stateless);
        return {utf16.decode(QByteArrayView(bytes).sliced(2)), Encoding::Utf16};
    }
    const bool bom = bytes.startsWith("\xEF\xBB\xBF");
    const QByteArrayView body = bom ? QByteArrayView(bytes).sliced(3) : QByteArrayView(bytes);
    // Stateless makes a sequence cut off at the end count as an error, so such bytes fall through
    // to Latin-1.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8.decode(body);
    if (!utf8.hasError())
        return {text, bom ? Encoding::Utf8WithBom : Encoding::Utf8};
    return {QString::fromLatin1(bytes), Encoding::Latin1};
}

QChar detectSeparator(QStringView text)
{
    constexpr std::array<char16_t, 3> candidates = {u',', u';', u'\t'};
    std::array<int, 3> counts {};
    bool quoted = false;
    bool sawField = false;
    for (const QChar c : text) {
        if (c == u'"') {
            // A doubled quote flips this twice, leaving the state as it was.
            quoted = !quoted;
            sawField = true;
            continue;
        }
        // A line break inside quotes belongs to the field; one before any field is skipped.
        if (!quoted && (c == u'\n' || c == u'\r')) {
            if (sawField)
                break;
            continue;
        }
        sawField = true;
        if (quoted)
            continue;
        for (size_t i = 0; i < candidates.size(); ++i) {
            if (c == candidates[i])
                ++counts[i];
        }
    }
    size_t best = 0;
    for (size_t i = 1; i < candidates.size(); ++i) {
        // Strictly greater, so ties go to the earlier candidate: "a;b;c,d" counts 1, 2, 0 and
        // gives the semicolon, "a;b,c" the comma.
        if (counts[i] > counts[best])
            best = i;
    }
    return QChar(candidates[best]);
}

QString encodingName(Encoding encoding)
{
    switch (encoding) {
    case Encoding::Utf8:
        return u"UTF-8"_qs;
    case Encoding::Utf8WithBom:
        return u"UTF-8 (BOM)"_qs;
    case Encoding::Utf16:
        return u"UTF-16"_qs;
    case Encoding::Latin1:
        return u"Latin-1"_qs;
    }
    return {};
}

} // namespace CsvDialect
