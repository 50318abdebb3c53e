/*
 * Compresses a whole body in one zlib call, throwing when zlib does not start or finish.
 */
#include "TestSupport/Gzip.h"

#include <stdexcept>

#include <zlib.h>

namespace TestSupport {

QByteArray gzipped(const QByteArray &body)
{
    z_stream stream {};
    // 16 above the largest window asks for the gzip head and tail.
    constexpr int gzipWindow = 15 + 16;
    if (deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, gzipWindow, 9, Z_DEFAULT_STRATEGY)
        != Z_OK)
        throw std::runtime_error("zlib did not start");
    // The bound is the most the output can take under these settings, so one deflate call has room
    // to finish.
    QByteArray compressed(qsizetype(deflateBound(&stream, uLong(body.size()))), Qt::Uninitialized);
    stream.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(body.data()));
    stream.avail_in = uInt(body.size());
    stream.next_out = reinterpret_cast<Bytef *>(compressed.data());
    stream.avail_out = uInt(compressed.size());
    const int result = deflate(&stream, Z_FINISH);
    // Cut to the bytes written, read before deflateEnd; the result is checked after it, so a throw
    // leaks no zlib state.
    compressed.truncate(qsizetype(stream.total_out));
    deflateEnd(&stream);
    if (result != Z_STREAM_END)
        throw std::runtime_error("zlib did not finish");
    return compressed;
}

} // namespace TestSupport
