// What each widget draws for an entry, worked out in C++ so that the widgets' QML only lays it
// out: a map of texts, colours, fractions and links, with "layout" naming the arrangement.
// Amounts are already masked by the entry's show-amounts flag; texts that are privacy-sensitive
// are named in "sensitive" rows so the host can redact them.
#pragma once

#include "Shared/Palette.h"
#include "Widgets/PelfinEntry.h"
#include "Widgets/WidgetFamily.h"

#include <QDateTime>
#include <QString>
#include <QTimeZone>
#include <QUrl>
#include <QVariantMap>

#include <functional>

// How and when the face is drawn.
struct WidgetDrawing
{
    WidgetFamily family = WidgetFamily::systemSmall;
    // The moment of drawing: the age of the data is told against it.
    QDateTime now;
    Palette::ColorScheme scheme = Palette::ColorScheme::light;
    QTimeZone zone = QTimeZone::systemTimeZone();
};

namespace WidgetFaces {

using Filled = std::function<QVariantMap(const WidgetSummary &summary, const QDateTime &updatedAt)>;

// The root of every widget: the filled content for a summary, else the state's message under
// the title. Only the update message links anywhere: to the update page.
QVariantMap state(const PelfinEntry &entry, const QString &title, const Filled &filled);
QVariantMap message(const QString &title, const QString &text, const QString &symbol,
                    const QUrl &link);

QVariantMap safeToSpend(const PelfinEntry &entry, const WidgetDrawing &drawing);
// The lists of the medium and large sizes: in the large one ("detailed") each budget's row also
// gives its status line and limit, and each bill's due label its day.
QVariantMap budgets(const PelfinEntry &entry, const WidgetDrawing &drawing);
QVariantMap bills(const PelfinEntry &entry, const WidgetDrawing &drawing);

// The clamped share of the bar's track: 0 for a negative fraction or one that is not a number.
double barFraction(double fraction);
// The budget's remaining amount as the widgets word it ("$12.50 over", "$40.00 left"), with the
// mask in place of the amount when amounts are hidden or it does not read as a number.
QString remainingText(const WidgetBudget &budget, const QString &currency, bool showsAmounts);

} // namespace WidgetFaces
