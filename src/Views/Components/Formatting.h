// How every view formats money and dates: through the formatter in Formatting.chosen, called
// inside the binding itself,
//
//     text: Formatting.chosen.currency(budget.spent)
//     text: Formatting.chosen.relativeDay(transaction.date)
//
// The language and the display currency are no arguments of such a call, so the binding could
// not see them change. Instead `chosen` is a new, immutable formatter after every change of
// either, and its change signal re-evaluates every binding that reads it: a change of language
// or currency shows at once, with no restart and no screen of its own to reload. Only write the
// full path in the binding: a formatter kept in a property or a JavaScript variable is stale
// after the next change, and is deleted soon after it.
//
// A turn of the day (DayClock::dayChanged()) makes a new formatter too, so that "Today" and
// "Yesterday" move on with the clock.
//
// Texts and formats follow the same choice. qsTr() texts follow AppTranslator (ViewEngine
// retranslates each engine on its revision) and the formats follow
// AppLanguage::currentLocale(); both read "appLanguage" in the one suite shared with the widget
// host, so a view never shows texts of one language and dates or amounts of another.
#pragma once

#include "Views/Components/ChosenFormatter.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <memory>

class CurrencyStore;
class DayClock;

// One per engine, made on first use. It follows the AppTranslator::shared() and
// CurrencyStore::shared() and DayClock::shared() of that moment.
class Formatting : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(ChosenFormatter *chosen READ chosen NOTIFY chosenChanged)

public:
    explicit Formatting(QObject *parent = nullptr);

    ChosenFormatter *chosen() const { return m_chosen; }

Q_SIGNALS:
    void chosenChanged();

private:
    void choose();

    const std::shared_ptr<CurrencyStore> m_currencyStore;
    const std::shared_ptr<DayClock> m_dayClock;
    ChosenFormatter *m_chosen = nullptr;
};
