#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <array>

// A channel name: five 6-bit character codes packed into four bytes (+10..+13 of the record).
// Codes 0..40 index the NameCharTable (digits, letters, "-", four empty entries); code 63 is an
// unused position. A name of no characters is stored as four 0xFF bytes.
namespace ChannelName {

constexpr int MaxLength = 5;
constexpr int PackedSize = 4;
constexpr int NoCharacter = 63;

// The 41 character texts by code: 0-9 "0".."9", 10-35 "A".."Z", 38 "-", 36, 37, 39, 40 empty.
const QStringList &nameCharTable();

// The code of a character, or NoCharacter when the table has none (a lower-case letter, "*").
int codeOf(QChar character);

// Packs up to five characters; characters without a code leave their position unused.
QByteArray pack(const QString &name);
std::array<quint8, PackedSize> packedBytes(const QString &name);

// The name of four stored bytes. Codes 41..62, which this program never writes, are skipped
// like code 63: the radio has no character for them that the grid could show.
QString unpack(QByteArrayView packed);

} // namespace ChannelName
