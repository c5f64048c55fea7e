#pragma once

#include "model/channels/channel.h"
#include "model/common/result.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

class QIODevice;
class Workspace;

// Channel lists in the comma-separated column format that programming tools use to move
// channels between radios (Location, Name, Frequency, Duplex, Offset, Tone, ...). One line is
// one channel: Location 1..128 is the channel number; Frequency, Duplex and Offset give RX and
// TX; Tone with its tone columns gives the encode and decode tones; Mode FM or NFM the
// bandwidth; Skip "S" leaves the channel out of the scan; Power the nearest level. The radio's
// own settings the format has no column for (BCL, VOX, OPTION and the user tone slots) travel
// in the Comment as words such as "BCL=ON" or "ENC=QT003", so an export imports to the same
// channel bytes. A file holds no word of the interface language: an export is the same bytes in
// English and Chinese.
namespace ChannelCsv {

// The header line's columns, in order.
const QStringList &columns();

// The workspace's channels (the image tells which encode tones the encoder added, which are not
// exported).
// The header and one line for every programmed channel; the number of channels written, or -1
// when the device took less than the whole text (its errorString() says why).
int exportChannels(const Workspace &workspace, QIODevice &out);
QByteArray exportChannels(const Workspace &workspace, int *channelCount = nullptr);
// The header and one line for each of the channels numbered `numbers`, programmed or not.
QByteArray exportRows(const Workspace &workspace, const QList<int> &numbers);

} // namespace ChannelCsv
