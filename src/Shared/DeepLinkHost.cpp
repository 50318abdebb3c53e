/*
 * Maps hosts to their link text and back through one table, indexed by the enum's value.
 */
#include "Shared/DeepLinkHost.h"

#include "Platform/RawValues.h"

#include <array>
#include <cstddef>

namespace {

using namespace Qt::StringLiterals;

// In the order of DeepLinkHost::Value.
constexpr std::array<QStringView, 10> deepLinkHostRawValues {
        u"login-code", u"verify",  u"reset-password", u"bank-connected", u"safe-to-spend",
        u"budget",     u"budgets", u"bills",          u"whats-new",      u"challenges",
};
// Ties the table's length to the last enumerator (9 + 1 = 10), not its order: two swapped texts
// would still compile.
static_assert(deepLinkHostRawValues.size() == DeepLinkHost::challenges + 1);

} // namespace

std::optional<DeepLinkHost> DeepLinkHost::fromRawValue(QStringView rawValue)
{
    return RawValues::find<Value>(deepLinkHostRawValues, rawValue);
}

QString DeepLinkHost::rawValue() const
{
    return deepLinkHostRawValues[m_value].toString();
}
