// The summary's bills dated against a day, with the texts the bills widget shows for them.
#pragma once

#include "Shared/WidgetBill.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QTimeZone>

// The four bullets that stand in for every hidden merchant name and amount.
inline const QString widgetMask = QStringLiteral("\u2022\u2022\u2022\u2022");

struct DatedBill
{
    WidgetBill bill;
    // Whole calendar days from the reference day to the due day; negative when overdue.
    qint64 days = 0;

    // Counted in the Gregorian calendar of the zone, from the start of the reference day to the
    // start of the due day, so neither the hour nor a daylight-saving change plays a part. Bills
    // without a due day, and those more than 3 days overdue, are left out; the rest are sorted
    // by day count, bills of the same day in the summary's order.
    static QList<DatedBill> upcoming(const QList<WidgetBill> &bills, const QDateTime &now,
                                     const QTimeZone &zone);
    // "Overdue", "Due today", "Due tomorrow" or "Due in %lld days", in the application's language.
    static QString dueLabel(qint64 days);

    friend bool operator==(const DatedBill &, const DatedBill &) = default;
};

// The amount in the summary's currency with the compact symbol, in the application's language;
// the mask when amounts are hidden or the amount is not plain decimal text.
QString billAmountText(const WidgetBill &bill, const QString &currency, bool showsAmounts);
// What is spoken for the amount: "Amount hidden" in place of the mask.
QString billAmountAccessibilityLabel(const WidgetBill &bill, const QString &currency,
                                     bool showsAmounts);
QString hiddenBillNameLabel();
QString hiddenAmountLabel();

// Up to `count` starts of days after the moment, in increasing order: the first existing moment
// of each following day in the zone, so a day whose midnight is skipped starts at its first hour.
QList<QDateTime> upcomingMidnights(const QDateTime &after, int count, const QTimeZone &zone);
