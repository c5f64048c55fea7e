/*
 * Packs a channel name into four bytes as five 6-bit codes and unpacks it again. Both directions
 * use the one character table, where a character's position is its code.
 */
#include "channels/channel_name.h"

#include <array>

namespace ChannelName {

const QStringList &nameCharTable()
{
    // Digits take codes 0 to 9, letters 10 to 35 and "-" 38. The empty entries hold the places
    // between, so removing one would shift the codes after it.
    static const QStringList table = [] {
        QStringList t;
        for (char c = '0'; c <= '9'; ++c)
            t.append(QString(QLatin1Char(c)));
        for (char c = 'A'; c <= 'Z'; ++c)
            t.append(QString(QLatin1Char(c)));
        t << QString() << QString() << QStringLiteral("-") << QString() << QString();
        return t;
    }();
    return table;
}

int codeOf(QChar character)
{
    const int code = static_cast<int>(nameCharTable().indexOf(QString(character)));
    return code < 0 ? NoCharacter : code;
}

QByteArray pack(const QString &name)
{
    if (name.isEmpty())
        return QByteArray(PackedSize, '\xFF');
    std::array<unsigned, MaxLength> c;
    c.fill(NoCharacter);
    for (qsizetype k = 0; k < qMin<qsizetype>(name.size(), MaxLength); ++k)
        c[k] = static_cast<unsigned>(codeOf(name.at(k)));
    QByteArray packed(PackedSize, '\0');
    // "AB-1" has the codes 10, 11, 38 and 1, which give 0x28, 0xB9 and 0x81; the fifth code fills
    // the upper six bits of the last byte.
    packed[0] = static_cast<char>(c[0] << 2 | c[1] >> 4);
    packed[1] = static_cast<char>((c[1] & 0x0F) << 4 | c[2] >> 2);
    packed[2] = static_cast<char>((c[2] & 0x03) << 6 | c[3]);
    packed[3] = static_cast<char>(c[4] << 2);
    return packed;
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
    QString name;
    for (unsigned code : codes) {
        // Codes beyond the table are skipped and empty entries add nothing, so later characters
        // close up.
        if (code < static_cast<unsigned>(nameCharTable().size()))
            name += nameCharTable().at(code);
    }
    return name;
}

} // namespace ChannelName
