#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

class QSettings;

// The messages of the radio's service test mode, in which the transmitter is tuned live and
// the tuned values are stored in the radio. A tuning code names one value: RF power at three
// levels (codes 0..2), and max, QT and DQT deviation for each channel width and test
// frequency (codes 3..6, 7..10, 11..14). Max deviation is a 9-bit value that travels
// inverted in two bytes; every other value is one byte followed by a padding byte.
namespace TuningProtocol {

// The test mode runs with two stop bits, unlike the clone session.
inline const QString LineSettings = QStringLiteral("2400,N,8,2");

// The tuning items of the dialog's tree, in its order ("A1" .. "A6").
enum class TuningItem {
    HighPower = 1,
    MidPower,
    LowPower,
    MaxDeviation,
    QtDeviation,
    DqtDeviation
};

constexpr int CodeCount = 15;
constexpr int EntryCodeLength = 6;
constexpr int EnterReplyLength = 18;
constexpr int ReadReplyLength = 3;
constexpr int AckReplyLength = 1; // Adjust, Leave and Store
// Leaves test mode; the radio still takes a Store until the exchange ends with the clone
// protocol's closing message.
inline const QByteArray Leave = QByteArrayLiteral("done");

// The code of an item with the two option groups; the power items ignore them.
int tuningCode(TuningItem item, bool narrow, bool highFrequency);
bool isMaxDeviation(int code);
// 511 for max deviation, 255 for every other value.
int valueMaximum(int code);
// Where the radio keeps the value of a code.
int storageAddress(int code);

// The two value bytes of Adjust and Store; the value is brought into the code's range first.
QByteArray valueBytes(int code, int value);
// The value in a Read value reply, brought into the code's range.
int decodeValue(int code, QByteArrayView reply);

QByteArray readRequest(int code);
QByteArray adjustRequest(int code, int value);
QByteArray storeRequest(int code, int value);
// Leaves test mode (Leave); the radio still takes a Store until End.
QByteArray leaveRequest();
// Ends the exchange with the clone protocol's closing message; the radio does not answer it.
QByteArray endRequest();

bool isValidEntryCode(QByteArrayView code);
// The entry code the settings hold when it is six upper-case letters, else the default.
QByteArray entryCode(const QSettings &settings);

} // namespace TuningProtocol
