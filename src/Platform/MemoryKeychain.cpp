/*
 * Keeps values in a map guarded by one mutex. Each operation takes the lock and, while holding it,
 * checks the failing flag before it touches the map, so a switch made on another thread falls
 * between operations, not inside one.
 */
#include "Platform/MemoryKeychain.h"

using namespace Qt::StringLiterals;

namespace {

// An item without an access group gets the same key as one whose group is empty, so the two share
// an entry.
std::tuple<QString, QString, QString> keyOf(const KeychainItem &item)
{
    return {item.service, item.account, item.accessGroup.value_or(QString())};
}

} // namespace

KeychainReadResult MemoryKeychain::read(const KeychainItem &item)
{
    const std::lock_guard lock(m_mutex);
    if (m_failing)
        return KeychainReadResult::failed(u"The in-memory keychain is set to fail."_s);
    const auto found = m_items.find(keyOf(item));
    if (found == m_items.end())
        return KeychainReadResult::notFound();
    return KeychainReadResult::found(found->second);
}

bool MemoryKeychain::write(const KeychainItem &item, const QByteArray &value)
{
    const std::lock_guard lock(m_mutex);
    if (m_failing)
        return false;
    m_items.insert_or_assign(keyOf(item), value);
    return true;
}

bool MemoryKeychain::remove(const KeychainItem &item)
{
    const std::lock_guard lock(m_mutex);
    if (m_failing)
        return false;
    // Removing an absent item also gives true.
    m_items.erase(keyOf(item));
    return true;
}

void MemoryKeychain::setFailing(bool failing)
{
    const std::lock_guard lock(m_mutex);
    m_failing = failing;
}
