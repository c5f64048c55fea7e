#include "core/radio_model.h"

#include "core/memory_image.h"

void RadioModel::record(MemoryImage &image, int model)
{
    image.set(ModelByteAddress, static_cast<quint8>(0xF0 | (model & 0x0F)));
    image.setBit(BandByteAddress, 0, !isVhf(model));
}
