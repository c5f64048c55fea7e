#pragma once

#include "fake_serial_link.h"
#include "radio_memory.h"
#include "radio_protocol.h"

#include <QByteArray>
#include <functional>

// zr47sim's radio run in-process, for a FakeSerialLink's responder: the clone protocol answered
// from its memory by the simulator's own model, with a hook that may spoil or swallow the answer
// to the n-th request (counted from 1).
class SimulatedRadio
{
public:
    explicit SimulatedRadio(
        const MemoryImage &memory, const BandLimits &bands = BandLimits {1360, 1740, 4000, 4800});
    SimulatedRadio(const SimulatedRadio &) = delete;
    SimulatedRadio &operator=(const SimulatedRadio &) = delete;

    // A responder for a link with a radio of its own behind it, holding `memory`.
    static FakeSerialLink::Responder responder(const MemoryImage &memory);

    // What the radio answers to bytes written to it (empty: silence).
    QByteArray answer(const QByteArray &written);
    const MemoryImage &memory() const { return m_memory.image(); }
    // A faulty cell: every write to this image address stores a wrong value.
    void setCorruptAddress(int address) { m_memory.setCorruptAddress(address); }
    // The requests received so far, answered or not.
    int requests() const { return m_requests; }

    std::function<QByteArray(int request, QByteArray reply)> fault;

private:
    RadioMemory m_memory;
    RadioProtocol m_protocol;
    int m_requests = 0;
};
