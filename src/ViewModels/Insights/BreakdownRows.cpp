/*
 * Converts the service's accounts, scheduled amounts, bills and budget lines into flat rows of
 * finished texts. Each from() formats money through BreakdownMoney or BreakdownLines and builds
 * the spoken label from the same values as the drawn texts, while roles() tells the list model
 * which field answers to which name. The included, counted, pending and expanded flags are decided
 * by the caller and copied in unchanged. Budget rows reuse the bill row and carry their bills as
 * nested maps.
 */
#include "ViewModels/Insights/BreakdownRows.h"

#include "Models/BankAccount.h"
#include "Models/ServerDate.h"
#include "Platform/Decimal.h"
#include "Shared/AppLanguage.h"
#include "Shared/CurrencyFormatting.h"
#include "Shared/WireMoney.h"
#include "ViewModels/Insights/BreakdownLines.h"
#include "ViewModels/SharedBudgets/SharedBudgetTexts.h"

using namespace Qt::StringLiterals;

QString BreakdownMoney::text(const QString &amount) const
{
    return text(amount, currency);
}

QString BreakdownMoney::text(const QString &amount, const QString &code) const
{
    // The display currency goes before the amount's own code here. Both are strings, so swapping
    // them would still compile.
    return CurrencyFormatting::formatCurrency(WireMoney::readCountingUnreadableAsZero(amount),
                                              displayCurrency, code);
}

BreakdownAccountRow BreakdownAccountRow::from(const SafeToSpendBreakdown::Account &account,
                                              const BreakdownMoney &money, bool included,
                                              bool pending)
{
    // The note is settled in order: an original amount with its currency wins, even when the
    // converted amount is missing; the no-rate text appears only without that pair; a converted
    // amount with no such pair leaves the note empty.
    QString note;
    if (account.originalAmount && account.originalCurrency)
        note = money.text(*account.originalAmount, *account.originalCurrency);
    else if (!account.amount)
        note = BankAccount::noExchangeRateText();
    // Filled by position, so the values must follow the order in which the struct declares its
    // fields; neighbouring strings would otherwise trade places without a compile error.
    BreakdownAccountRow row {
            account.id,
            account.name,
            account.institution.trimmed().isEmpty() ? QString() : account.institution,
            account.amount ? money.text(*account.amount) : BankAccount::balanceUnavailableText(),
            note,
            included,
            pending,
            {}};
    // Empty parts are dropped before joining, so an account "Main" with no institution and no note
    // is spoken as "Main, " and its balance, with no doubled commas. Comparing with QString()
    // matches null and empty strings alike.
    QStringList parts {row.name, row.institution, row.amountText, row.note};
    parts.removeAll(QString());
    row.spokenLabel = parts.join(u", ");
    return row;
}

// Role names equal the field names except for the key, which is accountId here and itemId, billId
// and budgetId in the other rows.
std::array<ListRole<BreakdownAccountRow>, 8> BreakdownAccountRow::roles()
{
    return {listRole<&BreakdownAccountRow::id>("accountId"),
            listRole<&BreakdownAccountRow::name>("name"),
            listRole<&BreakdownAccountRow::institution>("institution"),
            listRole<&BreakdownAccountRow::amountText>("amountText"),
            listRole<&BreakdownAccountRow::note>("note"),
            listRole<&BreakdownAccountRow::included>("included"),
            listRole<&BreakdownAccountRow::pending>("pending"),
            listRole<&BreakdownAccountRow::spokenLabel>("spokenLabel")};
}

BreakdownScheduledRow BreakdownScheduledRow::from(const SafeToSpendBreakdown::ScheduledAmount &item,
                                                  const BreakdownMoney &money)
{
    const QString date = formatServerDate(item.date);
    const QString amount = money.text(item.amount);
    // One arg() call with three strings substitutes them in a single pass, so a label that itself
    // contains "%2" stays intact; chained calls would replace it.
    return {item.id, item.label, date, amount,
            AppLanguage::localized("%1, %2, %3").arg(item.label, date, amount)};
}

std::array<ListRole<BreakdownScheduledRow>, 5> BreakdownScheduledRow::roles()
{
    return {listRole<&BreakdownScheduledRow::id>("itemId"),
            listRole<&BreakdownScheduledRow::label>("label"),
            listRole<&BreakdownScheduledRow::dateText>("dateText"),
            listRole<&BreakdownScheduledRow::amountText>("amountText"),
            listRole<&BreakdownScheduledRow::spokenLabel>("spokenLabel")};
}

BreakdownBillRow BreakdownBillRow::from(const SafeToSpendBreakdown::Bill &bill,
                                        const BreakdownMoney &money, bool counted, bool pending)
{
    BreakdownBillRow row {bill.id,
                          bill.merchantName,
                          BreakdownLines::dueText(bill.dueDates),
                          money.text(bill.total),
                          {},
                          counted,
                          pending,
                          {}};
    if (bill.originalAmount && bill.originalCurrency)
        row.originalText = money.text(*bill.originalAmount, *bill.originalCurrency);
    // Put together from the row's finished texts, so the total is spoken exactly as drawn. The
    // amount in the bill's own currency is not part of it.
    row.spokenLabel = AppLanguage::localized("%1, %2, %3")
                              .arg(row.merchantName, row.totalText, row.dueText);
    return row;
}

std::array<ListRole<BreakdownBillRow>, 8> BreakdownBillRow::roles()
{
    return {listRole<&BreakdownBillRow::id>("billId"),
            listRole<&BreakdownBillRow::merchantName>("merchantName"),
            listRole<&BreakdownBillRow::dueText>("dueText"),
            listRole<&BreakdownBillRow::totalText>("totalText"),
            listRole<&BreakdownBillRow::originalText>("originalText"),
            listRole<&BreakdownBillRow::counted>("counted"),
            listRole<&BreakdownBillRow::pending>("pending"),
            listRole<&BreakdownBillRow::spokenLabel>("spokenLabel")};
}

BreakdownBudgetRow BreakdownBudgetRow::from(const SafeToSpendBreakdown::BudgetLine &line,
                                            const BreakdownMoney &money, bool expanded)
{
    const bool isShared = line.sharedBudgetId.has_value();
    const QString displayName = line.categoryName();
    const QString sharedName = line.sharedBudgetName.value_or(QString());
    QString title = displayName;
    // In English, a shared budget named "Home" in the category "Groceries" gets a title starting
    // with "Home"; with a blank name it starts with "Groceries". The note in brackets is given the
    // name as it came, blank or not, along with the category.
    if (isShared) {
        title = AppLanguage::localized("%1 (%2)").arg(
                sharedName.trimmed().isEmpty() ? displayName : sharedName,
                sharedBudgetShareNote(sharedName, displayName));
    }
    // The fixed -1 marks the line as money taken away: a committed "40" gets "- " in front, a zero
    // gets no sign.
    const QString amountText
            = BreakdownLines::amountText(line.committed, -1, money.currency, money.displayCurrency);
    QVariantList bills;
    for (const SafeToSpendBreakdown::Bill &bill : line.bills) {
        // Bills inside a budget are built as counted and not pending, and these two fixed flags
        // are left out of the map. The keys repeat the names in BreakdownBillRow::roles(), so a
        // renamed role has to be renamed here too.
        const BreakdownBillRow row = BreakdownBillRow::from(bill, money, true, false);
        bills.append(QVariantMap {{u"billId"_s, row.id},
                                  {u"merchantName"_s, row.merchantName},
                                  {u"dueText"_s, row.dueText},
                                  {u"totalText"_s, row.totalText},
                                  {u"originalText"_s, row.originalText},
                                  {u"spokenLabel"_s, row.spokenLabel}});
    }
    // The details and bills are filled in whether or not the row is expanded; the flag only
    // travels along. openLabel names the category even for a shared budget, whose title may show
    // another name.
    return {line.budgetId,
            title,
            amountText,
            AppLanguage::localized("%1, %2").arg(
                    title,
                    BreakdownLines::spokenAmount(line.committed, -1, money.currency,
                                                 money.displayCurrency)),
            expanded,
            money.text(line.remainingInPeriod),
            money.text(line.prorated),
            line.bills.isEmpty() ? QString() : money.text(line.billsDue),
            isShared,
            bills,
            AppLanguage::localized("Open the %1 budget").arg(displayName)};
}

std::array<ListRole<BreakdownBudgetRow>, 11> BreakdownBudgetRow::roles()
{
    return {listRole<&BreakdownBudgetRow::id>("budgetId"),
            listRole<&BreakdownBudgetRow::title>("title"),
            listRole<&BreakdownBudgetRow::amountText>("amountText"),
            listRole<&BreakdownBudgetRow::spokenAmount>("spokenAmount"),
            listRole<&BreakdownBudgetRow::expanded>("expanded"),
            listRole<&BreakdownBudgetRow::remainingText>("remainingText"),
            listRole<&BreakdownBudgetRow::proratedText>("proratedText"),
            listRole<&BreakdownBudgetRow::billsDueText>("billsDueText"),
            listRole<&BreakdownBudgetRow::isShared>("isShared"),
            listRole<&BreakdownBudgetRow::bills>("bills"),
            listRole<&BreakdownBudgetRow::openLabel>("openLabel")};
}
