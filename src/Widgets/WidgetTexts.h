// The texts and number readings the three widgets share, each in the application's language at
// the moment of the call.
#pragma once

#include <QDateTime>
#include <QString>

#include <optional>

namespace WidgetTexts {

QString updateRequiredMessage();
QString signedOutMessage();
QString noBankMessage();
QString unavailableMessage();
QString noBillsMessage();
QString noBudgetsMessage();
QString safeToSpendUnavailableMessage();

// A decimal text of the service read whole, the way the C library reads it in the C locale.
// None for an empty text, one that starts with white space or NUL, one with anything left after
// the number, and one whose value is not finite or out of range ("nan", "inf", "1e400"): such a
// figure would otherwise reach the widget as "NaN" or "∞".
std::optional<double> readNumber(const QString &text);

// The amount in the currency with its compact symbol ("$" for every dollar), at most two
// fraction digits; the code, a space and the plain number when the currency cannot be formatted.
QString formatWidgetAmount(double amount, const QString &currencyCode);

// "Updated just now" under a minute (also for a moment ahead of now or one that is not valid),
// else "Updated 5 minutes ago" in the largest whole unit, with the unit's full word.
QString updatedNoteText(const QDateTime &updatedAt, const QDateTime &now);

// The text with its first grapheme upper-cased by the default Unicode mapping, whatever the
// locale ("ß" becomes "SS"), and the rest exactly as given.
QString withCapitalFirstGrapheme(const QString &text);

// The service's name for the days safe to spend covers, capitalised: "until payday", the one
// name it gives by key, in the chosen language ("Hasta el día de cobro"); any other as sent.
QString windowLabelText(const QString &label);

} // namespace WidgetTexts

namespace WidgetTexts {

// The widgets' names, also the titles of their state messages.
QString safeToSpendWidgetTitle();
QString budgetsWidgetTitle();
QString billsWidgetTitle();

} // namespace WidgetTexts
