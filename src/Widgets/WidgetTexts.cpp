/*
 * Supplies the widgets' wording and turns service figures and times into text. The messages and
 * titles are plain lookups made on each call, so a change of language shows at the next one.
 * readNumber is kept apart from the user's locale, while amounts and the updated note are
 * formatted in the application's current one. Failures come back as values: no number from
 * readNumber, or "Updated just now" when the note can't be phrased.
 */
#include "Widgets/WidgetTexts.h"

#include "Shared/AppLanguage.h"
#include "Shared/CurrencyFormatting.h"
#include "Shared/GraphemePrefix.h"
#include "Shared/IcuConversions.h"

#include <QByteArray>

#include <unicode/reldatefmt.h>

#include <cerrno>
#include <clocale>
#include <cmath>
#include <cstdlib>
#include <locale.h>

using namespace Qt::StringLiterals;

namespace {

locale_t cLocale()
{
    // Created once, on first use, and kept for the life of the process. Passing it to strtod_l
    // keeps "." the decimal point even if the process locale uses a comma.
    static const locale_t locale = newlocale(LC_ALL_MASK, "C", locale_t(nullptr));
    return locale;
}

bool startsWithSpaceOrNul(QChar first)
{
    // These are the white space characters strtod would skip by itself, so " 12" would otherwise
    // be read as 12.
    return first == u'\0' || first == u' ' || first == u'\t' || first == u'\n' || first == u'\v'
            || first == u'\f' || first == u'\r';
}

} // namespace

namespace WidgetTexts {

QString updateRequiredMessage()
{
    return AppLanguage::localized("Update the app to see this.");
}

QString signedOutMessage()
{
    return AppLanguage::localized("Sign in to see this.");
}

QString noBankMessage()
{
    return AppLanguage::localized("Connect a bank to see this.");
}

QString unavailableMessage()
{
    return AppLanguage::localized("Open the app to load this.");
}

QString noBillsMessage()
{
    return AppLanguage::localized("Confirm your bills in Orvanta to see them here.");
}

QString noBudgetsMessage()
{
    return AppLanguage::localized("No budgets yet.");
}

QString safeToSpendUnavailableMessage()
{
    return AppLanguage::localized("Not available yet.");
}

std::optional<double> readNumber(const QString &text)
{
    if (text.isEmpty() || startsWithSpaceOrNul(text.front()))
        return std::nullopt;
    const QByteArray bytes = text.toUtf8();
    char *end = nullptr;
    // strtod sets errno on a range error but doesn't reset it on success, so a value left by an
    // earlier call would make a good number look out of range.
    errno = 0;
    const double value = strtod_l(bytes.constData(), &end, cLocale());
    // The end is compared with the full byte count, so "12.5x" is refused, and so is a number
    // followed by a NUL and more text.
    if (end != bytes.constData() + bytes.size() || errno == ERANGE || !std::isfinite(value))
        return std::nullopt;
    return value;
}

QString formatWidgetAmount(double amount, const QString &currencyCode)
{
    // Naming the amount's own currency as the display currency gives its compact symbol.
    return CurrencyFormatting::formatCurrency(amount, currencyCode, AppLanguage::currentLocale(),
                                              currencyCode);
}

QString updatedNoteText(const QDateTime &updatedAt, const QDateTime &now)
{
    // An invalid time becomes -1 and a moment ahead of now is negative as well, so both take the
    // branch for less than a minute.
    const qint64 elapsed = updatedAt.isValid() && now.isValid() ? updatedAt.secsTo(now) : -1;
    if (elapsed < 60)
        return AppLanguage::localized("Updated just now");
    struct Unit
    {
        qint64 seconds;
        URelativeDateTimeUnit unit;
    };
    // Ordered from longest to shortest, because the first unit that fits is taken. A month counts
    // as 30 days and a year as 365, so 364 days is "12 months ago", not a year.
    static constexpr Unit units[] = {
            {31536000, UDAT_REL_UNIT_YEAR}, {2592000, UDAT_REL_UNIT_MONTH},
            {604800, UDAT_REL_UNIT_WEEK},   {86400, UDAT_REL_UNIT_DAY},
            {3600, UDAT_REL_UNIT_HOUR},     {60, UDAT_REL_UNIT_MINUTE},
    };
    // With at least 60 seconds elapsed the loop finds a unit, the minute at the latest.
    const Unit *chosen = &units[std::size(units) - 1];
    for (const Unit &unit : units) {
        if (elapsed >= unit.seconds) {
            chosen = &unit;
            break;
        }
    }
    UErrorCode status = U_ZERO_ERROR;
    icu::RelativeDateTimeFormatter format(IcuConversions::toIcu(AppLanguage::currentLocale()),
                                          nullptr, UDAT_STYLE_LONG, UDISPCTX_CAPITALIZATION_NONE,
                                          status);
    icu::UnicodeString phrase;
    // The whole division drops the remainder: 7300 seconds is 2 hours. The minus sign puts the
    // phrase in the past, and formatNumeric keeps the number, "1 day ago" where format could say
    // "yesterday". ICU calls do nothing once status holds a failure, so the one check below covers
    // the constructor too.
    format.formatNumeric(-double(elapsed / chosen->seconds), chosen->unit, phrase, status);
    if (U_FAILURE(status))
        return AppLanguage::localized("Updated just now");
    return AppLanguage::localized("Updated %1").arg(IcuConversions::fromIcu(phrase));
}

QString withCapitalFirstGrapheme(const QString &text)
{
    const QString first = graphemePrefix(text, 1);
    // The rest is cut by the length of the original grapheme, since the upper-cased one can be
    // longer: "ßa" gives "SSa".
    return first.toUpper() + text.mid(first.size());
}

QString windowLabelText(const QString &label)
{
    // Translated first and capitalised after, because the lookup needs the key exactly as it is
    // sent, in lower case.
    return withCapitalFirstGrapheme(
            label == u"until payday" ? AppLanguage::localized("until payday") : label);
}

} // namespace WidgetTexts

namespace WidgetTexts {

QString safeToSpendWidgetTitle()
{
    return AppLanguage::localized("Safe to spend");
}

QString budgetsWidgetTitle()
{
    return AppLanguage::localized("Budgets");
}

QString billsWidgetTitle()
{
    return AppLanguage::localized("Upcoming bills");
}

} // namespace WidgetTexts
