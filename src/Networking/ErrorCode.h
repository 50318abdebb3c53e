// The machine code some refusals of the service carry under "code", for callers that tell one
// refusal from another by it.
#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

// The text under "code" when the body is a JSON object and that member is a string; none for any
// other body (empty, not JSON, not an object, no such member, a member of another type).
std::optional<QString> errorCode(const QByteArray &body);
