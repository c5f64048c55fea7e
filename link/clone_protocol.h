#pragma once

#include "core/memory_image.h"

#include <QByteArray>
#include <optional>

// The clone wire protocol at 2400 baud, 8N1: every message the program sends to the radio in
// a read or a write session, the reply it waits for, and where the bytes of each step lie in
// the radio's memory and in the image. Step 0 identifies the radio, the last step sends the
// closing message, the steps between move data. Multi-byte numbers on the wire are big-endian.

enum class CloneDirection { Read = 0, Write = 1 };

namespace CloneProtocol {

constexpr int ReadSteps = 140;
constexpr int WriteSteps = 126;
constexpr char Ack = 0x06;
constexpr int IdentificationReplyLength = 18;
inline const QByteArray Identification = QByteArrayLiteral("XTZR47");
inline const QByteArray Closing = QByteArrayLiteral("DONE");
// Sent only when the user gives up a session.
inline const QByteArray Cancel = QByteArrayLiteral("E");

} // namespace CloneProtocol

// What one step sends and how many reply bytes it waits for (0: no reply).
struct ClonePacket
{
    QByteArray bytes;
    int replyLength = 0;
};

// A run of bytes that one step moves: where it lies in the radio and in the image.
struct CloneBlock
{
    int radioAddress;
    int imageAddress;
    int length;
};

// The total number of steps after the identification (140 for a read, 126 for a write).
int cloneTotalSteps(CloneDirection direction);
// The bytes a read step 1..139 brings back; nothing for other steps.
std::optional<CloneBlock> readBlock(int step);
// The bytes a write step 1..124 sends from the write buffer; nothing for other steps.
std::optional<CloneBlock> writeBlock(int step);
// The request of a step; a write takes its data from the write buffer.
ClonePacket buildClonePacket(CloneDirection direction, int step, const MemoryImage &writeBuffer);
