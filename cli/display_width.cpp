#include "cli/display_width.h"

#include <QChar>
#include <QList>
#include <algorithm>
#include <array>
#include <utility>

namespace {

// The ranges of code points with the East Asian Width "W" or "F" (Unicode's EastAsianWidth),
// the main blocks, in order.
constexpr auto WideRanges = std::to_array<std::pair<char32_t, char32_t>>({
    {0x1100, 0x115F}, // Hangul leading consonants
    {0x231A, 0x231B}, {0x2329, 0x232A},
    {0x2E80, 0x303E}, // CJK radicals, ideographic description, CJK symbols and punctuation
    {0x3041, 0x33FF}, // kana, bopomofo, Hangul compatibility, CJK compatibility
    {0x3400, 0x4DBF}, // CJK extension A
    {0x4E00, 0x9FFF}, // CJK unified ideographs
    {0xA000, 0xA4CF}, // Yi
    {0xA960, 0xA97F}, // Hangul Jamo extended A
    {0xAC00, 0xD7A3}, // Hangul syllables
    {0xF900, 0xFAFF}, // CJK compatibility ideographs
    {0xFE10, 0xFE19}, {0xFE30, 0xFE6F}, // vertical forms, CJK compatibility forms
    {0xFF00, 0xFF60}, {0xFFE0, 0xFFE6}, // full-width forms
    {0x16FE0, 0x18CFF}, {0x1B000, 0x1B2FF}, // Tangut, kana supplement
    {0x1F300, 0x1F64F}, // pictographs and emoticons
    {0x1F680, 0x1F6FF}, // transport and map symbols
    {0x1F900, 0x1F9FF}, {0x20000, 0x2FFFD}, {0x30000, 0x3FFFD}, // CJK extensions B and later
});

bool isWide(char32_t codePoint)
{
    return std::any_of(WideRanges.begin(), WideRanges.end(), [codePoint](const auto &range) {
        return codePoint >= range.first && codePoint <= range.second;
    });
}

int columnsOf(char32_t codePoint)
{
    switch (QChar::category(codePoint)) {
    case QChar::Mark_NonSpacing:
    case QChar::Mark_Enclosing:
    case QChar::Other_Format:
    case QChar::Other_Control:
        return 0;
    default:
        break;
    }
    // Hangul medial vowels and final consonants join the syllable before them.
    if (codePoint >= 0x1160 && codePoint <= 0x11FF)
        return 0;
    return isWide(codePoint) ? 2 : 1;
}

} // namespace

qsizetype DisplayWidth::of(QStringView text)
{
    qsizetype width = 0;
    for (const char32_t codePoint : text.toUcs4())
        width += columnsOf(codePoint);
    return width;
}

QString DisplayWidth::padded(const QString &text, qsizetype width)
{
    return text + QString(std::max<qsizetype>(0, width - of(text)), u' ');
}
