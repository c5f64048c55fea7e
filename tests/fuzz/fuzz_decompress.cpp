// Feeds the decompressor and the data-file decoder its corpus as it stands, then random and
// damaged containers: mutations of the corpus (bit flips, changed bytes, truncations,
// insertions, deletions, changed pass counts) and random bytes. The corpus holds real data
// files, compressed odds and ends, and containers made to keep a decompressor busy. Every
// input must be handled within a time limit, counted in processor time so that a busy machine
// does not trip it. Usage: fuzz_decompress [iterations [seed [limit-ms [shard shards]]]]. Exits 1
// with the offending input in hex (its start, for a long one) at the first broken promise.
#include "bomb_containers.h"
#include "container_check.h"
#include "model/formats/data_file.h"
#include "model/formats/eliminator.h"
#include "test_images.h"

#include <QElapsedTimer>
#include <QList>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <random>

namespace {

// Real containers: data files of several images and compressed odds and ends.
QList<QByteArray> realContainers()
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

double threadMilliseconds()
{
    timespec now {};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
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
    double slowestMs = 0;
};

// Checks one input within the time limit; false after reporting a broken promise.
bool check(const QByteArray &input, const char *what, long long index, quint64 seed, double limitMs,
    Tally &tally)
{
    const double start = threadMilliseconds();
    ContainerOutcome outcome = checkContainer(input);
    const double elapsed = threadMilliseconds() - start;
    if (!outcome.problem && elapsed > limitMs)
        outcome.problem = u"took %1 ms, more than %2 ms"_qs.arg(elapsed, 0, 'f', 1).arg(limitMs);
    ++tally.inputs;
    tally.decompressed += outcome.decompressed;
    tally.dataFiles += outcome.dataFile;
    tally.slowestMs = std::max(tally.slowestMs, elapsed);
    if (!outcome.problem)
        return true;
    std::fprintf(stderr, "%s %lld (seed %llu): %s\n%s\n", what, index, seed,
        qPrintable(*outcome.problem),
        input.first(std::min<qsizetype>(input.size(), 4096)).toHex().constData());
    return false;
}

} // namespace

int main(int argc, char *argv[])
{
    const long long iterations = argc > 1 ? std::atoll(argv[1]) : 1000000;
    const quint64 seed = argc > 2 ? std::strtoull(argv[2], nullptr, 10) : 1;
    // An input, with its recompression checks, takes a few milliseconds in a Debug build and
    // some more under the sanitizers; a container that keeps the decompressor busy took seconds.
    const double limitMs = argc > 3 ? std::atof(argv[3]) : 250.0;
    // Shard `shard` of `shards` checks the inputs whose index leaves `shard` divided by
    // `shards` (the corpus in shard 0): the shards together check the very inputs of one run.
    const long long shards = argc > 5 ? std::max(1LL, std::atoll(argv[5])) : 1;
    const long long shard = argc > 4 ? std::atoll(argv[4]) : 0;
    // The corpus: the real containers and the bombs. The real containers and the small bombs
    // are mutated. A large bomb would only meet the size check again, and one that fails only
    // after all its passes would make each mutation cost milliseconds without reaching other
    // paths.
    QList<QByteArray> seeds = realContainers();
    QList<QByteArray> corpus = seeds;
    for (const BombContainer &bomb : bombContainers()) {
        corpus.append(bomb.bytes);
        if (bomb.bytes.size() < 1024)
            seeds.append(bomb.bytes);
    }
    Mutator mutator(seed);
    Tally tally;
    QElapsedTimer timer;
    timer.start();
    for (qsizetype i = 0; shard == 0 && i < corpus.size(); ++i) {
        if (!check(corpus.at(i), "corpus entry", i, seed, limitMs, tally))
            return 1;
    }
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
        if (i % shards == shard && !check(input, "input", i, seed, limitMs, tally))
            return 1;
    }
    std::printf("%lld inputs (seed %llu) in %.1f s: %lld decompressed, %lld opened as data "
                "files; slowest %.3f ms of processor time (limit %.0f ms)\n",
        tally.inputs, seed, double(timer.elapsed()) / 1000.0, tally.decompressed, tally.dataFiles,
        tally.slowestMs, limitMs);
    return 0;
}
