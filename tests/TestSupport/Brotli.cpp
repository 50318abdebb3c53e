#include "TestSupport/Brotli.h"

#include <cstddef>
#include <cstdint>
#include <stdexcept>

#include <brotli/encode.h>

namespace {

// What servers use for answers they compress as they send them; the best quality takes seconds
// over the tens of mebibytes a test of the bounds compresses.
constexpr int onTheFlyQuality = 5;

} // namespace

namespace TestSupport {

QByteArray brotliCompressed(const QByteArray &body)
{
    const auto *input = reinterpret_cast<const std::uint8_t *>(body.constData());
    std::size_t size = BrotliEncoderMaxCompressedSize(std::size_t(body.size()));
    QByteArray compressed(qsizetype(size), Qt::Uninitialized);
    if (!BrotliEncoderCompress(onTheFlyQuality, BROTLI_DEFAULT_WINDOW, BROTLI_MODE_GENERIC,
                               std::size_t(body.size()), input, &size,
                               reinterpret_cast<std::uint8_t *>(compressed.data())))
        throw std::runtime_error("Brotli did not compress");
    compressed.truncate(qsizetype(size));
    return compressed;
}

} // namespace TestSupport
