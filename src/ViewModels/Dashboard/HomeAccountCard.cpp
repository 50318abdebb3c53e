/*
 * Reads a bank account once into the plain values its card shows, and names those values as list
 * roles. An unreadable balance becomes 0, so hasBalance and hasOriginal, not the numbers, tell a
 * missing amount from a real zero.
 */
#include "ViewModels/Dashboard/HomeAccountCard.h"

#include "Models/AccountTypeWord.h"
#include "Shared/WireMoney.h"

using namespace Qt::StringLiterals;

HomeAccountCard HomeAccountCard::from(const BankAccount &account)
{
    HomeAccountCard card;
    card.id = account.id;
    card.hasInstitution = account.institutionName.has_value();
    card.institution = account.institutionName.value_or(QString());
    card.accountName = account.accountName;
    // A number shorter than four characters is kept whole: "12345678" gives "••• 5678" and "42"
    // gives "••• 42".
    if (account.maskedNumber && !account.maskedNumber->isEmpty())
        card.maskedTail = u"••• "_s + account.maskedNumber->right(4);
    card.typeLabel = accountTypeWord(account.accountType);
    const auto balance = WireMoney::readAsDouble(account.balance);
    const auto original = WireMoney::readAsDouble(account.originalBalance);
    card.hasBalance = balance.has_value();
    card.balance = balance.value_or(0);
    // A converted balance that reads decides alone, even at 0. Without one, an original of -15
    // makes the card negative; with neither, the fallback 0 leaves it false.
    card.isNegative = balance ? *balance < 0 : original.value_or(0) < 0;
    card.hasOriginal = original.has_value() && account.originalCurrency.has_value();
    card.originalBalance = original.value_or(0);
    card.originalCurrency = account.originalCurrency.value_or(QString());
    card.account = QVariant::fromValue(account);
    return card;
}

std::array<ListRole<HomeAccountCard>, 13> HomeAccountCard::roles()
{
    // The 13 is part of the return type: a role added here does not compile until the number is
    // raised here and in the header.
    return {listRole<&HomeAccountCard::id>("id"),
            listRole<&HomeAccountCard::institution>("institution"),
            listRole<&HomeAccountCard::hasInstitution>("hasInstitution"),
            listRole<&HomeAccountCard::accountName>("accountName"),
            listRole<&HomeAccountCard::maskedTail>("maskedTail"),
            listRole<&HomeAccountCard::typeLabel>("typeLabel"),
            listRole<&HomeAccountCard::hasBalance>("hasBalance"),
            listRole<&HomeAccountCard::balance>("balance"),
            listRole<&HomeAccountCard::isNegative>("isNegative"),
            listRole<&HomeAccountCard::hasOriginal>("hasOriginal"),
            listRole<&HomeAccountCard::originalBalance>("originalBalance"),
            listRole<&HomeAccountCard::originalCurrency>("originalCurrency"),
            listRole<&HomeAccountCard::account>("account")};
}
