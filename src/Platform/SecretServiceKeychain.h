// The desktop's keychain: items in the default collection of the Secret Service (such as GNOME
// Keyring), reached through libsecret.
//
// Items carry the schema "app.pelfin.Pelfin.Keychain" with the text attributes "service",
// "account" and "group" (empty for items without an access group), so the application and the
// widget host find the same items. The label is "Pelfin: <service> <account>".
//
// There is no fallback: without a session bus, a Secret Service or an unlocked collection, reads
// fail and writes fail, and callers keep their secrets in memory only. A removal succeeds only when
// a search of the keyring finds the item gone, so an item of a locked collection, which the keyring
// does not delete, is never taken for removed.
//
// Values read or written are kept in memory so that the HTTP layer's token reads do not cross
// D-Bus every time. Items of an access group are never kept: another process may change them.
#pragma once

#include "Platform/Keychain.h"

#include <QByteArray>
#include <QString>

#include <map>
#include <mutex>
#include <utility>

class SecretServiceKeychain final : public Keychain
{
public:
    SecretServiceKeychain() = default;

    [[nodiscard]] KeychainReadResult read(const KeychainItem &item) override;
    [[nodiscard]] bool write(const KeychainItem &item, const QByteArray &value) override;
    [[nodiscard]] bool remove(const KeychainItem &item) override;

private:
    using CacheKey = std::pair<QString, QString>;

    // Held across each libsecret call as well, so that the cache follows the order in which the
    // keyring saw the calls.
    std::mutex m_mutex;
    std::map<CacheKey, QByteArray> m_cache;
};
