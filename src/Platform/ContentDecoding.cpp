#include "Platform/ContentDecoding.h"

#include <QList>

#include <brotli/decode.h>
#include <zlib.h>

#include <algorithm>
#include <memory>

namespace {

using Outcome = ContentDecoding::Outcome;
using Inflated = ContentDecoding::Inflated;

// The output grows by this much at a time, and never past the bound and one step.
constexpr qsizetype outputStep = 64 * 1024;

// Room for at least `step` more bytes past `used`, within the bound and one byte (so that a body
// past the bound shows as one).
bool grow(QByteArray &output, qsizetype used, qint64 limit)
{
    if (used > limit)
        return false;
    const qsizetype room = qsizetype(std::min<qint64>(limit + 1, used + outputStep));
    output.resize(std::max(room, used + 1));
    return true;
}

Inflated brotli(const QByteArray &body, qint64 limit)
{
    const std::unique_ptr<BrotliDecoderState, decltype(&BrotliDecoderDestroyInstance)> decoder(
            BrotliDecoderCreateInstance(nullptr, nullptr, nullptr), BrotliDecoderDestroyInstance);
    if (!decoder)
        return {Outcome::corrupt, {}};
    auto available = std::size_t(body.size());
    auto next = reinterpret_cast<const uint8_t *>(body.constData());
    QByteArray output;
    qsizetype used = 0;
    for (;;) {
        if (!grow(output, used, limit))
            return {Outcome::pastLimit, {}};
        auto room = std::size_t(output.size() - used);
        auto out = reinterpret_cast<uint8_t *>(output.data() + used);
        const BrotliDecoderResult result = BrotliDecoderDecompressStream(
                decoder.get(), &available, &next, &room, &out, nullptr);
        used = output.size() - qsizetype(room);
        switch (result) {
        case BROTLI_DECODER_RESULT_SUCCESS:
            // A stream ends once; bytes after its end are no part of it.
            if (available > 0)
                return {Outcome::corrupt, {}};
            if (used > limit)
                return {Outcome::pastLimit, {}};
            output.truncate(used);
            return {Outcome::inflated, std::move(output)};
        case BROTLI_DECODER_RESULT_NEEDS_MORE_OUTPUT:
            continue;
        case BROTLI_DECODER_RESULT_NEEDS_MORE_INPUT:
        case BROTLI_DECODER_RESULT_ERROR:
            return {Outcome::corrupt, {}};
        }
    }
}

// gzip, and deflate as HTTP names it (a zlib stream); the header tells them apart.
Inflated zlibStream(const QByteArray &body, qint64 limit)
{
    z_stream stream {};
    constexpr int detectsGzipOrZlib = MAX_WBITS + 32;
    if (inflateInit2(&stream, detectsGzipOrZlib) != Z_OK)
        return {Outcome::corrupt, {}};
    const std::unique_ptr<z_stream, decltype(&inflateEnd)> ending(&stream, inflateEnd);
    stream.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(body.constData()));
    stream.avail_in = uInt(body.size());
    QByteArray output;
    qsizetype used = 0;
    for (;;) {
        if (!grow(output, used, limit))
            return {Outcome::pastLimit, {}};
        stream.next_out = reinterpret_cast<Bytef *>(output.data() + used);
        stream.avail_out = uInt(output.size() - used);
        const int result = inflate(&stream, Z_NO_FLUSH);
        used = output.size() - qsizetype(stream.avail_out);
        if (result == Z_STREAM_END) {
            if (stream.avail_in > 0)
                return {Outcome::corrupt, {}};
            if (used > limit)
                return {Outcome::pastLimit, {}};
            output.truncate(used);
            return {Outcome::inflated, std::move(output)};
        }
        // Z_BUF_ERROR with output room left is input that ended before the stream did.
        if (result != Z_OK && !(result == Z_BUF_ERROR && stream.avail_out == 0))
            return {Outcome::corrupt, {}};
        if (stream.avail_in == 0 && stream.avail_out > 0)
            return {Outcome::corrupt, {}};
    }
}

} // namespace

QByteArray ContentDecoding::acceptedEncodings()
{
    return QByteArrayLiteral("br, gzip, deflate");
}

ContentDecoding::Inflated ContentDecoding::inflate(QByteArrayView contentEncoding,
                                                   const QByteArray &body, qint64 limit)
{
    Inflated result {Outcome::inflated, body};
    QList<QByteArray> codings = contentEncoding.toByteArray().split(',');
    // The last coding applied is the first to undo.
    std::ranges::reverse(codings);
    for (const QByteArray &named : std::as_const(codings)) {
        const QByteArray coding = named.trimmed().toLower();
        if (coding.isEmpty() || coding == "identity")
            continue;
        if (coding == "br")
            result = brotli(result.body, limit);
        else if (coding == "gzip" || coding == "x-gzip" || coding == "deflate")
            result = zlibStream(result.body, limit);
        else
            return {Outcome::unknownCoding, {}};
        if (result.outcome != Outcome::inflated)
            return result;
    }
    if (result.body.size() > limit)
        return {Outcome::pastLimit, {}};
    return result;
}
