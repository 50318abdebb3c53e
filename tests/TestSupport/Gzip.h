// Bodies compressed as a server compresses them, for the tests of what a client makes of them.
#pragma once

#include <QByteArray>

namespace TestSupport {

// The body in the gzip format (RFC 1952), at the best compression.
QByteArray gzipped(const QByteArray &body);

} // namespace TestSupport
