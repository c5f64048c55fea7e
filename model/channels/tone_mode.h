#pragma once

// The tone mode (bits 2..0 of +9) says how the decode (+6) and encode (+7) tone codes of a
// channel are read: as no tone, a CTCSS code (tone table index - 1) or a DCS code (index - 67).
namespace ToneMode {

enum class Kind { None, Ctcss, Dcs };

Kind decodeKind(int mode);
Kind encodeKind(int mode);

// The tone table index of a stored code. A code beyond its kind's range (CTCSS above 65, DCS
// above 245), which this program never writes, shows as no tone rather than as a tone of the
// other kind.
int toneIndex(Kind kind, int code);

// The code stored for a tone table index: 0 for no tone.
int toneCode(int index);

// What the encoder stores for a decode and an encode tone index (0 = none).
struct Choice
{
    int mode;
    bool clearsBit3; // only a pair of CTCSS tones set on both sides clears bit 3 of +9
    int encodeIndex; // a decode tone without an encode tone is stored with "67.0" (index 1)
};
Choice choose(int decodeIndex, int encodeIndex);

} // namespace ToneMode
