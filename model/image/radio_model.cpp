/*
 * Converts between a model number and the variant and band position that stand for it, and stores
 * the model in an image. For models 0..12 the tables below are inverses, so bandPosition and
 * fromSelection undo each other; the tables and the text list must change together. bandText goes
 * through bandPosition, and bandMhz parses the text that bandText returns.
 */
#include "model/image/radio_model.h"

#include "model/image/image_map.h"
#include "model/image/memory_image.h"

#include <QRegularExpression>
#include <array>

namespace {

// Model number -> position of its band in the variant's list. The VHF list holds band texts
// 1..4, the UHF list band texts 5..13, each in index order.
constexpr std::array<int, 16> positionOfModel = {2, 0, 1, 3, 4, 7, 8, 6, 3, 5, 0, 1, 2, 4, 4, 4};
// Position -> model, the way back: VHF position 2 is model 0, and positionOfModel[0] is 2.
constexpr std::array<int, 4> vhfModelAt = {1, 2, 0, 3};
constexpr std::array<int, 9> uhfModelAt = {10, 11, 12, 8, 4, 9, 7, 5, 6};
constexpr int FirstVhfBand = 1;
constexpr int FirstUhfBand = 5;
// Counts the empty text at index 0 as well, so the UHF list gets 14 - 5 = 9 texts.
constexpr int BandCount = 14;

} // namespace

const QStringList &RadioModel::bandTextsByIndex()
{
    static const QStringList texts = {
        QString(),
        QStringLiteral("136 - 150(MHz)"),
        QStringLiteral("136 - 174(MHz)"),
        QStringLiteral("150 - 174(MHz)"),
        QStringLiteral("216 - 223(MHz)"),
        QStringLiteral("350 - 370(MHz)"),
        QStringLiteral("350 - 390(MHz)"),
        QStringLiteral("370 - 390(MHz)"),
        QStringLiteral("400 - 420(MHz)"),
        QStringLiteral("400 - 470(MHz)"),
        QStringLiteral("440 - 480(MHz)"),
        QStringLiteral("450 - 470(MHz)"),
        QStringLiteral("450 - 490(MHz)"),
        QStringLiteral("470 - 650(MHz)"),
    };
    return texts;
}

QStringList RadioModel::bandTexts(bool vhf)
{
    const QStringList &all = bandTextsByIndex();
    return vhf ? all.mid(FirstVhfBand, FirstUhfBand - FirstVhfBand)
               : all.mid(FirstUhfBand, BandCount - FirstUhfBand);
}

int RadioModel::bandPosition(int model)
{
    return positionOfModel.at(static_cast<std::size_t>(model & 0x0F));
}

int RadioModel::fromSelection(bool vhf, int bandPosition)
{
    // A generic lambda, because the two arrays differ in size. Position -1 gives model 3 for VHF
    // and model 6 for UHF.
    const auto pick = [bandPosition](const auto &models) {
        const bool listed = bandPosition >= 0 && bandPosition < static_cast<int>(models.size());
        return listed ? models.at(static_cast<std::size_t>(bandPosition)) : models.back();
    };
    return vhf ? pick(vhfModelAt) : pick(uhfModelAt);
}

void RadioModel::record(MemoryImage &image, int model)
{
    image.set(ImageMap::ModelByte, static_cast<quint8>(0xF0 | (model & 0x0F)));
    ImageMap::BandBit.set(image, !isVhf(model));
}

int RadioModel::modelBits(const MemoryImage &image)
{
    return image.at(ImageMap::ModelByte) & 0x0F;
}

std::optional<int> RadioModel::recordedIn(const MemoryImage &image)
{
    const int model = modelBits(image);
    // The range check matters for an unprogrammed byte: 0xFF has the right high bits, but its 15
    // is not below 13.
    const bool recorded = (image.at(ImageMap::ModelByte) & 0xF0) == 0xF0 && model < Count;
    return recorded ? std::optional(model) : std::nullopt;
}

QString RadioModel::bandText(int model)
{
    // Without the lower bound, -1 would count as VHF yet mask to 15 and position 4, past the four
    // VHF texts.
    const int shown = model >= 0 && model < Count ? model : DefaultModel;
    return bandTexts(isVhf(shown)).at(bandPosition(shown));
}

std::pair<int, int> RadioModel::bandMhz(int model)
{
    static const QRegularExpression numbers(u"(\\d+)\\s*-\\s*(\\d+)"_qs);
    const QRegularExpressionMatch match = numbers.match(bandText(model));
    return {match.captured(1).toInt(), match.captured(2).toInt()};
}

MemoryImage RadioModel::defaultImageFor(int model)
{
    MemoryImage image = defaultImage();
    // The default image leaves the model byte at 0xFF, which recordedIn takes as no model.
    record(image, model);
    return image;
}
