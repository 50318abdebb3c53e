/*
 * Picks the sentence for a handoff's outcome and looks up its translation on each call.
 */
#include "Models/HandoffNotice.h"

#include "Shared/AppLanguage.h"

QString HandoffNotice::message() const
{
    // Without a default case the compiler can warn when a new value has no message.
    switch (m_value) {
    case added:
        return AppLanguage::localized("We added the charges from your assistant to Recurring. Take "
                                      "a look and confirm the ones that are right.");
    case alreadyThere:
        return AppLanguage::localized("The charges from your assistant were already in Recurring.");
    case differentCurrency:
        return AppLanguage::localized("The charges from your assistant are in a different "
                                      "currency from your account, so we did not add them.");
    }
    // A value that gets here is undefined behaviour, so every enumerator needs a case that
    // returns.
    Q_UNREACHABLE();
}
