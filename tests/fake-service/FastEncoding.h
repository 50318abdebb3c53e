// The body of an answer as the fake sends it to a client that accepts compression: Brotli, else
// gzip, as the Accept-Encoding header allows, each at its fastest level. httplib would compress
// a JSON answer itself, but only at Brotli's highest quality, which takes a tenth of a second
// and more for a page of a long history; the fake would then measure itself, not the client.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Fake {

struct EncodedBody
{
    // The Content-Encoding: "br" or "gzip".
    std::string contentEncoding;
    std::string bytes;
};

// None for a client that accepts neither encoding (a q of 0 refuses one), for an empty body, for
// a content type that is not text or JSON, and should the library fail.
std::optional<EncodedBody> fastEncoding(std::string_view acceptEncoding,
                                        std::string_view contentType, std::string_view body);

} // namespace Fake
