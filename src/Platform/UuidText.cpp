#include "Platform/UuidText.h"

namespace UuidText {

std::optional<QUuid> parse(QStringView text)
{
    const QUuid uuid = QUuid::fromString(text);
    // The text must come back from the value it gave.
    if (uuid.toString(QUuid::WithoutBraces).compare(text, Qt::CaseInsensitive) != 0)
        return std::nullopt;
    return uuid;
}

} // namespace UuidText
