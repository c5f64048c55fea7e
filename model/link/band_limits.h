#pragma once

#include "model/channels/frequency.h"

#include <QByteArray>
#include <QByteArrayView>
#include <optional>

// The two frequency bands the radio reports in its identification reply, in units of 0.1 MHz.
// The write session sends only channels inside them. Each limit is read as an unsigned
// 16-bit number: a limit with its top bit set is simply a high frequency, not a negative one.
struct BandLimits
{
    int lower1 = 0;
    int upper1 = 0;
    int lower2 = 0;
    int upper2 = 0;

    // The limits of an identification reply (bytes 11..18); nothing when it is too short.
    static std::optional<BandLimits> fromIdentification(QByteArrayView reply);
    // The identification reply of a radio with these limits: the acknowledge, `model` in bytes
    // 2..10 (which the program does not examine; at most nine bytes, zeros after it), then the
    // four limits.
    QByteArray identificationReply(QByteArrayView model = {}) const;
    // Whether an exact frequency lies inside the bands: at least lower1, at most upper2, and
    // not in the gap above upper1 and below lower2.
    bool contains(Frequency::F10 f10) const;
    // The two bands in MHz for messages: "136.0-174.0 MHz, 400.0-480.0 MHz".
    QString text() const;
    bool operator==(const BandLimits &) const = default;
};
