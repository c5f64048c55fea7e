// Feeds the decompressor and the data-file decoder random and damaged containers: mutations
// of real data files (bit flips, changed bytes, truncations, insertions, deletions, changed
// pass counts) and random bytes. Usage: fuzz_decompress [iterations [seed]]. Exits 1 with the
// offending input in hex at the first broken promise.
#include "container_check.h"
#include "core/data_file.h"
#include "core/eliminator.h"
#include "test_images.h"

#include <QElapsedTimer>
#include <QList>
#include <cstdio>
#include <cstdlib>
#include <random>

namespace {

// Real containers to damage: data files of several images and compressed odds and ends.
QList<QByteArray> seedContainers()
{
    MemoryImage cleared = defaultImage();
    cleared.fill(0x00);
    MemoryImage noisy = programmedImage();
    std::mt19937 noise(7);
    for (int a = 0xF00; a < 0xF60; ++a)
        noisy.set(a, quint8(noise()));

    QList<QByteArray> seeds;
    for (const MemoryImage &image : {defaultImage(), programmedImage(), cleared, noisy})
        seeds.append(encodeDataFile(image).value());
    const QByteArray odds[] = {QByteArray(10, 'a'), QByteArray("abc"), QByteArray(300, '\x7F'),
        QByteArray(134, 'x') + QByteArray(20, '\0')};
    for (const QByteArray &data : odds)
        seeds.append(compressData(data).value());
    return seeds;
}

class Mutator
{
public:
    explicit Mutator(quint64 seed)
        : m_random(seed)
    {
    }

    qsizetype below(qsizetype bound) { return qsizetype(m_random() % quint64(bound)); }
    char anyByte()
    {
        static constexpr char telling[] = {'\x00', '\x01', '\x7F', '\x80', '\xFE', '\xFF'};
        return below(4) == 0 ? telling[below(6)] : char(m_random());
    }

    QByteArray randomBytes(qsizetype maxSize)
    {
        QByteArray bytes(below(maxSize + 1), '\0');
        for (char &c : bytes)
            c = anyByte();
        return bytes;
    }

    // A container of one to three passes with a header that points roughly where a real
    // one would, so that the code and literal paths are reached and not only the header.
    QByteArray plausibleContainer()
    {
        QByteArray bytes;
        const qsizetype f = 4 + below(24);
        const qsizetype k = below(7 * (f - 4) + 2);
        bytes.append('\0').append('\0').append(char(f)).append(anyByte());
        bytes.append('\0').append(char(k >> 8)).append(char(k));
        bytes.append(randomBytes(f + 40));
        bytes.append(char(1 + below(3)));
        return bytes;
    }

    void mutate(QByteArray &bytes)
    {
        const qsizetype size = bytes.size();
        switch (below(8)) {
        case 0:
            if (size > 0)
                bytes[below(size)] ^= char(1 << below(8));
            break;
        case 1:
            if (size > 0)
                bytes[below(size)] = anyByte();
            break;
        case 2:
            bytes.truncate(below(size + 1));
            break;
        case 3: // cut the end but keep the pass count
            if (size > 1)
                bytes = bytes.first(below(size - 1)) + bytes.back();
            break;
        case 4:
            bytes.insert(below(size + 1), randomBytes(8));
            break;
        case 5:
            if (size > 0)
                bytes.remove(below(size), 1 + below(8));
            break;
        case 6: // another pass count
            if (size > 0)
                bytes.back() = below(2) ? char(bytes.back() + (below(2) ? 1 : -1)) : anyByte();
            break;
        default: // a field of the outermost pass header
            if (size > 7)
                bytes[below(7)] = anyByte();
            break;
        }
    }

private:
    std::mt19937_64 m_random;
};

struct Tally
{
    long long inputs = 0;
    long long decompressed = 0;
    long long dataFiles = 0;
};

} // namespace

int main(int argc, char *argv[])
{
    const long long iterations = argc > 1 ? std::atoll(argv[1]) : 1000000;
    const quint64 seed = argc > 2 ? std::strtoull(argv[2], nullptr, 10) : 1;
    const QList<QByteArray> seeds = seedContainers();
    Mutator mutator(seed);
    Tally tally;
    QElapsedTimer timer;
    timer.start();
    for (long long i = 0; i < iterations; ++i) {
        QByteArray input;
        switch (mutator.below(10)) {
        case 0:
            input = mutator.randomBytes(64);
            break;
        case 1:
            input = mutator.plausibleContainer();
            break;
        default:
            input = seeds.at(mutator.below(seeds.size()));
            for (qsizetype m = 1 + mutator.below(4); m > 0; --m)
                mutator.mutate(input);
        }
        const ContainerOutcome outcome = checkContainer(input);
        ++tally.inputs;
        tally.decompressed += outcome.decompressed;
        tally.dataFiles += outcome.dataFile;
        if (outcome.problem) {
            std::fprintf(stderr, "input %lld (seed %llu): %s\n%s\n", i, seed,
                qPrintable(*outcome.problem), input.toHex().constData());
            return 1;
        }
    }
    std::printf("%lld inputs (seed %llu) in %.1f s: %lld decompressed, %lld opened as data files\n",
        tally.inputs, seed, double(timer.elapsed()) / 1000.0, tally.decompressed, tally.dataFiles);
    return 0;
}
