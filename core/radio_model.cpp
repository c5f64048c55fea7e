/*
 * Writes a model number into an image and looks up its band text.
 */
#include "core/radio_model.h"

#include "core/app_state.h"
#include "core/memory_image.h"

void RadioModel::record(MemoryImage &image, int model)
{
    image.set(ModelByteAddress, static_cast<quint8>(0xF0 | (model & 0x0F)));
    image.setBit(BandByteAddress, 0, !isVhf(model));
}

QString RadioModel::bandText(int model)
{
    // The band text index of each model number.
    static constexpr int bands[Count] = {3, 1, 2, 4, 9, 12, 13, 11, 8, 10, 5, 6, 7};
    // Model 0 takes text 3; a number outside 0..12 takes model 4's text, 9.
    return AppState::bandTexts().at(model >= 0 && model < Count ? bands[model] : bands[4]);
}
