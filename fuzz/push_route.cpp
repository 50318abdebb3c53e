// Where an opened notification leads: pushRoute over the data the notification carries, which
// arrives as a dictionary of any shape (a D-Bus dictionary, or JSON the service sent).
//
// Input: CBOR, read as a dictionary of typed values (texts, integers, doubles, booleans, bytes,
// lists, nested dictionaries). A route comes only from a dictionary that names one: the data
// itself, else its "body", else its "data"; its name is that text, and it carries only the
// identifier its name takes, never an empty one.
#include "FuzzCheck.h"

#include "Services/PushPayload.h"

#include <QCborValue>
#include <QVariantMap>

#include <cstdint>
#include <optional>

using namespace Qt::StringLiterals;

namespace {

std::optional<QString> routeText(const QVariantMap &dictionary)
{
    const QVariant route = dictionary.value(u"route"_s);
    if (route.typeId() != QMetaType::QString)
        return std::nullopt;
    return route.toString();
}

// The dictionary the route must come from: the data, else its "body", else its "data".
std::optional<QVariantMap> namingDictionary(const QVariantMap &userInfo)
{
    if (routeText(userInfo))
        return userInfo;
    for (const QString &key : {u"body"_s, u"data"_s}) {
        const QVariant nested = userInfo.value(key);
        if (nested.typeId() == QMetaType::QVariantMap && routeText(nested.toMap()))
            return nested.toMap();
    }
    return std::nullopt;
}

void checkIdentifier(const std::optional<QString> &identifier, bool taken)
{
    FUZZ_CHECK(taken || !identifier);
    FUZZ_CHECK(!identifier || !identifier->isEmpty());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    QCborParserError error;
    const QCborValue value = QCborValue::fromCbor(bytes, &error);
    // What CBOR does not read whole makes no dictionary (and Qt cannot convert it safely).
    if (error.error != QCborError::NoError)
        return 0;
    const QVariant decoded = value.toVariant();
    if (decoded.typeId() != QMetaType::QVariantMap)
        return 0;
    const QVariantMap userInfo = decoded.toMap();

    const std::optional<PushRoute> route = pushRoute(userInfo);
    FUZZ_CHECK(pushRoute(userInfo) == route);
    const std::optional<QVariantMap> naming = namingDictionary(userInfo);
    FUZZ_CHECK(route.has_value() == naming.has_value());
    if (!route)
        return 0;
    FUZZ_CHECK(route->name == *routeText(*naming));
    checkIdentifier(route->target, route->name == u"budgets"_s);
    checkIdentifier(route->badgeId, route->name == u"you"_s);
    checkIdentifier(route->sharedBudgetId, route->name == u"shared_budget"_s);
    return 0;
}
