#pragma once

#include "model/channels/channel.h"
#include "model/image/memory_image.h"
#include "model/link/band_limits.h"
#include "model/link/clone_protocol.h"

#include <QByteArrayView>
#include <QString>
#include <optional>

// The bytes of one clone session. A read collects the replies in a staging copy of the
// image, so that a read that fails or is cancelled part-way leaves the image as it was; the
// session hands the staging copy over only when the read completes. A write sends from its
// own write buffer and never changes the image. A verify is given the write buffer of a
// completed write as its image and collects what the radio holds in the staging copy;
// mismatches() names the bytes that differ.
class CloneTransfer
{
public:
    CloneTransfer(CloneDirection direction, const MemoryImage &image, ChannelList channels = {});

    CloneDirection direction() const { return m_direction; }
    int totalSteps() const { return cloneTotalSteps(m_direction); }
    ClonePacket buildClonePacket(int step) const;
    // Checks the reply to a step and stores what it carries; a reply that fails its check
    // stores nothing. Identification: first byte 0x06, then the band limits (and, for a
    // write, the channel check on a freshly prepared write buffer). Read: first byte 0x06,
    // then the data into the staging image. Write: exactly the one byte 0x06.
    bool handleCloneReply(int step, QByteArrayView reply);

    const MemoryImage &staging() const { return m_staging; }
    // Verify: the bytes the radio holds otherwise than they were sent.
    ImageDiff mismatches() const { return ImageDiff::between(m_source, m_staging); }
    const MemoryImage &writeBuffer() const { return m_writeBuffer; }
    const std::optional<BandLimits> &bandLimits() const { return m_bandLimits; }
    // The radio's name in bytes 2..10 of its identification reply, printable characters only;
    // the program does not rely on it, a backup records it.
    const QString &radioModel() const { return m_radioModel; }
    // A write, once the radio is identified: the programmed channels its bands leave out,
    // which go out empty.
    int channelsSentEmpty() const { return m_channelsSentEmpty; }

private:
    bool handleIdentification(QByteArrayView reply);

    CloneDirection m_direction;
    MemoryImage m_source;
    ChannelList m_channels;
    MemoryImage m_staging;
    MemoryImage m_writeBuffer;
    std::optional<BandLimits> m_bandLimits;
    QString m_radioModel;
    int m_channelsSentEmpty = 0;
};
