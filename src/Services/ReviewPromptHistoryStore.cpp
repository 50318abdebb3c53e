/*
 * Reads and writes the prompt's dates in the preferences, starting the first-seen clock on the
 * first load.
 */
#include "Services/ReviewPromptHistoryStore.h"

#include "Platform/UserDefaults.h"
#include "Services/DatePreference.h"

using namespace Qt::StringLiterals;

namespace {

const QString firstSeenKey = u"reviewPrompt.firstSeen"_s;
const QString lastShownKey = u"reviewPrompt.lastShown"_s;
const QString lastDeclinedKey = u"reviewPrompt.lastDeclined"_s;

} // namespace

ReviewPromptHistoryStore::ReviewPromptHistoryStore(UserDefaults *defaults)
    : m_defaults(defaults)
{ }

ReviewPromptHistoryStore::ReviewPromptHistoryStore()
    : ReviewPromptHistoryStore(UserDefaults::standard())
{ }

ReviewPromptHistory ReviewPromptHistoryStore::load(const QDateTime &now) const
{
    std::optional<QDateTime> firstSeen = storedDatePreference(*m_defaults, firstSeenKey);
    if (!firstSeen) {
        // Stored at once, though load() reads as a mere query: later loads then return this same
        // date, and the waiting time counts from it instead of starting anew.
        m_defaults->set(firstSeenKey, now);
        firstSeen = now;
    }
    // Filled by position, so the order must follow the fields of ReviewPromptHistory.
    return {*firstSeen, storedDatePreference(*m_defaults, lastShownKey),
            storedDatePreference(*m_defaults, lastDeclinedKey)};
}

void ReviewPromptHistoryStore::recordShown(const QDateTime &when) const
{
    m_defaults->set(lastShownKey, when);
}

void ReviewPromptHistoryStore::recordDeclined(const QDateTime &when) const
{
    m_defaults->set(lastDeclinedKey, when);
}
