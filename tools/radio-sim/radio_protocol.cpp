/*
 * Collects received bytes in a buffer and turns them into messages with their replies. `feed` asks
 * `missing` whether the head of the buffer is a complete message, and only then lets `take` cut it
 * off and act on it. Both depend on the session state, which identification, test entry, closing
 * and cancelling change, so a message's meaning depends on those before it. `missing` and `take`
 * must agree on which messages each state accepts and how long they are.
 */
#include "radio_protocol.h"

#include "model/link/clone_protocol.h"
#include "model/preferences/settings_keys.h"
#include "model/tuning/tuning_protocol.h"

#include <QtGlobal>

namespace {

using namespace CloneProtocol;

// The cast matters where `char` is signed: 0xC8 would otherwise become -56 and spoil lengths and
// addresses.
int byteAt(const QByteArray &bytes, qsizetype i)
{
    return static_cast<quint8>(bytes.at(i));
}

QString hex(int value, int width)
{
    return QStringLiteral("%1").arg(value, width, 16, QChar(u'0')).toUpper();
}

// Bytes still missing for `message` when the buffer begins with it, -1 when it does not.
qsizetype missingFor(const QByteArray &buffer, const QByteArray &message)
{
    // Only the part both have is compared, so a message may arrive in pieces: two matching bytes
    // of a four-byte message give 2, one wrong byte gives -1.
    const qsizetype have = qMin(buffer.size(), message.size());
    if (buffer.left(have) != message.left(have))
        return -1;
    return message.size() - have;
}

} // namespace

// The memory is held by reference and must outlive this object.
RadioProtocol::RadioProtocol(RadioMemory &memory, const BandLimits &bands, bool testMode)
    : m_memory(memory)
    , m_bands(bands)
    , m_testMode(testMode)
    , m_entryCode(SettingsKeys::DefaultTestModeEntryCode)
{
}

// The bytes may be split anywhere: an incomplete message stays in the buffer for the next call,
// and one call may complete several messages.
QList<RadioProtocol::Message> RadioProtocol::feed(QByteArrayView bytes)
{
    m_buffer.append(bytes);
    QList<Message> messages;
    while (!m_buffer.isEmpty()) {
        const qsizetype needed = missing();
        if (needed > 0)
            break;
        // Dropping a single byte and looking again finds a message that starts right behind noise.
        if (needed < 0) {
            m_buffer.remove(0, 1);
            continue;
        }
        // `take` shortens the buffer by what it consumes, so the difference is the request's
        // length on the line, which the pacer needs for its timing.
        const qsizetype before = m_buffer.size();
        Message message = take();
        message.requestLength = before - m_buffer.size();
        messages.append(message);
    }
    return messages;
}

qsizetype RadioProtocol::missing() const
{
    const qsizetype size = m_buffer.size();
    // Identification is tried first in every state, so it can start a clone session even out of
    // test mode.
    if (const qsizetype id = missingFor(m_buffer, Identification); id >= 0)
        return id;
    // An empty entry code would match at once with nothing missing, and any byte would then enter
    // test mode; hence the check.
    if (m_session == Session::Idle)
        return m_testMode && !m_entryCode.isEmpty() ? missingFor(m_buffer, m_entryCode) : -1;
    if (const qsizetype done = missingFor(m_buffer, Closing); done >= 0)
        return done;
    const char head = m_buffer.front();
    if (m_session == Session::Clone) {
        const qsizetype header = RequestHeaderLength;
        if (m_buffer.startsWith(Cancel))
            return 0;
        if (head == ReadCommand)
            return qMax<qsizetype>(0, header - size);
        // The data length is the second byte, so until it arrives only the header is asked for.
        // With a length of 16 and 6 bytes received, header + 10 are missing. The lower bound of 0
        // covers bytes of a following message, which must not look like -1.
        if (head == WriteCommand)
            return size < 2 ? header - size
                            : qMax<qsizetype>(0, header + byteAt(m_buffer, 1) - size);
        return -1;
    }
    if (const qsizetype leave = missingFor(m_buffer, TuningProtocol::Leave); leave >= 0)
        return leave;
    if (head == 'T' || head == 'A')
        return qMax<qsizetype>(0, 4 - size);
    if (head == 'W')
        return qMax<qsizetype>(0, 6 - size);
    return -1;
}

RadioProtocol::Message RadioProtocol::take()
{
    if (m_buffer.startsWith(Identification))
        return identify();
    // When idle, `missing` accepts nothing but identification and the entry code, so what remains
    // here is the entry code.
    if (m_session == Session::Idle) {
        m_buffer.remove(0, m_entryCode.size());
        m_session = Session::Test;
        m_wrote = false;
        // Adjustments left unstored by an earlier test session must not show up in this one.
        m_liveValues.clear();
        return {QStringLiteral("test-entry"), QByteArray(18, Ack), true, false};
    }
    if (m_buffer.startsWith(Closing)) {
        m_buffer.remove(0, Closing.size());
        // Kept before the reset, because the returned message tells the simulator whether there is
        // something to save.
        const bool wrote = m_wrote;
        m_session = Session::Idle;
        m_wrote = false;
        return {QStringLiteral("done"), {}, false, wrote};
    }
    return m_session == Session::Clone ? cloneMessage() : testMessage();
}

RadioProtocol::Message RadioProtocol::identify()
{
    m_buffer.remove(0, Identification.size());
    m_session = Session::Clone;
    return {QStringLiteral("identify"), m_bands.identificationReply("ZR47SM"), true, false};
}

RadioProtocol::Message RadioProtocol::cloneMessage()
{
    // Bytes already written stay in memory, but a cancelled session does not report an ended
    // write, so it triggers no save.
    if (m_buffer.startsWith(Cancel)) {
        m_buffer.remove(0, Cancel.size());
        m_session = Session::Idle;
        m_wrote = false;
        return {QStringLiteral("cancel"), {}, false, false};
    }
    const char command = m_buffer.front();
    const int length = byteAt(m_buffer, 1);
    // The address is sent high byte first: 0x12 then 0x34 gives 0x1234.
    const int address = byteAt(m_buffer, 2) << 8 | byteAt(m_buffer, 3);
    const QString trace
        = QStringLiteral("%1 %2 %3")
              .arg(command == ReadCommand ? u"read"_qs : u"write"_qs, hex(address, 4))
              .arg(length);
    if (command == ReadCommand) {
        m_buffer.remove(0, RequestHeaderLength);
        return {trace, Ack + m_memory.read(address, length), true, false};
    }
    // The view points into the buffer, so the write must come before the removal.
    m_memory.write(address, QByteArrayView(m_buffer).sliced(RequestHeaderLength, length));
    m_buffer.remove(0, RequestHeaderLength + length);
    m_wrote = true;
    return {trace, QByteArray(1, Ack), true, false};
}

RadioProtocol::Message RadioProtocol::testMessage()
{
    using namespace TuningProtocol;
    if (m_buffer.startsWith(Leave)) {
        m_buffer.remove(0, Leave.size());
        return {QStringLiteral("test-leave"), QByteArray(1, Ack), true, false};
    }
    const QByteArray message = m_buffer.left(m_buffer.front() == 'W' ? 6 : 4);
    m_buffer.remove(0, message.size());
    const int code = byteAt(message, 1);
    const int width = isMaxDeviation(code) ? 2 : 1;
    // An adjusted value hides the stored one. The reply is three bytes whatever the width: a
    // one-byte value 0x80 is sent as 54 80 00.
    if (message.front() == 'T') {
        // A code the radio does not know reads as empty memory.
        const QByteArray value
            = m_liveValues.value(code, m_memory.read(storageAddress(code), width));
        return {QStringLiteral("test-read %1").arg(code),
            QByteArray(1, 'T') + value.leftJustified(2, '\0'), true, false};
    }
    // Only the live value changes, not the memory or `m_wrote`, so leaving without a store keeps
    // the old setting. For a one-byte code, 41 00 C8 00 keeps just C8.
    if (message.front() == 'A') {
        m_liveValues.insert(code, message.sliced(2, width));
        return {QStringLiteral("test-adjust %1 %2")
                    .arg(code)
                    .arg(QString::fromLatin1(message.sliced(2).toHex(' ').toUpper())),
            QByteArray(1, Ack), true, false};
    }
    return store(message);
}

RadioProtocol::Message RadioProtocol::store(const QByteArray &message)
{
    // 'W', the value's width in bytes, 0xAE, the low byte of the storage address, then two
    // value bytes (the second is padding for a one-byte value).
    const int width = qBound(1, byteAt(message, 1), 2);
    // 57 01 AE E2 C8 00 writes the single byte C8 at 0xAEE2. The width is limited to 1 or 2
    // because the message has only two value bytes to slice.
    const int address = byteAt(message, 2) << 8 | byteAt(message, 3);
    m_memory.write(address, message.sliced(4, width));
    m_wrote = true;
    QString trace
        = QStringLiteral("test-store %1 %2")
              .arg(hex(address, 4), QString::fromLatin1(message.sliced(4).toHex(' ').toUpper()));
    // The message carries an address and no code, so the codes are searched for it to name the
    // value in the trace. Slicing from 3 leaves one byte ahead of the value, as the letter is in a
    // read reply.
    for (int code = 0; code < TuningProtocol::CodeCount; ++code) {
        if (TuningProtocol::storageAddress(code) == address)
            trace += QStringLiteral(" = %1").arg(
                TuningProtocol::decodeValue(code, message.sliced(3)));
    }
    Message stored {trace, QByteArray(1, Ack), true, false};
    stored.shown = true;
    return stored;
}
