// The review prompt's history in the preferences: three dates under "reviewPrompt.firstSeen",
// "reviewPrompt.lastShown" and "reviewPrompt.lastDeclined". The keys belong to the computer, not
// to a user: they survive sign-out and a change of user, and nothing removes them.
#pragma once

#include "Services/ReviewPromptHistory.h"

#include <QDateTime>

class UserDefaults;

class ReviewPromptHistoryStore
{
public:
    // The defaults must outlive the store.
    explicit ReviewPromptHistoryStore(UserDefaults *defaults);
    // Over the standard defaults.
    ReviewPromptHistoryStore();

    // The stored dates. Only values stored as dates count: a key that is missing or holds any
    // other type reads as absent (logged when it holds something). An absent first-seen date
    // becomes `now`, which is written under its key.
    ReviewPromptHistory load(const QDateTime &now) const;

    void recordShown(const QDateTime &when) const;
    void recordDeclined(const QDateTime &when) const;

private:
    UserDefaults *m_defaults;
};
