#include "print/pdf_text_map.h"

#include <QString>

namespace {

// The CJK Radicals Supplement and Kangxi Radicals blocks.
bool isRadical(char16_t codePoint)
{
    return codePoint >= 0x2E80 && codePoint <= 0x2FDF;
}

// The character a radical stands for (its compatibility decomposition), or the radical itself
// when it has none in the basic plane.
char16_t characterFor(char16_t radical)
{
    const QString character = QString(QChar(radical)).normalized(QString::NormalizationForm_KC);
    return character.size() == 1 ? character.front().unicode() : radical;
}

// Rewrites every "<XXXX>" destination code between `from` and `to` in place.
void mapRange(QByteArray &pdf, qsizetype from, qsizetype to)
{
    for (qsizetype at = pdf.indexOf('<', from); at >= 0 && at + 5 < to;
         at = pdf.indexOf('<', at + 1)) {
        if (pdf.at(at + 5) != '>')
            continue;
        bool ok = false;
        const auto codePoint = static_cast<char16_t>(pdf.mid(at + 1, 4).toUShort(&ok, 16));
        if (!ok || !isRadical(codePoint))
            continue;
        const QByteArray hex
            = QByteArray::number(characterFor(codePoint), 16).toUpper().rightJustified(4, '0');
        pdf.replace(at + 1, 4, hex);
    }
}

} // namespace

void mapRadicalsToCharacters(QByteArray &pdf)
{
    // The maps are written uncompressed, as "beginbfrange ... endbfrange" and
    // "beginbfchar ... endbfchar" sections of the ToUnicode streams.
    for (const auto &[begin, end] :
        {std::pair {"beginbfrange", "endbfrange"}, std::pair {"beginbfchar", "endbfchar"}}) {
        for (qsizetype from = pdf.indexOf(begin); from >= 0; from = pdf.indexOf(begin, from)) {
            const qsizetype to = pdf.indexOf(end, from);
            if (to < 0)
                break;
            mapRange(pdf, from, to);
            from = to;
        }
    }
}
