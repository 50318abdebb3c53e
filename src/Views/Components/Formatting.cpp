/*
 * Three signals, for language, currency and day, lead to choose(), which reads the current locale
 * and currency afresh, so no signal has to carry a value.
 */
#include "Views/Components/Formatting.h"

#include "Services/CurrencyStore.h"
#include "Shared/AppLanguage.h"
#include "Shared/AppTranslator.h"
#include "ViewModels/Components/DayClock.h"

Formatting::Formatting(QObject *parent)
    : QObject(parent)
    , m_currencyStore(CurrencyStore::shared())
    , m_dayClock(DayClock::shared())
{
    // Called once before connecting, so that chosen is already set when the first binding reads
    // it.
    choose();
    connect(AppTranslator::shared().get(), &AppTranslator::languageRevisionChanged, this,
            &Formatting::choose);
    connect(m_currencyStore.get(), &CurrencyStore::displayCurrencyChanged, this,
            &Formatting::choose);
    connect(m_dayClock.get(), &DayClock::dayChanged, this, &Formatting::choose);
}

void Formatting::choose()
{
    ChosenFormatter *const replaced = m_chosen;
    m_chosen = new ChosenFormatter(AppLanguage::currentLocale(), m_currencyStore->displayCurrency(),
                                   this);
    // Emitted once m_chosen points to the new formatter, so bindings that re-evaluate during the
    // signal never pick up the replaced one.
    Q_EMIT chosenChanged();
    // Bindings being evaluated may still hold the old one until control returns to the loop.
    if (replaced)
        replaced->deleteLater();
}
