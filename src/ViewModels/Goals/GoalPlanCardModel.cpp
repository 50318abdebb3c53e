/*
 * Turns a savings plan into what a card shows: a symbol, tone and colour picked from the status
 * text, and rows of already formatted figures. The static functions work from their arguments
 * alone, while the member getters feed them the held plan, the shared theme and the shared
 * currency store. setPlan() stores the plan with its currency, rebuilds the rows and then signals.
 * Rows are held as finished text, so a change of language or display currency rebuilds them,
 * whereas the colour is looked up on each read.
 */
#include "ViewModels/Goals/GoalPlanCardModel.h"

#include "Platform/WireDate.h"
#include "Services/CurrencyStore.h"
#include "Shared/AppLanguage.h"
#include "Shared/AppTranslator.h"
#include "Shared/CurrencyFormatting.h"
#include "Shared/DateLabels.h"
#include "Shared/Palette.h"
#include "Shared/WireMoney.h"
#include "ViewModels/Components/Theme.h"

using namespace Qt::StringLiterals;

namespace {

// Absent and unreadable amounts both come back as nullopt, which rows() and payPeriodText() pass
// on, so a bad figure costs its own row and is never shown as zero.
std::optional<QString> planAmountText(const std::optional<QString> &amount,
                                      const QString &displayCurrency,
                                      const std::optional<QString> &currency, const QLocale &locale)
{
    if (!amount)
        return std::nullopt;
    const std::optional<Decimal> value = WireMoney::read(*amount);
    if (!value)
        return std::nullopt;
    return CurrencyFormatting::formatCurrency(*value, displayCurrency, locale, currency);
}

} // namespace

// The label doubles as the row's id, so a change of language changes the ids along with the texts.
std::array<ListRole<GoalPlanRow>, 2> GoalPlanRow::roles()
{
    return {listRole<&GoalPlanRow::id>("label"), listRole<&GoalPlanRow::value>("figure")};
}

GoalPlanCardModel::GoalPlanCardModel(QObject *parent)
    : QObject(parent)
    , m_currencyStore(CurrencyStore::shared())
{
    // The rows are rebuilt before the signal goes out, so whoever reads the card on planChanged()
    // finds the new texts.
    const auto retell = [this] {
        rebuildRows();
        Q_EMIT planChanged();
    };
    connect(AppTranslator::shared().get(), &AppTranslator::languageRevisionChanged, this, retell);
    connect(m_currencyStore.get(), &CurrencyStore::displayCurrencyChanged, this, retell);
    // No row holds a colour and tint() asks the theme for its palette on each call, so a change of
    // appearance needs only the signal and no rebuild.
    connect(Theme::shared().get(), &Theme::appearanceChanged, this,
            &GoalPlanCardModel::planChanged);
}

GoalPlanCardModel::~GoalPlanCardModel() = default;

QString GoalPlanCardModel::statusSymbol(QStringView status)
{
    if (status == u"realistic")
        return u"checkmark.circle.fill"_s;
    if (status == u"reached")
        return u"flag.checkered"_s;
    if (status == u"tight")
        return u"exclamationmark.circle.fill"_s;
    if (status == u"not_realistic")
        return u"xmark.circle.fill"_s;
    // Reached by any other status, including the empty text that status() returns while there is
    // no plan.
    return u"calendar.badge.clock"_s;
}

GoalPlanCardModel::Tone GoalPlanCardModel::tone(QStringView status)
{
    // A reached goal shares its tone with a realistic one; only the symbol and label tell them
    // apart.
    if (status == u"realistic" || status == u"reached")
        return Tone::Good;
    if (status == u"tight")
        return Tone::Tight;
    if (status == u"not_realistic")
        return Tone::Bad;
    return Tone::Neutral;
}

QColor GoalPlanCardModel::tint(Tone tone, const Palette &palette)
{
    switch (tone) {
    case Tone::Good:
        return palette.brand;
    case Tone::Tight:
        return palette.warning;
    case Tone::Bad:
        return palette.danger;
    case Tone::Neutral:
        break;
    }
    // Neutral leaves the switch to end here, so an unknown status is drawn in the secondary text
    // colour.
    return palette.secondaryText;
}

std::optional<QString> GoalPlanCardModel::formatDate(const std::optional<QString> &day,
                                                     const QLocale &locale)
{
    if (!day)
        return std::nullopt;
    const auto date = WireDate::parseDate(QStringView(*day));
    if (!date)
        return std::nullopt;
    return DateLabels::mediumDateLabel(*date, locale);
}

std::optional<QString> GoalPlanCardModel::payPeriodText(const GoalPlanPayPeriod &pay,
                                                        const QString &displayCurrency,
                                                        const std::optional<QString> &currency,
                                                        const QLocale &locale)
{
    // The amount is read before the cycle is looked at, so either one failing gives no text. An
    // amount of 50 with the cycle "weekly" is formatted first and then put into "%1 a week"; the
    // same amount with an unknown cycle gives nullopt.
    const auto amount = planAmountText(pay.amount, displayCurrency, currency, locale);
    if (!amount)
        return std::nullopt;
    if (pay.cycle == u"weekly")
        return AppLanguage::localized("%1 a week").arg(*amount);
    if (pay.cycle == u"fortnightly")
        return AppLanguage::localized("%1 a fortnight").arg(*amount);
    if (pay.cycle == u"monthly")
        return AppLanguage::localized("%1 a month").arg(*amount);
    return std::nullopt;
}

QList<GoalPlanRow> GoalPlanCardModel::rows(const GoalPlan &plan, const QString &displayCurrency,
                                           const std::optional<QString> &currency,
                                           const QLocale &locale)
{
    QList<GoalPlanRow> rows;
    // Drops a row whose value is missing, so the calls below need no checks of their own and their
    // order alone fixes the order on the card. With a readable monthly amount, no weekly one and
    // no pay period, the required part adds just "Each month".
    const auto add = [&rows](QString label, const std::optional<QString> &value) {
        if (value)
            rows.append({std::move(label), *value});
    };
    if (plan.required) {
        const auto &required = *plan.required;
        add(AppLanguage::localized("Each month"),
            planAmountText(required.perMonth, displayCurrency, currency, locale));
        add(AppLanguage::localized("Each week"),
            planAmountText(required.perWeek, displayCurrency, currency, locale));
        if (required.perPayPeriod)
            add(AppLanguage::localized("Each pay"),
                payPeriodText(*required.perPayPeriod, displayCurrency, currency, locale));
    }
    add(AppLanguage::localized("Suggested date"), formatDate(plan.suggestedDate, locale));
    add(AppLanguage::localized("Earliest realistic date"),
        formatDate(plan.earliestRealisticDate, locale));
    add(AppLanguage::localized("Short each month"),
        planAmountText(plan.shortfallPerMonth, displayCurrency, currency, locale));
    return rows;
}

void GoalPlanCardModel::setPlan(const std::optional<GoalPlan> &plan,
                                const std::optional<QString> &currency)
{
    // Both parts are compared because the currency changes the row texts too: the same plan in
    // another currency must still rebuild. An equal pair causes no signal.
    if (m_plan == plan && m_currency == currency)
        return;
    // Both members are set before rebuildRows(), which reads them rather than taking arguments.
    m_plan = plan;
    m_currency = currency;
    rebuildRows();
    Q_EMIT planChanged();
}

QString GoalPlanCardModel::status() const
{
    return m_plan ? m_plan->status : QString();
}

QString GoalPlanCardModel::statusLabel() const
{
    return m_plan ? goalPlanStatusLabel(m_plan->status) : QString();
}

QString GoalPlanCardModel::statusSymbol() const
{
    return statusSymbol(status());
}

GoalPlanCardModel::Tone GoalPlanCardModel::tone() const
{
    return tone(status());
}

QColor GoalPlanCardModel::tint() const
{
    return tint(tone(), Theme::shared()->palette());
}

QString GoalPlanCardModel::message() const
{
    return m_plan ? m_plan->message : QString();
}

bool GoalPlanCardModel::needsAccount() const
{
    // False without a plan; the reason code must match exactly.
    return m_plan && m_plan->reasonCode == u"no_account";
}

void GoalPlanCardModel::rebuildRows()
{
    // Without a plan the list is emptied, so no figures of an earlier plan stay behind.
    m_rows.replace(m_plan ? rows(*m_plan, m_currencyStore->displayCurrency(), m_currency,
                                 AppLanguage::currentLocale())
                          : QList<GoalPlanRow> {});
}
