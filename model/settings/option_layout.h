#pragma once

#include "model/image/image_map.h"
#include "model/settings/option_values.h"

#include <QString>

class MemoryImage;
struct AppState;

// The radio-wide options in the image: the packed settings block and the two VFO records in the
// channel record layout (ImageMap says where they lie). read() is what the
// optional features dialog shows when it opens, store() what its OK writes; a store changes
// only the bits of its own fields and the bytes named below.
namespace OptionLayout {

constexpr int VfoCount = ImageMap::VfoCount;

namespace Field {
namespace Bits = ImageMap::Option;
// General settings: list positions, a stored value without an entry loading its fallback.
constexpr ListField BatterySave {Bits::BatterySave, 2};
constexpr ListField TimeOutTimer {Bits::TimeOutTimer, 8, 3};
constexpr ListField ScanMode {Bits::ScanMode, 2};
constexpr ListField Beep {Bits::Beep, 2};
constexpr ListField Voice {Bits::Voice, 2};
constexpr ListField AutoPowerOff {Bits::AutoPowerOff, 16};
constexpr ListField WorkMode {Bits::WorkMode, 4};
constexpr ListField VoxGain {Bits::VoxGain, 8, 2};
constexpr ListField VoxDelay {Bits::VoxDelay, 4, 1};
constexpr ListField ChannelDisplay {Bits::ChannelDisplay, 2};
constexpr ListField Squelch[VfoCount] = {{Bits::Squelch[0], 10, 2}, {Bits::Squelch[1], 10, 2}};
} // namespace Field

constexpr int MessageLength = ImageMap::Message.count;
constexpr int PasswordLength = ImageMap::Password.count;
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
