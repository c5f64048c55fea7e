// Coverage-guided entry point for clang's libFuzzer; the same checks as fuzz_decompress.
#include "container_check.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const ContainerOutcome outcome = checkContainer(QByteArrayView(data, qsizetype(size)));
    if (outcome.problem) {
        std::fprintf(stderr, "%s\n", qPrintable(*outcome.problem));
        std::abort();
    }
    return 0;
}
