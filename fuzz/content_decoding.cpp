// The inflation of network bodies: every answer the client reads comes through it, in whatever
// coding and bytes the other end (or whatever stands between) sent.
//
// Input: one byte that picks the Content-Encoding header, one that picks the bound, then the body.
// The inflation must give what one call of the coding's own library gives with room for the whole
// bound, never more than the bound, and nothing but its outcome when it fails; a body it inflates
// inflates alike with the bound set to its size, and is past a bound one byte smaller.
#include "FuzzCheck.h"

#include "Platform/ContentDecoding.h"

#include <brotli/decode.h>
#include <zlib.h>

#include <array>
#include <cstdint>
#include <memory>

namespace {

using Outcome = ContentDecoding::Outcome;
using Inflated = ContentDecoding::Inflated;

enum class Coding { identity, brotli, zlib };

struct Header
{
    QByteArrayView text;
    Coding coding;
};

// The names a server may send, in the spellings the header allows.
constexpr std::array headers {
        Header {"br", Coding::brotli},
        Header {"gzip", Coding::zlib},
        Header {"deflate", Coding::zlib},
        Header {"x-gzip", Coding::zlib},
        Header {" GZip , identity", Coding::zlib},
        Header {"identity", Coding::identity},
        Header {"", Coding::identity},
};

// Around the 64 KiB the output grows by at a time, and the smallest bounds.
constexpr std::array<qint64, 8> bounds {0, 1, 100, 4096, 65535, 65536, 65537, 200000};

// The outcome of one call into a buffer of the bound and one byte, read as inflate() reads it.
Inflated expected(Coding coding, const QByteArray &body, qint64 bound)
{
    QByteArray output(qsizetype(bound + 1), '\0');
    qsizetype used = 0;
    bool ended = false;
    bool full = false;
    bool inputLeft = false;
    if (coding == Coding::identity) {
        if (body.size() > bound)
            return {Outcome::pastLimit, {}};
        return {Outcome::inflated, body};
    }
    if (coding == Coding::brotli) {
        const std::unique_ptr<BrotliDecoderState, decltype(&BrotliDecoderDestroyInstance)> decoder(
                BrotliDecoderCreateInstance(nullptr, nullptr, nullptr),
                BrotliDecoderDestroyInstance);
        FUZZ_CHECK(decoder);
        auto available = std::size_t(body.size());
        auto next = reinterpret_cast<const uint8_t *>(body.constData());
        auto room = std::size_t(output.size());
        auto out = reinterpret_cast<uint8_t *>(output.data());
        const BrotliDecoderResult result = BrotliDecoderDecompressStream(
                decoder.get(), &available, &next, &room, &out, nullptr);
        used = output.size() - qsizetype(room);
        ended = result == BROTLI_DECODER_RESULT_SUCCESS;
        full = result == BROTLI_DECODER_RESULT_NEEDS_MORE_OUTPUT;
        inputLeft = available > 0;
    } else {
        z_stream stream {};
        FUZZ_CHECK(inflateInit2(&stream, MAX_WBITS + 32) == Z_OK);
        stream.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(body.constData()));
        stream.avail_in = uInt(body.size());
        stream.next_out = reinterpret_cast<Bytef *>(output.data());
        stream.avail_out = uInt(output.size());
        const int result = inflate(&stream, Z_FINISH);
        used = output.size() - qsizetype(stream.avail_out);
        ended = result == Z_STREAM_END;
        full = !ended && stream.avail_out == 0 && (result == Z_OK || result == Z_BUF_ERROR);
        inputLeft = stream.avail_in > 0;
        inflateEnd(&stream);
    }
    if (ended && inputLeft)
        return {Outcome::corrupt, {}};
    if ((ended && used > bound) || full)
        return {Outcome::pastLimit, {}};
    if (!ended)
        return {Outcome::corrupt, {}};
    output.truncate(used);
    return {Outcome::inflated, output};
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size < 2)
        return 0;
    const Header &header = headers[data[0] % headers.size()];
    const qint64 bound = bounds[data[1] % bounds.size()];
    const QByteArray body(reinterpret_cast<const char *>(data) + 2, qsizetype(size - 2));

    const Inflated inflated = ContentDecoding::inflate(header.text, body, bound);
    const Inflated oneCall = expected(header.coding, body, bound);
    FUZZ_CHECK(inflated.outcome == oneCall.outcome);
    FUZZ_CHECK(inflated.body == oneCall.body);
    if (inflated.outcome != Outcome::inflated) {
        FUZZ_CHECK(inflated.body.isEmpty());
        return 0;
    }
    const auto inflatedSize = qint64(inflated.body.size());
    FUZZ_CHECK(inflatedSize <= bound);
    const Inflated atItsSize = ContentDecoding::inflate(header.text, body, inflatedSize);
    FUZZ_CHECK(atItsSize.outcome == Outcome::inflated && atItsSize.body == inflated.body);
    if (inflatedSize > 0) {
        FUZZ_CHECK(ContentDecoding::inflate(header.text, body, inflatedSize - 1).outcome
                   == Outcome::pastLimit);
    }
    return 0;
}
