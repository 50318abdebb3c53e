/*
 * Reads, writes and removes keychain items in the user's keyring through libsecret's blocking
 * calls, with a cache in memory for items without an access group. An item is found by its
 * service, account and group attributes, which attributesOf() builds the same way for each
 * operation. One mutex is held through a whole operation, keyring call included, so that the cache
 * and the keyring are dealt with in one step; a slow keyring therefore makes other callers wait.
 */
#include "Platform/SecretServiceKeychain.h"

#include "Platform/Logging.h"

#include <libsecret/secret.h>

#include <memory>
#include <optional>

using namespace Qt::StringLiterals;

namespace {

// Renaming the schema or an attribute orphans every item already stored.
const SecretSchema itemSchema = {
        "app.pelfin.Pelfin.Keychain",
        SECRET_SCHEMA_NONE,
        {
                {"service", SECRET_SCHEMA_ATTRIBUTE_STRING},
                {"account", SECRET_SCHEMA_ATTRIBUTE_STRING},
                {"group", SECRET_SCHEMA_ATTRIBUTE_STRING},
                {nullptr, SECRET_SCHEMA_ATTRIBUTE_STRING},
        },
};

// A unique_ptr deleter with the release function in its type, so no function pointer is stored.
// unique_ptr does not call it on null, so an unset error or secret needs no check.
template<auto release> struct GLibRelease
{
    template<typename T> void operator()(T *object) const { release(object); }
};

using ErrorPointer = std::unique_ptr<GError, GLibRelease<g_error_free>>;
using AttributesPointer = std::unique_ptr<GHashTable, GLibRelease<g_hash_table_unref>>;
using SecretPointer = std::unique_ptr<SecretValue, GLibRelease<secret_value_unref>>;

AttributesPointer attributesOf(const KeychainItem &item)
{
    const QByteArray service = item.service.toUtf8();
    const QByteArray account = item.account.toUtf8();
    // No group is stored as an empty one. Leaving the attribute out would let a lookup also match
    // the same service and account in some group.
    const QByteArray group = item.accessGroup.value_or(QString()).toUtf8();
    return AttributesPointer(secret_attributes_build(&itemSchema, "service", service.constData(),
                                                     "account", account.constData(), "group",
                                                     group.constData(), nullptr));
}

QByteArray labelOf(const KeychainItem &item)
{
    // For people looking through their keyring; lookups go by the attributes instead.
    return (u"Pelfin: "_s + item.service + u' ' + item.account).toUtf8();
}

// Only the application's own items are cached; none for items of an access group.
std::optional<std::pair<QString, QString>> cacheKeyOf(const KeychainItem &item)
{
    if (!item.accessGroup.value_or(QString()).isEmpty())
        return std::nullopt;
    return std::pair(item.service, item.account);
}

QString messageOf(const ErrorPointer &error)
{
    return QString::fromUtf8(error->message);
}

// Names the item, never its value.
void warnOfFailure(const char *operation, const KeychainItem &item, const ErrorPointer &error)
{
    qCWarning(lcKeychain) << operation << "the keychain item" << item.service << item.account
                          << "failed:" << messageOf(error);
}

} // namespace

KeychainReadResult SecretServiceKeychain::read(const KeychainItem &item)
{
    const std::lock_guard lock(m_mutex);
    const auto cacheKey = cacheKeyOf(item);
    // A hit does not ask the keyring, so a change another process made there stays unseen while
    // the entry lasts.
    if (cacheKey) {
        if (const auto cached = m_cache.find(*cacheKey); cached != m_cache.end())
            return KeychainReadResult::found(cached->second);
    }

    GError *rawError = nullptr;
    const SecretPointer secret(secret_password_lookupv_binary_sync(
            &itemSchema, attributesOf(item).get(), nullptr, &rawError));
    const ErrorPointer error(rawError);
    // A null secret alone does not tell a failure from an absent item, so the error is looked at
    // first. Neither answer is cached: the next read asks the keyring again.
    if (error) {
        warnOfFailure("Reading", item, error);
        return KeychainReadResult::failed(messageOf(error));
    }
    if (!secret)
        return KeychainReadResult::notFound();

    gsize length = 0;
    const gchar *bytes = secret_value_get(secret.get(), &length);
    // Copies the bytes, which belong to `secret`, by their length, so that zero bytes inside a
    // value survive.
    const QByteArray value(bytes, qsizetype(length));
    if (cacheKey)
        m_cache.insert_or_assign(*cacheKey, value);
    return KeychainReadResult::found(value);
}

bool SecretServiceKeychain::write(const KeychainItem &item, const QByteArray &value)
{
    const std::lock_guard lock(m_mutex);
    const auto cacheKey = cacheKeyOf(item);
    // After a failed write the keyring may hold either value: only the keyring can tell.
    if (cacheKey)
        m_cache.erase(*cacheKey);

    const SecretPointer secret(
            secret_value_new(value.constData(), value.size(), "application/octet-stream"));
    GError *rawError = nullptr;
    // An item with the same attributes is replaced, not joined by a second one. The temporary
    // attributes and label last until the call returns.
    secret_password_storev_binary_sync(&itemSchema, attributesOf(item).get(),
                                       SECRET_COLLECTION_DEFAULT, labelOf(item).constData(),
                                       secret.get(), nullptr, &rawError);
    const ErrorPointer error(rawError);
    if (error) {
        warnOfFailure("Writing", item, error);
        return false;
    }
    if (cacheKey)
        m_cache.insert_or_assign(*cacheKey, value);
    return true;
}

bool SecretServiceKeychain::remove(const KeychainItem &item)
{
    const std::lock_guard lock(m_mutex);
    // Dropped first, so that whatever the removal comes to, the next read asks the keyring.
    if (const auto cacheKey = cacheKeyOf(item))
        m_cache.erase(*cacheKey);

    const AttributesPointer attributes = attributesOf(item);
    GError *rawError = nullptr;
    // False without an error is either nothing to remove or an item the keyring would not delete
    // (a locked collection answers so): only a search tells which.
    secret_password_clearv_sync(&itemSchema, attributes.get(), nullptr, &rawError);
    if (const ErrorPointer error(rawError); error) {
        warnOfFailure("Removing", item, error);
        return false;
    }
    // Every item that matches, locked or not, without unlocking one or loading its secret.
    rawError = nullptr;
    GList *const left = secret_password_searchv_sync(&itemSchema, attributes.get(),
                                                     SECRET_SEARCH_ALL, nullptr, &rawError);
    const ErrorPointer error(rawError);
    // True also when there was nothing to remove. An item that stayed in a locked collection is in
    // the list and gives false, and so does a failed search, which proves nothing.
    const bool gone = !error && !left;
    g_list_free_full(left, g_object_unref);
    if (error)
        warnOfFailure("Checking the removal of", item, error);
    else if (!gone)
        qCWarning(lcKeychain) << "The keychain item" << item.service << item.account
                              << "is still there after its removal; its collection may be locked";
    return gone;
}
