#pragma once

#include "model/formats/data_file.h"
#include "model/formats/eliminator.h"

#include <QByteArray>
#include <QList>
#include <array>

// Containers made to keep a decompressor busy: small or large files whose passes restore far
// more than any data file holds, and two that stay within the data-file bound for all their
// passes and fail only on the restored length. The data-file loader must refuse every one of
// them, the first three before restoring the pass that would exceed the bound. Shared by the
// tests, the fuzz corpus and the data-file benchmark.
struct BombContainer
{
    const char *name;
    QByteArray bytes;
};

namespace BombParts {

// A pass with an empty code section and nothing eliminated: restoring it only drops its own
// seven bytes, so a stack of them costs one copy of the data per pass.
inline QByteArray emptyPasses(int count)
{
    QByteArray passes;
    for (int i = 0; i < count; ++i)
        passes.append(QByteArray::fromHex("00000400000000"));
    return passes;
}

// Adds `passes` to the pass count of a container.
inline QByteArray withMorePasses(QByteArray container, int passes)
{
    container.back() = static_cast<char>(quint8(container.back()) + passes);
    return container;
}

// A pass that removes every `b` from `data` and places them by bitmap codes only, a code of 0
// for seven literals included: the compressor writes runs there, but the reader takes any
// bitmap, and restoring it walks every position up to the last `b` one at a time.
inline QByteArray bitmapPass(const QByteArray &data, char b)
{
    const qsizetype last = data.lastIndexOf(b);
    QByteArray codes;
    QByteArray literals;
    qsizetype k = 0;
    for (qsizetype group = 0; group <= last; group += 7) {
        int bitmap = 0;
        for (qsizetype i = group; i < group + 7 && i <= last; ++i) {
            if (data[i] == b) {
                bitmap |= 1 << (6 - (i - group));
                ++k;
            } else {
                literals.append(data[i]);
            }
        }
        codes.append(static_cast<char>(bitmap));
    }
    literals.append(data.sliced(last + 1));
    const qsizetype f = 4 + codes.size();
    const auto number = [](qsizetype n) {
        const char bytes[]
            = {static_cast<char>(n >> 16), static_cast<char>(n >> 8), static_cast<char>(n)};
        return QByteArray(bytes, 3);
    };
    return number(f) + b + number(k) + codes + literals;
}

// 255 bitmap passes over 4300 bytes of four values, each removing the value that keeps the
// data longest within the data-file bound: the most work per pass that is known to stay
// within the bound.
inline QByteArray walkedPasses()
{
    QByteArray data(4300, '\0');
    quint32 state = 1;
    for (char &c : data) {
        state = state * 1103515245u + 12345u;
        c = static_cast<char>((state >> 16) % 4);
    }
    int passes = 0;
    for (; passes < 255; ++passes) {
        std::array<qsizetype, 256> count {};
        std::array<qsizetype, 256> last {};
        for (qsizetype i = 0; i < data.size(); ++i) {
            ++count[quint8(data[i])];
            last[quint8(data[i])] = i;
        }
        int chosen = -1;
        qsizetype longest = 0;
        for (int v = 0; v < 256; ++v) {
            const qsizetype size = 7 + (last[v] + 7) / 7 + data.size() - count[v];
            if (count[v] > 0 && size <= DataFileLongestPass && size > longest) {
                chosen = v;
                longest = size;
            }
        }
        if (chosen < 0)
            break;
        data = bitmapPass(data, static_cast<char>(chosen));
    }
    return data.append(static_cast<char>(passes));
}

} // namespace BombParts

inline QList<BombContainer> bombContainers()
{
    using namespace BombParts;
    // Runs of 0x7F compress to runs of the code 0x7F, each placing seven bytes: every pass
    // restores seven times its input.
    const QByteArray sevenfold = compressData(QByteArray(EliminatorMaxSize, '\x7F')).value();
    // The same expansion, to 16 MiB that begin with 240 empty passes: after the 13 passes of
    // the expansion, each of the 240 copies nearly 16 MiB again.
    constexpr int emptyCount = 240;
    const QByteArray deep
        = withMorePasses(compressData(emptyPasses(emptyCount)
                             + QByteArray(EliminatorMaxSize - 7 * emptyCount, '\x7F'))
                             .value(),
            emptyCount);
    // 255 empty passes in front of 2.3 MB: a large file that each pass copies.
    QByteArray wide = emptyPasses(255) + QByteArray(2300000, '\x7F');
    wide.append('\xFF');
    // A container at the size limit whose 255 passes all stay within it; only the restored
    // length, 2582 bytes and not 4112, shows that it is no data file.
    QByteArray atLimit = emptyPasses(255);
    atLimit.append(QByteArray(DataFileLongestPass - atLimit.size(), '\x7F')).append('\xFF');
    return {
        {"sevenfold passes to 16 MiB", sevenfold},
        {"240 passes of nearly 16 MiB", deep},
        {"2.3 MB with 255 passes", wide},
        {"255 passes within the limit", atLimit},
        {"passes walked position by position", walkedPasses()},
    };
}
