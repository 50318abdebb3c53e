// What the fuzz targets share. A broken invariant stops the run the way a sanitizer finding does,
// so that libFuzzer keeps the input that broke it and a replay of the corpus fails.
#pragma once

#include <QByteArray>

#include <cstddef>
#include <cstdint>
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

// A reader of one kind of input, for a target that has several.
using Reader = void (*)(const QByteArray &input);

// The first byte of a target's input picks its reader, which reads the rest.
template<typename Readers>
int readWithChosenReader(const Readers &readers, const std::uint8_t *data, std::size_t size)
{
    if (size == 0)
        return 0;
    readers[data[0] % readers.size()](
            QByteArray(reinterpret_cast<const char *>(data) + 1, qsizetype(size - 1)));
    return 0;
}

} // namespace FuzzCheck
