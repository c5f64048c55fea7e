// Compress and decompress of a data file's 4112-byte content: the default image and an image
// with all 128 channels programmed and named. Prints microseconds per operation. Then the
// time the data-file decoder takes to refuse each container of the fuzz corpus that is made to
// keep a decompressor busy, and the worst of them.
#include "bench_checks.h"
#include "bomb_containers.h"
#include "model/formats/data_file.h"
#include "model/formats/eliminator.h"
#include "test_images.h"

#include <QElapsedTimer>
#include <cstdio>

namespace {

const int Repetitions = Bench::runs(5000);

template<typename Operation> double microsecondsPerCall(Operation operation)
{
    qsizetype sink = 0;
    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < Repetitions; ++i)
        sink += operation();
    const double micros = double(timer.nsecsElapsed()) / 1000.0 / Repetitions;
    // Using the sizes keeps the compiler from dropping the calls.
    if (sink == 0)
        std::printf("(no output)\n");
    return micros;
}

void measure(const char *name, const MemoryImage &image)
{
    const QByteArray content = dataFileContent(image);
    const QByteArray stored = compressData(content).value();
    Bench::check(decompressData(stored).value() == content, "decompress gives the content back");
    const double compress
        = microsecondsPerCall([&] { return compressData(content).value().size(); });
    const double decompress
        = microsecondsPerCall([&] { return decompressData(stored).value().size(); });
    std::printf("%-22s %lld -> %lld bytes, %d passes: compress %.1f us, decompress %.1f us\n", name,
        static_cast<long long>(content.size()), static_cast<long long>(stored.size()),
        int(quint8(stored.back())), compress, decompress);
}

// Refuses the container again and again for a fifth of a second (once in the short mode).
double refusalMilliseconds(const QByteArray &container)
{
    QElapsedTimer timer;
    timer.start();
    int refusals = 0;
    do {
        Bench::check(!decodeDataFile(container).ok(), "every container of the corpus is refused");
        ++refusals;
    } while (!Bench::isShort() && timer.elapsed() < 200);
    return double(timer.nsecsElapsed()) / 1e6 / refusals;
}

void measureRefusals()
{
    double worst = 0;
    const char *worstName = "";
    for (const BombContainer &bomb : bombContainers()) {
        const double ms = refusalMilliseconds(bomb.bytes);
        std::printf("refuse %-30s %8lld bytes, %3d passes: %.3f ms\n", bomb.name,
            static_cast<long long>(bomb.bytes.size()), int(quint8(bomb.bytes.back())), ms);
        if (ms > worst) {
            worst = ms;
            worstName = bomb.name;
        }
    }
    std::printf("worst refusal: %.3f ms (%s); the bound is %lld bytes per pass\n", worst, worstName,
        static_cast<long long>(DataFileLongestPass));
}

} // namespace

int main()
{
    std::printf("%d repetitions each\n", Repetitions);
    measure("default image", defaultImage());
    measure("128 channels, named", programmedImage());
    measureRefusals();
    return Bench::exitCode();
}
