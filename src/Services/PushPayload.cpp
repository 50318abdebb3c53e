/*
 * Turns a notification's untyped data into a route: it first finds the dictionary that names the
 * route, then reads from that same dictionary the identifier that fits the name. Values are judged
 * by their stored type, not by what QVariant could convert them to, so a value of the wrong type
 * counts as absent.
 */
#include "Services/PushPayload.h"

#include "Platform/WireNumber.h"

#include <QMetaType>
#include <QVariant>

#include <array>
#include <charconv>
#include <cmath>

using namespace Qt::StringLiterals;

namespace {

// A missing key gives an invalid QVariant, which fails the type test too. An empty text still
// counts as a name.
std::optional<QString> routeName(const QVariantMap &dictionary)
{
    const QVariant route = dictionary.value(u"route"_s);
    if (route.typeId() != QMetaType::QString)
        return std::nullopt;
    return route.toString();
}

std::optional<QVariantMap> routeDictionary(const QVariantMap &userInfo)
{
    if (routeName(userInfo))
        return userInfo;
    // A "body" without a route text doesn't end the search: with an empty "body" and a "data"
    // holding the route "you", "data" is used.
    for (const QString &key : {u"body"_s, u"data"_s}) {
        const QVariant nested = userInfo.value(key);
        if (nested.typeId() != QMetaType::QVariantMap)
            continue;
        QVariantMap dictionary = nested.toMap();
        if (routeName(dictionary))
            return dictionary;
    }
    return std::nullopt;
}

QString unsignedText(qulonglong value)
{
    // The largest 64-bit value has 20 digits, so the conversion always fits and its error code
    // needs no check.
    std::array<char, 24> digits {};
    const auto written = std::to_chars(digits.data(), digits.data() + digits.size(), value);
    return QString::fromLatin1(digits.data(), written.ptr - digits.data());
}

// A text as it is and a number as its decimal text, written the same in every locale; anything
// else, a boolean included, is no identifier.
std::optional<QString> payloadText(const QVariantMap &dictionary, const QString &key)
{
    const QVariant value = dictionary.value(key);
    QString text;
    switch (value.typeId()) {
    case QMetaType::QString:
        text = value.toString();
        break;
    case QMetaType::Short:
    case QMetaType::Int:
    case QMetaType::Long:
    case QMetaType::LongLong:
        text = WireNumber::formatInteger(value.toLongLong());
        break;
    case QMetaType::UShort:
    case QMetaType::UInt:
    case QMetaType::ULong:
    case QMetaType::ULongLong:
        text = unsignedText(value.toULongLong());
        break;
    case QMetaType::Double:
        // NaN and the infinities have no decimal digits to serve as an identifier.
        if (!std::isfinite(value.toDouble()))
            return std::nullopt;
        text = WireNumber::formatDouble(value.toDouble());
        break;
    default:
        return std::nullopt;
    }
    if (text.isEmpty())
        return std::nullopt;
    return text;
}

} // namespace

std::optional<PushRoute> pushRoute(const QVariantMap &userInfo)
{
    const std::optional<QVariantMap> dictionary = routeDictionary(userInfo);
    if (!dictionary)
        return std::nullopt;
    // routeDictionary() returns only dictionaries for which routeName() found a text, so the name
    // is present here.
    PushRoute route {.name = *routeName(*dictionary)};
    if (route.name == u"budgets"_s) {
        const QVariant kind = dictionary->value(u"kind"_s);
        // A group alert is about the budgets as a whole: it opens the section, not one budget.
        const bool isGroup = kind.typeId() == QMetaType::QString && kind.toString() == u"group"_s;
        if (!isGroup)
            route.target = payloadText(*dictionary, u"budgetId"_s);
    } else if (route.name == u"you"_s) {
        route.badgeId = payloadText(*dictionary, u"badgeId"_s);
    } else if (route.name == u"shared_budget"_s) {
        route.sharedBudgetId = payloadText(*dictionary, u"sharedBudgetId"_s);
    }
    // A missing identifier doesn't void the route: "budgets" without a target opens the section,
    // and "you" without a badge opens the profile.
    return route;
}
