/*
 * Feeds written bytes to the protocol model and joins its replies to the requests among them,
 * passing each through the fault hook when one is set.
 */
#include "simulated_radio.h"

#include <memory>

SimulatedRadio::SimulatedRadio(const MemoryImage &memory, const BandLimits &bands)
    : m_memory(memory)
    , m_protocol(m_memory, bands, false)
{
}

FakeSerialLink::Responder SimulatedRadio::responder(const MemoryImage &memory)
{
    // Held by shared_ptr because std::function needs a copyable target and SimulatedRadio cannot
    // be copied.
    return [radio = std::make_shared<SimulatedRadio>(memory)](const QByteArray &written) {
        return radio->answer(written);
    };
}

QByteArray SimulatedRadio::answer(const QByteArray &written)
{
    QByteArray replies;
    for (const RadioProtocol::Message &message : m_protocol.feed(written)) {
        if (!message.request)
            continue;
        ++m_requests;
        replies += fault ? fault(m_requests, message.reply) : message.reply;
    }
    return replies;
}
