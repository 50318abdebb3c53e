/*
 * Reads and writes one user's passkey offer history as three separate preferences. The key
 * functions build the names for readers and writers alike, so both reach the same entries.
 */
#include "Services/PasskeyPromptHistoryStore.h"

#include "Platform/UserDefaults.h"
#include "Services/DatePreference.h"

using namespace Qt::StringLiterals;

namespace {

QString key(const QString &userID, QStringView field)
{
    return u"passkeyPrompt."_s + userID + u'.' + field;
}

QString asksKey(const QString &userID)
{
    return key(userID, u"asks");
}

QString lastAskedKey(const QString &userID)
{
    return key(userID, u"lastAsked");
}

QString deviceHasPasskeyKey(const QString &userID)
{
    return key(userID, u"deviceHasPasskey");
}

} // namespace

PasskeyPromptHistoryStore::PasskeyPromptHistoryStore(UserDefaults *defaults)
    : m_defaults(defaults)
{ }

PasskeyPromptHistoryStore::PasskeyPromptHistoryStore()
    : PasskeyPromptHistoryStore(UserDefaults::standard())
{ }

PasskeyPromptHistory PasskeyPromptHistoryStore::history(const QString &userID) const
{
    // The order follows the fields of PasskeyPromptHistory, which is filled by position.
    return {m_defaults->integer(asksKey(userID)).value_or(0),
            storedDatePreference(*m_defaults, lastAskedKey(userID)),
            m_defaults->boolValue(deviceHasPasskeyKey(userID)).value_or(false)};
}

void PasskeyPromptHistoryStore::recordAsk(const QString &userID, const QDateTime &when) const
{
    // The count is read back and raised by one, so a missing count becomes 1.
    m_defaults->set(asksKey(userID), history(userID).asks + 1);
    m_defaults->set(lastAskedKey(userID), when);
}

void PasskeyPromptHistoryStore::recordDevicePasskey(const QString &userID) const
{
    m_defaults->set(deviceHasPasskeyKey(userID), true);
}

void PasskeyPromptHistoryStore::forgetDevicePasskey(const QString &userID) const
{
    // Removing is enough, since history() reads a missing key as false; the ask count and date
    // stay.
    m_defaults->remove(deviceHasPasskeyKey(userID));
}
