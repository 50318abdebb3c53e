/*
 * Reads the service's text figures into decimals once, in fromFigures, and builds the wording from
 * those alone. summary gathers a phrase for each amount that is not zero, joins them with
 * joinedList, and adds a tail saying what is left or missing for the window that windowPhrase
 * words. No state is kept between calls.
 */
#include "ViewModels/Insights/SafeToSpendCopy.h"

#include "Shared/AppLanguage.h"
#include "Shared/CurrencyFormatting.h"
#include "Shared/WireMoney.h"

using namespace Qt::StringLiterals;

namespace SafeToSpendCopy {

namespace {

Decimal amountOf(const QString &text)
{
    return WireMoney::readCountingUnreadableAsZero(text);
}

// The double is made only here, for display; sums and comparisons stay in Decimal.
QString money(Decimal amount, const QString &displayCurrency,
              const std::optional<QString> &currency = std::nullopt)
{
    return CurrencyFormatting::formatCurrency(amount.toDouble(), displayCurrency, currency);
}

} // namespace

Amounts Amounts::fromFigures(const SafeToSpend::Figures &figures)
{
    // A figure before its floor of -35.50 gives a shortfall of 35.50; zero or more gives none.
    // summary chooses its tail by whether a shortfall is present, not by safeToSpend.
    const Decimal beforeFloor = amountOf(figures.safeToSpendBeforeFloor);
    return {amountOf(figures.billsTotal),
            amountOf(figures.savingsAndInvestmentsTotal),
            amountOf(figures.repaymentsTotal),
            amountOf(figures.budgetCommitment),
            amountOf(figures.buffer),
            figures.bufferCurrency.isEmpty() ? std::nullopt : std::optional(figures.bufferCurrency),
            amountOf(figures.safeToSpend),
            beforeFloor.isNegative() ? std::optional(-beforeFloor) : std::nullopt,
            figures.windowLabel,
            figures.daysInWindow};
}

QString summary(const Amounts &amounts, const QString &displayCurrency)
{
    const auto shown = [&](Decimal amount) {
        return money(amount, displayCurrency);
    };
    // The order of these checks is the order in which the sentence names the amounts.
    QStringList parts;
    if (!amounts.bills.isZero())
        parts.append(AppLanguage::localized("%1 in bills").arg(shown(amounts.bills)));
    if (!amounts.savings.isZero())
        parts.append(AppLanguage::localized("%1 for savings and investments")
                             .arg(shown(amounts.savings)));
    if (!amounts.repayments.isZero())
        parts.append(AppLanguage::localized("%1 in repayments").arg(shown(amounts.repayments)));
    if (!amounts.budgets.isZero())
        parts.append(AppLanguage::localized("%1 of budgeted spending").arg(shown(amounts.budgets)));
    if (!amounts.buffer.isZero())
        parts.append(AppLanguage::localized("your %1 buffer")
                             .arg(money(amounts.buffer, displayCurrency,
                                        amounts.bufferCurrency.value_or(displayCurrency))));

    const QString window = windowPhrase(amounts.windowLabel, amounts.days);
    // Both values go to one arg() call, which fills the places in a single pass, so a percent sign
    // inside an amount or phrase is never taken for a place.
    const QString tail = amounts.shortfall
            ? AppLanguage::localized("you are short by %1 %2")
                      .arg(shown(*amounts.shortfall), window)
            : AppLanguage::localized("%1 is left %2").arg(shown(amounts.safeToSpend), window);
    // With nothing set aside the tail is the whole sentence, so "you are short by" becomes "You
    // are short by" and gains its full stop; a tail that opens with a currency sign keeps its
    // first character.
    if (!parts.isEmpty())
        return AppLanguage::localized("After %1, %2.").arg(joinedList(parts), tail);
    return tail.left(1).toUpper() + tail.mid(1) + u'.';
}

QString windowPhrase(const std::optional<QString> &label, int days)
{
    if (!label)
        return AppLanguage::localizedPlural("for the %n days until income", days);
    if (*label == u"today"_s)
        return AppLanguage::localized("for today");
    if (*label == u"until payday"_s)
        return AppLanguage::localizedPlural("for the %n days until payday", days);
    return AppLanguage::localized("for the %1").arg(*label);
}

QString joinedList(const QStringList &phrases)
{
    // value(0) gives an empty string for an empty list, where first() and last() need an element.
    if (phrases.size() < 2)
        return phrases.value(0);
    // For a, b and c the head is "a, b"; for two phrases it is the first alone, with no comma.
    const QString head = phrases.first(phrases.size() - 1).join(u", "_s);
    return AppLanguage::localized("%1 and %2").arg(head, phrases.last());
}

QString daysText(int days)
{
    return AppLanguage::localizedPlural("%n days", days);
}

} // namespace SafeToSpendCopy
