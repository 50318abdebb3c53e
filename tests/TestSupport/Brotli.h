// Bodies compressed with Brotli as a server compresses them, for the tests of what a client makes
// of them.
#pragma once

#include <QByteArray>

namespace TestSupport {

// The body in the Brotli format (RFC 7932), at the quality servers compress answers with.
QByteArray brotliCompressed(const QByteArray &body);

} // namespace TestSupport
