#pragma once

#include "model/image/bit_field.h"
#include "model/settings/option_values.h"

#include <QString>

class MemoryImage;
struct AppState;

// The radio-wide options in the image: the packed settings block in rows 0xE9..0xEB and the two
// VFO records (VFO A at 0xE1C, VFO B at 0xE2A) in the channel record layout. read() is what the
// optional features dialog shows when it opens, store() what its OK writes; a store changes
// only the bits of its own fields and the bytes named below.
namespace OptionLayout {

constexpr int VfoCount = 2;
constexpr int VfoRecord[VfoCount] = {0xE1C, 0xE2A};

namespace Field {
// General settings: list positions, a stored value without an entry loading its fallback.
constexpr ListField BatterySave {{0xE9B, 0, 0}, 2};
constexpr ListField Tot {{0xE98, 7, 4}, 8, 3};
constexpr ListField ScanMode {{0xE9A, 3, 3}, 2};
constexpr ListField Beep {{0xE9B, 1, 1}, 2};
constexpr ListField Voice {{0xE9A, 5, 5}, 2};
constexpr ListField Apo {{0xE98, 3, 0}, 16};
constexpr ListField WorkMode {{0xE91, 1, 0}, 4};
constexpr ListField VoxGain {{0xE99, 3, 0}, 8, 2};
constexpr ListField VoxDelay {{0xE99, 7, 4}, 4, 1};
constexpr ListField ChannelDisplay {{0xE9B, 6, 6}, 2};
constexpr BitField VoxInhibitOff {0xE9A, 4, 4}; // 0: VOX is inhibited on receive
constexpr BitField PowerOnDisplay {0xE9A, 7, 6}; // 11 Off, 10 message, 01 voltage, 00 none
constexpr BitField PasswordOff {0xE9B, 7, 7}; // 0: the power-on password is asked
constexpr ListField Squelch[VfoCount] = {{{0xE95, 3, 0}, 10, 2}, {{0xE95, 7, 4}, 10, 2}};
} // namespace Field

constexpr int ClearedByStore = 0xE96; // written 0x00 by every store
constexpr int CopySource = 0xE95; // 0xE95..0xE9B are copied to 0xEB5..0xEBB by a store
constexpr int CopyTarget = 0xEB5;
constexpr int CopyCount = 7;
constexpr int MessageAddress = 0xE9D; // five message character codes
constexpr int MessageLength = 5;
constexpr int PasswordAddress = 0xEA2; // four digit values
constexpr int PasswordLength = 4;
constexpr int FrequencyTextLength = 9; // a VFO frequency box takes "550.00000"

// The power-on message alphabet, index = stored code: "0".."9", "A".."Z", "_", space, "-",
// and two empty entries. Code 63 marks an unused position.
constexpr int MessageCharCount = 41;
constexpr int UnusedMessageChar = 63;
QString messageChar(int code);
// The code of a message character, or UnusedMessageChar when the alphabet lacks it.
int messageCode(QChar character);

// The step list ("2.5K", "5K", "6.25K", "10K", "12.5K", "25K", "37.5K", "50K") against the
// stored step code, and the VFO unit (10 Hz units of the sub-100 kHz remainder) of a position.
constexpr int StepCount = 8;
constexpr int stepCode(int position)
{
    return (position + 6) % StepCount;
}
constexpr int stepPosition(int code)
{
    return (code + 2) % StepCount;
}
int unitOfStep(int position);
// The unit of the step code stored in a VFO record.
int vfoUnit(const MemoryImage &image, int vfo);

OptionValues read(const MemoryImage &image);
void store(MemoryImage &image, const OptionValues &values);

// The message box text and its encoding: all five bytes 0xFF for an empty text.
QString readMessage(const MemoryImage &image);
void writeMessage(MemoryImage &image, const QString &text);
// The password box text and its encoding: all four bytes 0xFF for an empty text.
QString readPassword(const MemoryImage &image);
void writePassword(MemoryImage &image, const QString &text);
// A password of one to three digits is padded on the right with "0" to four digits.
QString paddedPassword(const QString &text);

// What a VFO frequency box shows after it is left: below the lower check limit (an empty box
// included) the lower limit, above the upper check limit the upper limit, otherwise the text
// rounded to the nearest multiple of `unit`, the VFO unit of the step selected in that VFO.
QString checkedFrequency(const QString &text, int unit, const AppState &state);

} // namespace OptionLayout
