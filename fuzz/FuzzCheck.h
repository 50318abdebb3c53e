// What the fuzz targets share. A broken invariant stops the run the way a sanitizer finding does,
// so that libFuzzer keeps the input that broke it and a replay of the corpus fails.
#pragma once

#include <cstdio>
#include <cstdlib>

#define FUZZ_CHECK(condition)                                                                      \
    ((condition) ? static_cast<void>(0) : FuzzCheck::fail(#condition, __FILE__, __LINE__))

namespace FuzzCheck {

[[noreturn]] inline void fail(const char *condition, const char *file, int line)
{
    std::fprintf(stderr, "%s:%d: invariant broken: %s\n", file, line, condition);
    std::abort();
}

} // namespace FuzzCheck
