// Ids as the service writes them: the bare 8-4-4-4-12 hexadecimal form of a UUID, in either case.
#pragma once

#include <QStringView>
#include <QUuid>

#include <optional>

namespace UuidText {

// None for anything else: braces, blanks, missing or extra digits. QUuid alone would take braces
// and read a malformed text as the nil UUID.
std::optional<QUuid> parse(QStringView text);

} // namespace UuidText
