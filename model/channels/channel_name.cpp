/*
 * Converts names to and from their packed bytes through one character string, in which a
 * character's position is its code. The reverse table is built from that string at compile time,
 * so packing and unpacking share one set of codes. Characters without a code are lost on packing,
 * and unpacking closes the gaps they leave.
 */
#include "model/channels/channel_name.h"

#include <array>
#include <string_view>

namespace ChannelName {
namespace {

// The character of each code; the empty entries are 0.
constexpr char codeCharacters[] = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ\0\0-\0\0";
// Counts the embedded zeros but not the terminator, so the empty codes keep their places.
constexpr int CodeCount = sizeof codeCharacters - 1;
static_assert(CodeCount == 41);

// The code of each ASCII character, NoCharacter where the table has none.
constexpr std::array<quint8, 128> codesByCharacter = [] {
    std::array<quint8, 128> codes {};
    codes.fill(NoCharacter);
    for (int code = 0; code < CodeCount; ++code) {
        // Without this test the zero character would get code 40, that of the last empty entry.
        if (codeCharacters[code] != '\0')
            codes[static_cast<unsigned char>(codeCharacters[code])] = static_cast<quint8>(code);
    }
    return codes;
}();

} // namespace

const QStringList &nameCharTable()
{
    static const QStringList table = [] {
        QStringList t;
        // The explicit length carries the loop past the first zero, at code 36.
        for (char c : std::string_view(codeCharacters, CodeCount))
            t.append(c ? QString(QLatin1Char(c)) : QString());
        return t;
    }();
    return table;
}

int codeOf(QChar character)
{
    const char16_t u = character.unicode();
    return u < codesByCharacter.size() ? codesByCharacter[u] : NoCharacter;
}

std::array<quint8, PackedSize> packedBytes(const QString &name)
{
    // Five unused codes would end in 0xFC, so the empty name needs its own case.
    if (name.isEmpty())
        return {0xFF, 0xFF, 0xFF, 0xFF};
    std::array<unsigned, MaxLength> c;
    c.fill(NoCharacter);
    for (qsizetype k = 0; k < qMin<qsizetype>(name.size(), MaxLength); ++k)
        c[k] = static_cast<unsigned>(codeOf(name.at(k)));
    // "AB" has the codes 10, 11, 63, 63, 63 and gives 0x28, 0xBF, 0xFF, 0xFC; the low two bits of
    // the last byte stay 0.
    return {static_cast<quint8>(c[0] << 2 | c[1] >> 4),
        static_cast<quint8>((c[1] & 0x0F) << 4 | c[2] >> 2),
        static_cast<quint8>((c[2] & 0x03) << 6 | c[3]), static_cast<quint8>(c[4] << 2)};
}

QByteArray pack(const QString &name)
{
    const std::array<quint8, PackedSize> bytes = packedBytes(name);
    return QByteArray(reinterpret_cast<const char *>(bytes.data()), PackedSize);
}

QString unpack(QByteArrayView packed)
{
    Q_ASSERT(packed.size() == PackedSize);
    if (static_cast<quint8>(packed[0]) == 0xFF)
        return QString();
    auto b = [&](int i) {
        return static_cast<unsigned>(static_cast<quint8>(packed[i]));
    };
    const unsigned codes[MaxLength] = {
        b(0) >> 2,
        (b(0) & 0x03) << 4 | b(1) >> 4,
        (b(1) & 0x0F) << 2 | b(2) >> 6,
        b(2) & 0x3F,
        b(3) >> 2,
    };
    QChar name[MaxLength];
    int length = 0;
    for (unsigned code : codes) {
        if (code < CodeCount && codeCharacters[code] != '\0')
            name[length++] = QLatin1Char(codeCharacters[code]);
    }
    return QString(name, length);
}

} // namespace ChannelName
