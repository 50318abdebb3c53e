/*
 * Chooses a coding for an answer's body and compresses the whole body in memory with one library
 * call. fastEncoding() first turns away bodies that should stay as they are, then asks accepts()
 * about each coding in order of preference and runs the matching compressor. A compressor reports
 * failure as nullopt, which gives the next coding its turn. The helpers read views into the
 * caller's strings and keep no state between calls.
 */
#include "FastEncoding.h"

#include <brotli/encode.h>
#include <zlib.h>

#include <algorithm>
#include <cctype>
#include <charconv>

namespace {

std::string_view trimmed(std::string_view text)
{
    const auto isBlank = [](char c) {
        return c == ' ' || c == '\t';
    };
    while (!text.empty() && isBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

bool equalsIgnoringCase(std::string_view left, std::string_view right)
{
    // The parameters are unsigned because std::tolower() is undefined for a negative char other
    // than EOF. Texts of different length are never equal.
    return std::ranges::equal(left, right, [](unsigned char a, unsigned char b) {
        return std::tolower(a) == std::tolower(b);
    });
}

// Whether the header names the coding with a q above 0 ("br;q=0" refuses it).
bool accepts(std::string_view acceptEncoding, std::string_view coding)
{
    // Each pass cuts one item off the front, and without a comma the rest becomes empty, which
    // ends the loop. "br;q=0, gzip" gives "br;q=0" and then " gzip", whose blank trimmed()
    // removes. The first item that names the coding decides.
    while (!acceptEncoding.empty()) {
        const auto comma = acceptEncoding.find(',');
        const std::string_view item = acceptEncoding.substr(0, comma);
        acceptEncoding = comma == std::string_view::npos ? std::string_view()
                                                         : acceptEncoding.substr(comma + 1);
        const auto semicolon = item.find(';');
        if (!equalsIgnoringCase(trimmed(item.substr(0, semicolon)), coding))
            continue;
        if (semicolon == std::string_view::npos)
            return true;
        const std::string_view parameter = trimmed(item.substr(semicolon + 1));
        if (parameter.size() < 2 || !equalsIgnoringCase(parameter.substr(0, 2), "q="))
            return true;
        // from_chars() leaves this value alone when it finds no number, so "q=" counts as 1 and
        // accepts the coding.
        double quality = 1;
        const std::string_view value = parameter.substr(2);
        std::from_chars(value.data(), value.data() + value.size(), quality);
        return quality > 0;
    }
    return false;
}

bool isCompressible(std::string_view contentType)
{
    // Drops parameters: "application/json; charset=utf-8" is compared as "application/json".
    const std::string_view type = trimmed(contentType.substr(0, contentType.find(';')));
    return type.starts_with("text/") || equalsIgnoringCase(type, "application/json");
}

// None when the library fails, and the body goes as it is.
std::optional<std::string> brotli(std::string_view body)
{
    std::string encoded(BrotliEncoderMaxCompressedSize(body.size()), '\0');
    // Goes in as the room in the buffer and comes back as the number of bytes written.
    std::size_t size = encoded.size();
    if (!BrotliEncoderCompress(BROTLI_MIN_QUALITY, BROTLI_DEFAULT_WINDOW, BROTLI_MODE_TEXT,
                               body.size(), reinterpret_cast<const uint8_t *>(body.data()), &size,
                               reinterpret_cast<uint8_t *>(encoded.data())))
        return std::nullopt;
    encoded.resize(size);
    return encoded;
}

std::optional<std::string> gzip(std::string_view body)
{
    z_stream stream {};
    // 16 over the window's bits asks for the gzip wrapper.
    if (deflateInit2(&stream, Z_BEST_SPEED, Z_DEFLATED, 15 + 16, 8, Z_DEFAULT_STRATEGY) != Z_OK)
        return std::nullopt;
    // The bound depends on the stream's settings, so this must follow deflateInit2(). With this
    // much room a single deflate() call with Z_FINISH can complete.
    std::string encoded(deflateBound(&stream, uLong(body.size())), '\0');
    stream.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(body.data()));
    stream.avail_in = uInt(body.size());
    stream.next_out = reinterpret_cast<Bytef *>(encoded.data());
    stream.avail_out = uInt(encoded.size());
    const int result = deflate(&stream, Z_FINISH);
    // Frees zlib's state before either return; total_out lies in the stream struct itself and
    // stays readable.
    deflateEnd(&stream);
    if (result != Z_STREAM_END)
        return std::nullopt;
    encoded.resize(stream.total_out);
    return encoded;
}

} // namespace

namespace Fake {

std::optional<EncodedBody> fastEncoding(std::string_view acceptEncoding,
                                        std::string_view contentType, std::string_view body)
{
    if (body.empty() || !isCompressible(contentType))
        return std::nullopt;
    std::optional<std::string> bytes;
    // The assignment is part of the condition, so a failed Brotli run falls through to gzip.
    if (accepts(acceptEncoding, "br") && (bytes = brotli(body)))
        return EncodedBody {"br", *std::move(bytes)};
    if (accepts(acceptEncoding, "gzip") && (bytes = gzip(body)))
        return EncodedBody {"gzip", *std::move(bytes)};
    return std::nullopt;
}

} // namespace Fake
