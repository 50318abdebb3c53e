/*
 * Ties each family to a name and a size. fromName reverses name by trying each family of
 * systemFamilies, so a family absent from that list cannot be found by its name.
 */
#include "Widgets/WidgetFamily.h"

using namespace Qt::StringLiterals;

namespace WidgetFamilies {

const QList<WidgetFamily> &systemFamilies()
{
    static const QList<WidgetFamily> families {
            WidgetFamily::systemSmall, WidgetFamily::systemMedium, WidgetFamily::systemLarge};
    return families;
}

QString name(WidgetFamily family)
{
    switch (family) {
    case WidgetFamily::systemSmall:
        return u"small"_s;
    case WidgetFamily::systemMedium:
        return u"medium"_s;
    case WidgetFamily::systemLarge:
        return u"large"_s;
    }
    // Reached only by a value outside the enumeration, which is treated as small, as in size.
    return u"small"_s;
}

std::optional<WidgetFamily> fromName(QStringView name)
{
    for (const WidgetFamily family : systemFamilies()) {
        // The match is exact, case included: "Medium" gives none.
        if (WidgetFamilies::name(family) == name)
            return family;
    }
    return std::nullopt;
}

QSize size(WidgetFamily family)
{
    switch (family) {
    case WidgetFamily::systemSmall:
        return {170, 170};
    case WidgetFamily::systemMedium:
        return {364, 170};
    case WidgetFamily::systemLarge:
        return {364, 382};
    }
    return {170, 170};
}

} // namespace WidgetFamilies
