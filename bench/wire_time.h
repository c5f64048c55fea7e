#pragma once

#include "model/image/memory_image.h"
#include "model/link/clone_protocol.h"

// The programming cable's time: 2400 baud, 10 bits a byte (8N1). The benchmarks of the radio
// sessions state their durations as ratios to it.
namespace WireTime {

inline constexpr int Baud = 2400;

inline double seconds(qint64 bytes)
{
    return bytes * 10.0 / Baud;
}

// The bytes of a whole clone session without resends: every request and every reply.
inline qint64 sessionBytes(CloneDirection direction)
{
    qint64 bytes = 0;
    const MemoryImage image = defaultImage();
    for (int step = 0; step <= cloneTotalSteps(direction); ++step) {
        const ClonePacket packet = buildClonePacket(direction, step, image);
        bytes += packet.bytes.size() + packet.replyLength;
    }
    return bytes;
}

} // namespace WireTime
