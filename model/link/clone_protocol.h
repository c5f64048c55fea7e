#pragma once

#include "model/image/image_diff.h"
#include "model/image/image_map.h"
#include "model/image/memory_image.h"

#include <QByteArray>
#include <optional>

// The clone wire protocol at 2400 baud, 8N1: every message the program sends to the radio in
// a read or a write session, the reply it waits for, and where the bytes of each step lie in
// the radio's memory and in the image. Step 0 identifies the radio, the last step sends the
// closing message, the steps between move data. Multi-byte numbers on the wire are big-endian.

// Verify reads back, with read requests, the bytes a completed write sent.
enum class CloneDirection { Read = 0, Write = 1, Verify = 2 };

// A run of bytes that lies at `radioAddress` in the radio and at `imageAddress` in the image:
// what one step moves, or one region of the address map.
struct CloneBlock
{
    int radioAddress;
    int imageAddress;
    int length;
};

namespace CloneProtocol {

constexpr int ReadSteps = 140;
constexpr int WriteSteps = 126;
constexpr int VerifySteps = 125;
constexpr char Ack = 0x06;
constexpr int IdentificationReplyLength = 18;
inline const QByteArray Identification = QByteArrayLiteral("XTZR47");
inline const QByteArray Closing = QByteArrayLiteral("DONE");
// Sent only when the user gives up a session.
inline const QByteArray Cancel = QByteArrayLiteral("E");
// The first bytes of a read request (then the length and the radio address, 4 bytes in all)
// and of a write packet (the same four, then the data).
constexpr char ReadCommand = 'R';
constexpr char WriteCommand = 'W';
constexpr int RequestHeaderLength = 4;

// Where the image lies in the radio's memory: everything below the user tones from radio
// 0xA000 on, and the user tones apart from it at radio 0xB210. The rest of the image has no
// place in the radio.
inline constexpr CloneBlock AddressMap[] = {{0xA000, 0, ImageMap::UserTones.address},
    {0xB210, ImageMap::UserTones.address, ImageMap::UserTones.count}};

} // namespace CloneProtocol

// The image address that a radio address holds; nothing where the radio holds no image byte.
std::optional<int> imageAddressOf(int radioAddress);
// The radio address that holds an image address; nothing for image bytes the radio lacks.
std::optional<int> radioAddressOf(int imageAddress);

// What one step sends and how many reply bytes it waits for (0: no reply).
struct ClonePacket
{
    QByteArray bytes;
    int replyLength = 0;
};

// The total number of steps after the identification (140 for a read, 126 for a write, 125
// for a verify).
int cloneTotalSteps(CloneDirection direction);
// The bytes a read step 1..139 brings back; nothing for other steps.
std::optional<CloneBlock> readBlock(int step);
// The bytes a write step 1..124 sends from the write buffer; nothing for other steps.
std::optional<CloneBlock> writeBlock(int step);
// The bytes a verify step 1..124 reads back: those of write step 1..124.
std::optional<CloneBlock> verifyBlock(int step);
// The image bytes a read brings back.
QList<ImageRange> readRanges();
// The image bytes a write sends, and those a verify reads back.
QList<ImageRange> writtenRanges();
// The request of a step; a write takes its data from the write buffer.
ClonePacket buildClonePacket(CloneDirection direction, int step, const MemoryImage &writeBuffer);
