/*
 * Compares the service's key with each known one in turn, ignoring case, and returns the localized
 * word of the first match.
 */
#include "Models/AccountTypeWord.h"

#include "Shared/AppLanguage.h"

using namespace Qt::StringLiterals;

namespace {

// The whole key must match: "CREDIT_CARD" is found, while "credit card" with a space is not and
// ends as "Account".
bool is(QStringView type, QLatin1StringView known)
{
    return type.compare(known, Qt::CaseInsensitive) == 0;
}

} // namespace

QString accountTypeWord(QStringView type)
{
    // "Transaction" names a kind of account here, which Spanish words otherwise than a movement
    // of money.
    if (is(type, "transaction"_L1))
        return AppLanguage::localized("Transaction", "account type");
    if (is(type, "savings"_L1))
        return AppLanguage::localized("Savings");
    if (is(type, "credit_card"_L1))
        return AppLanguage::localized("Credit Card");
    if (is(type, "loan"_L1))
        return AppLanguage::localized("Loan");
    if (is(type, "mortgage"_L1))
        return AppLanguage::localized("Mortgage");
    if (is(type, "term_deposit"_L1))
        return AppLanguage::localized("Term Deposit");
    if (is(type, "investment"_L1))
        return AppLanguage::localized("Investment");
    if (is(type, "offset"_L1))
        return AppLanguage::localized("Offset");
    // An empty type ends here too.
    return AppLanguage::localized("Account");
}
