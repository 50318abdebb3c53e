/*
 * Serves a token from a small JSON record in the preferences and turns to the fetch function when
 * that record cannot be used. Reading goes through loadStored and writing through fetchAndStore,
 * for currentToken and prefetch alike; only currentToken looks at the token's age.
 */
#include "Services/AttributionTokenStore.h"

#include "Platform/JsonText.h"
#include "Platform/SharedInstance.h"
#include "Platform/WireDate.h"

#include <nlohmann/json.hpp>

using namespace Qt::StringLiterals;

namespace {

const auto storedKey = u"attributionToken"_s;

SharedInstance<AttributionTokenStore> &sharedAttributionTokenStore()
{
    static SharedInstance<AttributionTokenStore> store("AttributionTokenStore");
    return store;
}

} // namespace

AttributionTokenStore::AttributionTokenStore(UserDefaults *defaults, Fetch fetch, Clock now)
    : m_defaults(defaults)
    , m_fetch(std::move(fetch))
    , m_now(std::move(now))
{ }

std::shared_ptr<AttributionTokenStore> AttributionTokenStore::shared()
{
    return sharedAttributionTokenStore().get();
}

void AttributionTokenStore::setShared(std::shared_ptr<AttributionTokenStore> store)
{
    sharedAttributionTokenStore().set(std::move(store));
}

std::optional<QString> AttributionTokenStore::currentToken() const
{
    if (const auto stored = loadStored()) {
        // Age is in whole seconds: 82,799 still returns the stored token, 82,800 fetches anew. A
        // moment still to come gives a negative age, which passes too.
        if (stored->fetchedAt.secsTo(m_now()) < validity.count())
            return stored->token;
    }
    return fetchAndStore();
}

std::optional<AttributionTokenStore::Stored> AttributionTokenStore::loadStored() const
{
    const auto data = m_defaults->data(storedKey);
    if (!data)
        return std::nullopt;
    const auto document = JsonText::parse(*data);
    // The order of the tests matters: on a const document operator[] may only be used for a key
    // that is there, so contains comes first.
    if (!document.is_object() || !document.contains("token") || !document["token"].is_string()
        || !document.contains("fetchedAt") || !document["fetchedAt"].is_number())
        return std::nullopt;
    const auto fetchedAt
            = WireDate::fromSecondsSinceReferenceDate(document["fetchedAt"].get<double>());
    if (!fetchedAt)
        return std::nullopt;
    return Stored {QString::fromStdString(document["token"].get<std::string>()), *fetchedAt};
}

std::optional<QString> AttributionTokenStore::fetchAndStore() const
{
    const auto token = m_fetch();
    if (!token)
        return std::nullopt;
    // The clock is read after the fetch has returned, so a slow fetch does not age the token.
    const nlohmann::json stored {
            {"token", token->toStdString()},
            {"fetchedAt", WireDate::secondsSinceReferenceDate(m_now())},
    };
    m_defaults->set(storedKey, QByteArray::fromStdString(stored.dump()));
    return token;
}

void AttributionTokenStore::prefetch() const
{
    // The returned token is dropped; the fetch is made for the record it leaves behind.
    if (!loadStored())
        fetchAndStore();
}

std::optional<QString> AttributionTokenStore::attributionTokenFromSystem()
{
    return std::nullopt;
}
