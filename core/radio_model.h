#pragma once

#include <QString>

class MemoryImage;

// The radio's model number: 0..3 are the VHF variants, 4..12 the UHF ones (13..15 only come
// from a stored preference and count as UHF). The image records it in the model byte and the
// band bit, which only the program and its data files keep; the radio never sees them.
namespace RadioModel {

inline constexpr int ModelByteAddress = 0x3D2;
inline constexpr int BandByteAddress = 0x3D6;
inline constexpr int Count = 13;

inline bool isVhf(int model)
{
    return model < 4;
}
// The band of a model as the model dialog shows it, "150 - 174(MHz)" for model 0; the models
// 13..15, which only a stored preference gives, show as model 4.
QString bandText(int model);
// Writes 0xF0 | model into the model byte and the band bit (0 VHF, 1 UHF), keeping the
// other bits of the band byte.
void record(MemoryImage &image, int model);

} // namespace RadioModel
