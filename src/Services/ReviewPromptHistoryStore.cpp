#include "Services/ReviewPromptHistoryStore.h"

#include "Platform/Logging.h"
#include "Platform/UserDefaults.h"

using namespace Qt::StringLiterals;

namespace {

const QString firstSeenKey = u"reviewPrompt.firstSeen"_s;
const QString lastShownKey = u"reviewPrompt.lastShown"_s;
const QString lastDeclinedKey = u"reviewPrompt.lastDeclined"_s;

std::optional<QDateTime> storedDate(const UserDefaults &defaults, const QString &key)
{
    std::optional<QDateTime> date = defaults.date(key);
    if (!date && defaults.contains(key))
        qCWarning(lcPreferences) << key << "holds a value that is not a date; it counts as absent";
    return date;
}

} // namespace

ReviewPromptHistoryStore::ReviewPromptHistoryStore(UserDefaults *defaults)
    : m_defaults(defaults)
{ }

ReviewPromptHistoryStore::ReviewPromptHistoryStore()
    : ReviewPromptHistoryStore(UserDefaults::standard())
{ }

ReviewPromptHistory ReviewPromptHistoryStore::load(const QDateTime &now) const
{
    std::optional<QDateTime> firstSeen = storedDate(*m_defaults, firstSeenKey);
    if (!firstSeen) {
        m_defaults->set(firstSeenKey, now);
        firstSeen = now;
    }
    return {*firstSeen, storedDate(*m_defaults, lastShownKey),
            storedDate(*m_defaults, lastDeclinedKey)};
}

void ReviewPromptHistoryStore::recordShown(const QDateTime &when) const
{
    m_defaults->set(lastShownKey, when);
}

void ReviewPromptHistoryStore::recordDeclined(const QDateTime &when) const
{
    m_defaults->set(lastDeclinedKey, when);
}
