#pragma once

#include <QtGlobal>
#include <cstdio>

// What every benchmark shares: how many runs it makes, and the checks that each run did the
// work it measures. Run by hand, a benchmark measures in full. The test command runs it with
// ZR47_BENCH_SHORT set: every job once, no figures worth reading, only the checks; so a
// benchmark that stops doing real work (an import refusing every row, a repaint that never
// comes) fails the tests instead of printing a fast figure.
namespace Bench {

inline bool isShort()
{
    return !qEnvironmentVariableIsEmpty("ZR47_BENCH_SHORT");
}

// `full` runs when measuring, one in the short mode.
inline int runs(int full)
{
    return isShort() ? 1 : full;
}

inline int &failedChecks()
{
    static int failed = 0;
    return failed;
}

// Records a failed check with what it expected; the benchmark then exits non-zero.
inline bool check(bool ok, const char *what)
{
    if (!ok) {
        std::fprintf(stderr, "check failed: %s\n", what);
        ++failedChecks();
    }
    return ok;
}

// The exit code of main: 1 when a check failed.
inline int exitCode()
{
    return failedChecks() == 0 ? 0 : 1;
}

} // namespace Bench
