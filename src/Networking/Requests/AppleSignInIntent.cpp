/*
 * Turns the intent into its text and back through one table.
 */
#include "Networking/Requests/AppleSignInIntent.h"

#include "Platform/RawValues.h"

#include <array>

namespace {

// In the enum's order, since rawValue indexes by it: signUp is 1, "sign_up".
constexpr std::array<QStringView, 2> appleSignInIntentRawValues {u"sign_in", u"sign_up"};

} // namespace

std::optional<AppleSignInIntent> AppleSignInIntent::fromRawValue(QStringView rawValue)
{
    return RawValues::find<Value>(appleSignInIntentRawValues, rawValue);
}

QString AppleSignInIntent::rawValue() const
{
    return appleSignInIntentRawValues[m_value].toString();
}
