/*
 * Turns bytes arriving on the descriptor into paced replies, driven by the event loop. Each
 * message the protocol completes is traced, may save the memory and, if a request, passes the
 * fault options. These share one request count that runs on across sessions.
 */
#include "radio_simulator.h"

#include <unistd.h>

// The protocol refers to m_memory, not the parameter, so m_memory must stay declared before
// m_protocol.
RadioSimulator::RadioSimulator(
    int fd, RadioMemory memory, const SimOptions &options, QObject *parent)
    : QObject(parent)
    , m_fd(fd)
    , m_options(options)
    , m_memory(memory)
    , m_protocol(m_memory, options.bands, options.testMode)
    , m_pacer(fd, options.pacingBaud)
    , m_notifier(fd, QSocketNotifier::Read)
{
    m_protocol.setEntryCode(options.entryCode);
    m_memory.setCorruptAddress(options.corruptAddress);
    connect(&m_notifier, &QSocketNotifier::activated, this, &RadioSimulator::onReadable);
}

void RadioSimulator::onReadable()
{
    char bytes[512];
    const ssize_t count = ::read(m_fd, bytes, sizeof bytes);
    if (count <= 0)
        return;
    for (const RadioProtocol::Message &message :
        m_protocol.feed(QByteArrayView(bytes, static_cast<qsizetype>(count))))
        handle(message);
}

void RadioSimulator::handle(const RadioProtocol::Message &message)
{
    trace(message.trace, message.shown);
    // Comes before the request check, so a closing message that expects no reply still saves.
    if (message.endsWrite && !m_options.saveFile.isEmpty()) {
        if (const Result<void> saved = m_memory.save(m_options.saveFile); saved)
            trace(QStringLiteral("saved"));
        else
            std::fprintf(stderr, "zr47sim: %s\n", qPrintable(saved.error()));
    }
    if (!message.request)
        return;
    const QByteArray reply = faulted(message.reply);
    // faulted() has already counted this request, so a lateAt of 1 delays the first reply.
    if (!reply.isEmpty())
        m_pacer.send(
            reply, message.requestLength, m_requests == m_options.lateAt ? m_options.lateByMs : 0);
}

QByteArray RadioSimulator::faulted(QByteArray reply)
{
    ++m_requests;
    // With stopAfter 3, requests 1 to 3 pass and the fourth meets silence.
    if (m_options.silent || (m_options.stopAfter > 0 && m_requests > m_options.stopAfter))
        return {};
    if (m_requests == m_options.wrongFirstByteAt
        || (m_options.badRepliesFrom > 0 && m_requests >= m_options.badRepliesFrom))
        reply[0] = 0x15; // a negative acknowledge in place of 0x06
    if (m_requests == m_options.strayByteAfter)
        reply.append(char(0x06)); // looks like the start of the next reply
    return reply;
}

void RadioSimulator::trace(const QString &line, bool shown)
{
    if (!m_options.trace && !shown)
        return;
    std::fprintf(stdout, "%s\n", qPrintable(line));
    // Into a pipe, stdout is block-buffered; without the flush a waiting reader would see lines
    // late.
    std::fflush(stdout);
}
