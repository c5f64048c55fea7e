#pragma once

#include <QByteArrayView>
#include <QString>
#include <optional>

// What one fuzz input did: how far it got, and the broken promise if there was one.
struct ContainerOutcome
{
    bool decompressed = false; // decompressData accepted it within the data-file bound
    bool dataFile = false; // decodeDataFile accepted it
    std::optional<QString> problem;
};

// Feeds one container to the decompressor (with the data-file loader's bound) and the
// data-file decoder and checks what they promise: they return instead of crashing, agree with
// each other, and whatever they accept compresses and decompresses back to the same bytes or
// image.
ContainerOutcome checkContainer(QByteArrayView container);
