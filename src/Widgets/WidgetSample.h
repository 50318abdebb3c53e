// The fixed summary the widget gallery and placeholders draw when there is no real data: six
// budgets, five bills due from today, and the figures that go with them. Built afresh on each
// call, in the application's language.
#pragma once

#include "Shared/AppLanguage.h"
#include "Shared/WidgetSummary.h"

#include <QDate>
#include <QLocale>
#include <QTimeZone>

namespace WidgetSample {

// The currency is the system locale's ("USD" when it has none), whatever the application's
// language; bills are dated from today in the zone.
WidgetSummary summary(const QLocale &systemLocale = AppLanguage::sessionLocale(),
                      const QTimeZone &zone = QTimeZone::systemTimeZone(),
                      const QDateTime &now = QDateTime::currentDateTime());
// A bill due the given number of days after today in the zone.
WidgetBill bill(const QString &id, const QString &merchantName, const QString &amount,
                qint64 dueInDays, const QTimeZone &zone, const QDateTime &now);

} // namespace WidgetSample
