/*
 * Turns the daily insights into the finished texts of three cards. The constructor and three
 * signals, for new insights, display currency and language, all lead to rebuild(), which has
 * textsFor() make a complete new set and compares it with the one held. The getters read that held
 * set, so it is replaced before changed() is emitted.
 */
#include "ViewModels/Insights/DailyInsightCards.h"

#include "Services/CurrencyStore.h"
#include "Shared/AppLanguage.h"
#include "Shared/AppTranslator.h"
#include "Shared/CurrencyFormatting.h"
#include "Shared/WireMoney.h"
#include "ViewModels/Insights/InsightsViewModel.h"
#include "ViewModels/Insights/SafeToSpendCopy.h"

DailyInsightCards::DailyInsightCards(const InsightsViewModel &vm,
                                     std::shared_ptr<CurrencyStore> currencies, QObject *parent)
    : QObject(parent)
    , m_vm(vm)
    , m_currencies(std::move(currencies))
{
    connect(&vm, &InsightsViewModel::dailyChanged, this, &DailyInsightCards::rebuild);
    connect(m_currencies.get(), &CurrencyStore::displayCurrencyChanged, this,
            &DailyInsightCards::rebuild);
    connect(AppTranslator::shared().get(), &AppTranslator::languageRevisionChanged, this,
            &DailyInsightCards::rebuild);
    rebuild();
}

QString DailyInsightCards::amountText(const std::optional<QString> &amount,
                                      const QString &displayCurrency)
{
    return CurrencyFormatting::formatCurrency(WireMoney::readCountingUnreadableAsZero(amount),
                                              displayCurrency);
}

DailyInsightCards::Texts DailyInsightCards::textsFor(const std::optional<DailyInsights> &daily,
                                                     const QString &displayCurrency)
{
    Texts texts;
    if (!daily)
        return texts;
    texts.momentType = daily->moneyMoment.type;
    texts.momentTitle = daily->moneyMoment.title;
    texts.momentBody = daily->moneyMoment.body;

    if (const auto &figures = daily->safeToSpend.figures) {
        texts.perDayText = amountText(figures->perDay, displayCurrency);
        texts.sentence = SafeToSpendCopy::summary(SafeToSpendCopy::Amounts::fromFigures(*figures),
                                                  displayCurrency);
        // Both values go in with one arg() call, so a percent sign followed by a digit inside the
        // sentence is not taken for a placeholder.
        texts.spokenFigure = AppLanguage::localized("Safe to spend today, %1. %2")
                                     .arg(texts.perDayText, texts.sentence);
    }

    // The radar texts are filled even when the subscriptions are marked unavailable;
    // InsightsScreen::cellsFor() decides whether the card shows.
    const SubscriptionRadar &radar = daily->subscriptions;
    texts.radarMonthly
            = AppLanguage::localized("%1/mo").arg(amountText(radar.monthlyTotal, displayCurrency));
    // Tests for presence, not for a positive number: a count of 0 gives "· 0 active".
    if (radar.count)
        texts.radarCount = AppLanguage::localizedPlural("· %n active", *radar.count);
    texts.radarAnnual = AppLanguage::localized("About %1 a year.")
                                .arg(amountText(radar.annualTotal, displayCurrency));
    // Here a missing count and a count of 0 are treated alike, and the warning stays empty.
    if (radar.dormantCount.value_or(0) > 0) {
        texts.radarUnused = AppLanguage::localizedPlural(
                "%n may be unused. Check in Recurring Expenses.", *radar.dormantCount);
    }
    return texts;
}

void DailyInsightCards::rebuild()
{
    Texts texts = textsFor(m_vm.daily(), m_currencies->displayCurrency());
    // A signal that alters no text, such as a reload with the same answer, ends here and causes no
    // redraw.
    if (texts == m_texts)
        return;
    m_texts = std::move(texts);
    Q_EMIT changed();
}
