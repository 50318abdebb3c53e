#include "Shared/DeepLinkHost.h"

#include <array>
#include <cstddef>

namespace {

using namespace Qt::StringLiterals;

// In the order of DeepLinkHost::Value.
constexpr std::array rawValues {
        "login-code"_L1, "verify"_L1,  "reset-password"_L1, "bank-connected"_L1, "safe-to-spend"_L1,
        "budget"_L1,     "budgets"_L1, "bills"_L1,          "whats-new"_L1,      "challenges"_L1,
};
static_assert(rawValues.size() == DeepLinkHost::challenges + 1);

} // namespace

std::optional<DeepLinkHost> DeepLinkHost::fromRawValue(QStringView rawValue)
{
    for (std::size_t index = 0; index < rawValues.size(); ++index) {
        if (rawValue == rawValues[index]) {
            return DeepLinkHost(static_cast<Value>(index));
        }
    }
    return std::nullopt;
}

QString DeepLinkHost::rawValue() const
{
    return rawValues[m_value];
}
