// Text read from bytes only when the bytes are UTF-8 through to their end: what would come back
// with stand-ins for bytes that are not (longer than it came, and unequal to what was stored) is
// no text.
#pragma once

#include <QByteArrayView>
#include <QString>

#include <optional>

// None for bytes that are not UTF-8, an unfinished sequence at their end included.
std::optional<QString> strictUtf8(QByteArrayView bytes);
