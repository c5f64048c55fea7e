// Compress and decompress of a data file's 4112-byte content: the default image and an image
// with all 128 channels programmed and named. Prints microseconds per operation.
#include "core/data_file.h"
#include "core/eliminator.h"
#include "test_images.h"

#include <QElapsedTimer>
#include <cstdio>

namespace {

constexpr int Repetitions = 5000;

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
    const double compress
        = microsecondsPerCall([&] { return compressData(content).value().size(); });
    const double decompress
        = microsecondsPerCall([&] { return decompressData(stored).value().size(); });
    std::printf("%-22s %lld -> %lld bytes, %d passes: compress %.1f us, decompress %.1f us\n", name,
        static_cast<long long>(content.size()), static_cast<long long>(stored.size()),
        int(quint8(stored.back())), compress, decompress);
}

} // namespace

int main()
{
    std::printf("%d repetitions each\n", Repetitions);
    measure("default image", defaultImage());
    measure("128 channels, named", programmedImage());
    return 0;
}
