/*
 * Turns an entry into the map of ready texts and values that a widget's QML shows. The public
 * functions for the three widgets each hand state a function for the filled case; state calls it
 * only when the entry holds a summary and otherwise builds a message map. The content functions
 * choose how much to show for the family, and turn to a message themselves when there is nothing
 * to list or no daily figure. Two moments are in play: bills are dated from the entry's date,
 * while the age of the data is told against the drawing's now.
 */
#include "Widgets/WidgetFaces.h"

#include "Platform/SymbolTable.h"
#include "Shared/AppLanguage.h"
#include "Shared/CurrencyFormatting.h"
#include "Shared/DateLabels.h"
#include "Shared/WireMoney.h"
#include "Widgets/DatedBill.h"
#include "Widgets/WidgetLinks.h"
#include "Widgets/WidgetTexts.h"

#include <QVariantList>

#include <cmath>
#include <optional>

using namespace Qt::StringLiterals;

namespace {

// Empty for a symbol the table does not know, so the message is still built, only without its
// glyph.
QString glyphOf(const QString &symbol)
{
    const auto codePoint = SymbolTable::codePoint(symbol);
    return codePoint ? QString(QChar(*codePoint)) : QString();
}

// The amount in the summary's currency; the mask when amounts are hidden or the text does not
// read as a number, as for a bill, so that an amount that could not be read never shows as 0.
QString budgetAmountText(const std::optional<double> &amount, const QString &currency,
                         bool showsAmounts)
{
    return showsAmounts && amount ? WidgetTexts::formatWidgetAmount(*amount, currency) : widgetMask;
}

// How many rows a size shows. The small size leaves the switch and gets 1, as does a value outside
// the enumeration, so the count is at least 1 with the figures the callers pass.
int shownCount(WidgetFamily family, int medium, int large)
{
    switch (family) {
    case WidgetFamily::systemMedium:
        return medium;
    case WidgetFamily::systemLarge:
        return large;
    case WidgetFamily::systemSmall:
        break;
    }
    return 1;
}

// The large size has the room for a detail line under each row, which the smaller sizes leave
// out: a large widget is more than a medium one's list with space below it.
bool showsDetails(WidgetFamily family)
{
    return family == WidgetFamily::systemLarge;
}

// `datedFrom`, the day the bill is dated from, when the row also names its due day.
QVariantMap billFields(const DatedBill &dated, const QString &currency, bool showsAmounts,
                       std::optional<QDate> datedFrom = std::nullopt)
{
    QString dueLabel = DatedBill::dueLabel(dated.days);
    // The offset is in whole days from datedFrom: dated from 10 March with days at 3, the label is
    // for 13 March, and with days at -2 it is for 8 March. The same start day goes in as the
    // reference for the label.
    if (datedFrom) {
        dueLabel = u"%1 · %2"_s.arg(dueLabel,
                                    DateLabels::weekdayLabel(datedFrom->addDays(dated.days),
                                                             *datedFrom,
                                                             AppLanguage::currentLocale()));
    }
    // Names and amounts are masked here, so callers add the fields as they are. A bill due on the
    // day itself has days at 0 and is not overdue; one at -1 is.
    return {
            {u"id"_s, dated.bill.id},
            {u"merchant"_s, showsAmounts ? dated.bill.merchantName : widgetMask},
            {u"merchantLabel"_s, showsAmounts ? dated.bill.merchantName : hiddenBillNameLabel()},
            {u"amount"_s, billAmountText(dated.bill, currency, showsAmounts)},
            {u"amountLabel"_s, billAmountAccessibilityLabel(dated.bill, currency, showsAmounts)},
            {u"dueLabel"_s, dueLabel},
            {u"overdue"_s, dated.days < 0},
    };
}

// What the bills listed come to, summed exactly; the mask when amounts are hidden or any amount
// does not read as a number, so that a total is never short of a bill it lists.
QString billsTotalText(const QList<DatedBill> &bills, const QString &currency, bool showsAmounts)
{
    // The list must not be empty: the flag is tested inside the loop, so without a bill a zero
    // would be formatted even with amounts hidden. billsContent returns its message before it gets
    // here with an empty list.
    Decimal total;
    for (const DatedBill &dated : bills) {
        const std::optional<Decimal> amount = dated.bill.decimalAmount();
        if (!showsAmounts || !amount)
            return widgetMask;
        total += *amount;
    }
    return CurrencyFormatting::formatDecimalCurrency(total, currency, AppLanguage::currentLocale(),
                                                     true);
}

// What the budgets have left together, worded as a row's figure is ("$60.00 left", "$12.50
// over"), summed exactly; the mask in place of the figure when amounts are hidden or one of them
// does not read, so that the total never leaves a budget out.
QString budgetsTotalText(const QList<WidgetBudget> &budgets, const QString &currency,
                         bool showsAmounts)
{
    // Amounts left and overspent offset each other: 72.50 and -12.50 come to "$60.00 left", while
    // 10.00 and -22.50 come to "$12.50 over". One unreadable amount turns readable off for good;
    // the loop still runs on, but the partial sum is then neither shown nor used for the wording.
    Decimal total;
    bool readable = true;
    for (const WidgetBudget &budget : budgets) {
        const std::optional<Decimal> remaining = WireMoney::read(budget.remaining);
        readable = readable && remaining.has_value();
        if (remaining)
            total += *remaining;
    }
    // The sign is dropped because the words "over" and "left" carry it. The sum becomes a double
    // only here, after the exact addition, because the widget's formatter is given a double for
    // the rows as well.
    const QString amount = showsAmounts && readable
            ? WidgetTexts::formatWidgetAmount(total.abs().toDouble(), currency)
            : widgetMask;
    // The sign of a partial sum could be wrong, so an unreadable amount always gives the "left"
    // wording around the mask. A total of exactly zero is "left" too.
    return readable && total.isNegative() ? AppLanguage::localized("%1 over").arg(amount)
                                          : AppLanguage::localized("%1 left").arg(amount);
}

// A limit that does not read as a number keeps the wording and puts the mask where the figure
// would stand.
QString limitText(const WidgetBudget &budget, const QString &currency, bool showsAmounts)
{
    return AppLanguage::localized("of %1").arg(
            budgetAmountText(WidgetTexts::readNumber(budget.limit), currency, showsAmounts));
}

// Builds the single next bill for the small size and a list for the others. The order is the one
// DatedBill::upcoming returns, and the small size takes its first bill.
QVariantMap billsContent(const WidgetSummary &summary, const QDateTime &updatedAt,
                         const PelfinEntry &entry, const WidgetDrawing &drawing)
{
    const QString caption = WidgetTexts::billsWidgetTitle();
    const QList<DatedBill> dated = DatedBill::upcoming(summary.bills, entry.date, drawing.zone);
    // QList::first must not be asked for more than the list holds, hence the smaller of the two
    // counts: two bills on a medium widget give min(2, 3) = 2 rows, eight on a large one give 5.
    const QList<DatedBill> shown
            = dated.first(std::min<qsizetype>(dated.size(), shownCount(drawing.family, 3, 5)));
    if (shown.isEmpty()) {
        return WidgetFaces::message(caption, WidgetTexts::noBillsMessage(), u"calendar"_s,
                                    WidgetLinks::bills());
    }
    const QString updatedNote = WidgetTexts::updatedNoteText(updatedAt, drawing.now);
    // The bill's fields lie at the top level of the map here, with no "rows" list around them.
    // Taking the front is allowed because the empty case has already returned.
    if (drawing.family == WidgetFamily::systemSmall) {
        QVariantMap face = billFields(shown.front(), summary.currency, entry.showsAmounts);
        face.insert({
                {u"layout"_s, u"nextBill"_s},
                {u"caption"_s, caption},
                {u"updatedNote"_s, updatedNote},
                {u"link"_s, WidgetLinks::bills()},
        });
        return face;
    }
    QVariantList rows;
    // The day is taken in the drawing's zone, the one the bills were dated with above, so that
    // label and count agree: 23:30 UTC on 10 March is already 11 March in Berlin. The medium size
    // passes none and keeps the short due label.
    const std::optional<QDate> datedFrom = showsDetails(drawing.family)
            ? std::optional(entry.date.toTimeZone(drawing.zone).date())
            : std::nullopt;
    for (const DatedBill &bill : shown)
        rows.append(billFields(bill, summary.currency, entry.showsAmounts, datedFrom));
    QVariantMap face {
            {u"layout"_s, u"billList"_s},      {u"caption"_s, caption},
            {u"updatedNote"_s, updatedNote},   {u"rows"_s, rows},
            {u"link"_s, WidgetLinks::bills()}, {u"detailed"_s, showsDetails(drawing.family)},
    };
    // The large size closes its list with what the bills come to, at the foot of the face, so
    // that a short list does not leave the face's lower half blank.
    if (showsDetails(drawing.family)) {
        // Only the bills shown are summed, so the total matches the rows above it even when the
        // summary holds more.
        const QString total = billsTotalText(shown, summary.currency, entry.showsAmounts);
        // The bills' total is either a figure or the bare mask, so plain equality is enough to
        // choose the label for hidden amounts.
        face.insert({
                {u"totalCaption"_s, AppLanguage::localized("Total")},
                {u"total"_s, total},
                {u"totalLabel"_s, total == widgetMask ? hiddenAmountLabel() : total},
        });
    }
    return face;
}

// Builds one budget for the small size and a list for the others, from the budgets the summary
// gives for the entry's selection and the row count.
QVariantMap budgetsContent(const WidgetSummary &summary, const QDateTime &updatedAt,
                           const PelfinEntry &entry, const WidgetDrawing &drawing)
{
    const QString title = WidgetTexts::budgetsWidgetTitle();
    const QList<WidgetBudget> shown
            = summary.budgetsFor(entry.selection, shownCount(drawing.family, 3, 6));
    if (shown.isEmpty()) {
        return WidgetFaces::message(title, WidgetTexts::noBudgetsMessage(), u"leaf.fill"_s,
                                    WidgetLinks::budgets());
    }
    const Palette &palette = Palette::forScheme(drawing.scheme);
    const QString updatedNote = WidgetTexts::updatedNoteText(updatedAt, drawing.now);
    // The whole small face links to its one budget, where the list face links to the budgets and
    // leaves the single budget to each row's own link.
    if (drawing.family == WidgetFamily::systemSmall) {
        const WidgetBudget &budget = shown.front();
        return {
                {u"layout"_s, u"singleBudget"_s},
                {u"name"_s, budget.displayName()},
                {u"statusLine"_s, budget.status.label(budget.daysLeft)},
                {u"tint"_s, QVariant::fromValue(budget.status.tint(drawing.scheme))},
                {u"remaining"_s,
                 WidgetFaces::remainingText(budget, summary.currency, entry.showsAmounts)},
                {u"fraction"_s, WidgetFaces::barFraction(budget.fraction)},
                {u"limit"_s, limitText(budget, summary.currency, entry.showsAmounts)},
                {u"updatedNote"_s, updatedNote},
                {u"link"_s, WidgetLinks::budget(budget.id)},
        };
    }
    QVariantList rows;
    for (const WidgetBudget &budget : shown) {
        // The figure's colour follows the budget's status, not the sign of the remaining amount.
        // Status line and limit are put in for the medium size too; "detailed" on the face is what
        // tells the two sizes apart.
        rows.append(QVariantMap {
                {u"id"_s, budget.id},
                {u"name"_s, budget.displayName()},
                {u"remaining"_s,
                 WidgetFaces::remainingText(budget, summary.currency, entry.showsAmounts)},
                {u"remainingColor"_s,
                 QVariant::fromValue(budget.status == BudgetStatus::over ? palette.systemRed
                                                                         : palette.text)},
                {u"fraction"_s, WidgetFaces::barFraction(budget.fraction)},
                {u"tint"_s, QVariant::fromValue(budget.status.tint(drawing.scheme))},
                {u"statusLine"_s, budget.status.label(budget.daysLeft)},
                {u"limit"_s, limitText(budget, summary.currency, entry.showsAmounts)},
                {u"link"_s, WidgetLinks::budget(budget.id)},
        });
    }
    QVariantMap face {
            {u"layout"_s, u"budgetList"_s},      {u"caption"_s, title},
            {u"updatedNote"_s, updatedNote},     {u"rows"_s, rows},
            {u"link"_s, WidgetLinks::budgets()}, {u"detailed"_s, showsDetails(drawing.family)},
    };
    // As the bills' list: the large size closes its list with what the budgets have left
    // together, at the foot of the face, so that a short list does not leave it half blank.
    if (showsDetails(drawing.family)) {
        const QString total = budgetsTotalText(shown, summary.currency, entry.showsAmounts);
        // Unlike the bills' total, the mask here sits inside a wording such as "%1 left", so the
        // text is searched for it; an equality test would miss it.
        face.insert({
                {u"totalCaption"_s, AppLanguage::localized("Total")},
                {u"total"_s, total},
                {u"totalLabel"_s, total.contains(widgetMask) ? hiddenAmountLabel() : total},
        });
    }
    return face;
}

// Builds the same map for each family, since the size is not consulted here.
QVariantMap safeToSpendContent(const WidgetSummary &summary, const QDateTime &updatedAt,
                               const PelfinEntry &entry, const WidgetDrawing &drawing)
{
    const QString title = WidgetTexts::safeToSpendWidgetTitle();
    const WidgetSafeToSpend &figures = summary.safeToSpend;
    // A missing figure and one that does not read as a number both end as none, so the test below
    // covers the two together.
    const std::optional<double> perDay
            = figures.perDay ? WidgetTexts::readNumber(*figures.perDay) : std::nullopt;
    // The optional is tested and not its number, so a daily amount of 0 is still shown as a
    // figure. This return also makes it valid to dereference perDay further down.
    if (!perDay || !figures.available) {
        return WidgetFaces::message(title, WidgetTexts::safeToSpendUnavailableMessage(),
                                    u"leaf.fill"_s, WidgetLinks::safeToSpend());
    }
    // An absent window label becomes an empty string, and "hasWindowLabel" tells the layout about
    // it without a look at the text.
    return {
            {u"layout"_s, u"figures"_s},
            {u"title"_s, title},
            {u"perDay"_s,
             entry.showsAmounts ? WidgetTexts::formatWidgetAmount(*perDay, summary.currency)
                                : widgetMask},
            {u"aDay"_s, AppLanguage::localized("a day")},
            {u"windowLabel"_s,
             figures.windowLabel ? WidgetTexts::windowLabelText(*figures.windowLabel) : QString()},
            {u"hasWindowLabel"_s, figures.windowLabel.has_value()},
            {u"updatedNote"_s, WidgetTexts::updatedNoteText(updatedAt, drawing.now)},
            {u"link"_s, WidgetLinks::safeToSpend()},
    };
}

} // namespace

namespace WidgetFaces {

// An empty link stands for a message that leads nowhere. The symbol goes in both by name and as
// its glyph.
QVariantMap message(const QString &title, const QString &text, const QString &symbol,
                    const QUrl &link)
{
    return {
            {u"layout"_s, u"message"_s}, {u"title"_s, title},           {u"message"_s, text},
            {u"symbol"_s, symbol},       {u"glyph"_s, glyphOf(symbol)}, {u"link"_s, link},
    };
}

QVariantMap state(const PelfinEntry &entry, const QString &title, const Filled &filled)
{
    // The type is settled at compile time because only the matching alternative has the members
    // each branch reads. The last branch takes whatever is not named above it, today Unavailable
    // alone: a new alternative would compile and show the unavailable message until it gets its
    // own branch.
    return std::visit(
            [&](const auto &content) -> QVariantMap {
                using Content = std::decay_t<decltype(content)>;
                if constexpr (std::is_same_v<Content, WidgetContent::Summary>)
                    return filled(content.summary, content.updatedAt);
                else if constexpr (std::is_same_v<Content, WidgetContent::UpdateRequired>)
                    // The service names the page; only a secure web page is worth a click.
                    return message(title, WidgetTexts::updateRequiredMessage(),
                                   u"arrow.down.app.fill"_s,
                                   content.url.scheme() == u"https"_s ? content.url : QUrl());
                else if constexpr (std::is_same_v<Content, WidgetContent::SignedOut>)
                    return message(title, WidgetTexts::signedOutMessage(), u"leaf.fill"_s, {});
                else if constexpr (std::is_same_v<Content, WidgetContent::NoBank>)
                    return message(title, WidgetTexts::noBankMessage(), u"building.columns.fill"_s,
                                   {});
                else
                    return message(title, WidgetTexts::unavailableMessage(), u"leaf.fill"_s, {});
            },
            entry.content.value);
}

// The function handed over holds references to the entry and the drawing. That is sound because
// state calls it before returning and does not keep it.
QVariantMap safeToSpend(const PelfinEntry &entry, const WidgetDrawing &drawing)
{
    return state(entry, WidgetTexts::safeToSpendWidgetTitle(),
                 [&](const WidgetSummary &summary, const QDateTime &updatedAt) {
                     return safeToSpendContent(summary, updatedAt, entry, drawing);
                 });
}

// The title given to state heads only its messages; budgetsContent asks for the title again for
// the filled face.
QVariantMap budgets(const PelfinEntry &entry, const WidgetDrawing &drawing)
{
    return state(entry, WidgetTexts::budgetsWidgetTitle(),
                 [&](const WidgetSummary &summary, const QDateTime &updatedAt) {
                     return budgetsContent(summary, updatedAt, entry, drawing);
                 });
}

// A summary without bills to list still goes through billsContent, whose message links to the
// bills, unlike those of state for a missing summary.
QVariantMap bills(const PelfinEntry &entry, const WidgetDrawing &drawing)
{
    return state(entry, WidgetTexts::billsWidgetTitle(),
                 [&](const WidgetSummary &summary, const QDateTime &updatedAt) {
                     return billsContent(summary, updatedAt, entry, drawing);
                 });
}

double barFraction(double fraction)
{
    // NaN needs its own test: it is not less than 0, and std::min would hand it back as it is.
    // With both tests, -0.2 gives 0, 0.4 stays 0.4 and 1.25 gives 1.
    if (std::isnan(fraction) || fraction < 0)
        return 0;
    return std::min(fraction, 1.0);
}

QString remainingText(const WidgetBudget &budget, const QString &currency, bool showsAmounts)
{
    // A remaining amount of -12.5 is formatted as 12.5 and worded "over"; 0 is worded "left". An
    // unreadable one has no sign to go by, so it is worded "left" around the mask.
    const std::optional<double> remaining = WidgetTexts::readNumber(budget.remaining);
    const QString amount = budgetAmountText(
            remaining ? std::optional(std::abs(*remaining)) : std::nullopt, currency, showsAmounts);
    return remaining && *remaining < 0 ? AppLanguage::localized("%1 over").arg(amount)
                                       : AppLanguage::localized("%1 left").arg(amount);
}

} // namespace WidgetFaces
