/*
 * Lists the tag surfaces and converts them to and from their texts.
 */
#include "Networking/Requests/TagSurface.h"

#include "Platform/RawValues.h"

#include <array>

namespace {

// rawValue() indexes this by the enum value, so both must keep the same order.
constexpr std::array<QStringView, 3> tagSurfaceRawValues {u"home", u"transactions", u"insights"};

} // namespace

QList<TagSurface> TagSurface::allCases()
{
    return {home, transactions, insights};
}

std::optional<TagSurface> TagSurface::fromRawValue(QStringView rawValue)
{
    return RawValues::find<Value>(tagSurfaceRawValues, rawValue);
}

QString TagSurface::rawValue() const
{
    return tagSurfaceRawValues[m_value].toString();
}
