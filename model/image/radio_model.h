#pragma once

#include <QString>
#include <QStringList>
#include <optional>
#include <utility>

class MemoryImage;

// The radio's model number: 0..3 are the VHF variants, 4..12 the UHF ones (13..15 only come
// from a stored preference and count as UHF). The image records it in the model byte and the
// band bit, which only the program and its data files keep; the radio never sees them.
//
// The model dialog shows a model as a variant (VHF or UHF) and a band, the position of the
// band in the variant's band list. Both directions of that mapping live here.
namespace RadioModel {

inline constexpr int Count = 13;
inline constexpr int DefaultModel = 4;

inline bool isVhf(int model)
{
    return model < 4;
}
// The band of a model as the model dialog shows it, "150 - 174(MHz)" for model 0; the models
// 13..15, which only a stored preference gives, show as model 4.
QString bandText(int model);
// The band of a model in whole MHz, {400, 470} for "400 - 470(MHz)".
std::pair<int, int> bandMhz(int model);
// Every band range, indexes 1..13 (index 0 unused).
const QStringList &bandTextsByIndex();
// The band texts of a variant in list order: VHF "136 - 150(MHz)" .. "216 - 223(MHz)", UHF
// "350 - 370(MHz)" .. "470 - 650(MHz)".
QStringList bandTexts(bool vhf);
// The position of a model's band in its variant's list; 13..15 show as "400 - 470(MHz)".
int bandPosition(int model);
// The model a variant and band position stand for; a position past the list gives the last
// band's model (no selection included).
int fromSelection(bool vhf, int bandPosition);

// The model number in the low four bits of the image's model byte, 0..15, whatever the other
// bits hold.
int modelBits(const MemoryImage &image);
// The model an image records in its model byte, or nothing when the byte holds none.
std::optional<int> recordedIn(const MemoryImage &image);
// Writes 0xF0 | model into the model byte and the band bit (0 VHF, 1 UHF), keeping the
// other bits of the band byte.
void record(MemoryImage &image, int model);
// The default image with the model recorded: what a model change and `zr47ctl new --model`
// start from.
MemoryImage defaultImageFor(int model);

} // namespace RadioModel
