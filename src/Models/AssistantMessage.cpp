/*
 * Creates chat messages with a fresh random id and converts roles to and from their text.
 */
#include "Models/AssistantMessage.h"

#include "Platform/RawValues.h"

#include <array>
#include <utility>

namespace {

// Indexed by Role::Value in rawValue(), so the order must follow the enum: assistant is 1 and
// gives "assistant".
constexpr std::array<QStringView, 2> roleRawValues {u"user", u"assistant"};

} // namespace

std::optional<AssistantMessage::Role> AssistantMessage::Role::fromRawValue(QStringView rawValue)
{
    return RawValues::find<Value>(roleRawValues, rawValue);
}

QString AssistantMessage::Role::rawValue() const
{
    return roleRawValues[m_value].toString();
}

AssistantMessage::AssistantMessage(Role author, QString text)
    : id(QUuid::createUuid())
    , role(author)
    , content(std::move(text))
{ }
