#include "Shared/CurrencyFormatting.h"

#include "Shared/AppLanguage.h"
#include "Shared/IcuConversions.h"

#include <QHash>
#include <QStringView>

#include <unicode/dcfmtsym.h>
#include <unicode/decimfmt.h>
#include <unicode/numberformatter.h>
#include <unicode/ucurr.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <memory>

using namespace Qt::StringLiterals;
using IcuConversions::fromIcu;
using IcuConversions::toIcu;

namespace {

struct SymbolRow
{
    QStringView code;
    QStringView symbol;
};

// The dollar currencies, with the symbol they show when the dollar sign alone would be ambiguous.
constexpr std::array dollarCurrencySymbols {
        SymbolRow {u"AUD", u"A$"},  SymbolRow {u"USD", u"US$"}, SymbolRow {u"NZD", u"NZ$"},
        SymbolRow {u"CAD", u"CA$"}, SymbolRow {u"SGD", u"S$"},
};

constexpr std::array otherCurrencySymbols {
        SymbolRow {u"GBP", u"£"},
        SymbolRow {u"EUR", u"€"},
};

template<std::size_t Size>
std::optional<QStringView> symbolIn(const std::array<SymbolRow, Size> &table, QStringView code)
{
    const auto row = std::ranges::find(table, code, &SymbolRow::code);
    if (row == table.end()) {
        return std::nullopt;
    }
    return row->symbol;
}

// Amounts come as doubles or as decimals; a decimal goes to ICU as its exact text.
double magnitude(double value)
{
    return std::abs(value);
}

Decimal magnitude(Decimal value)
{
    return value.abs();
}

bool reachesThousand(double value)
{
    // NaN compares false, so it takes the full form.
    return magnitude(value) >= 1000;
}

bool reachesThousand(Decimal value)
{
    return magnitude(value) >= Decimal::fromInt(1000);
}

QString plainText(double value)
{
    // Shortest round-trip digits, whatever the C locale says the decimal separator is.
    std::array<char, 32> buffer {};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    return QString::fromLatin1(buffer.data(), result.ptr - buffer.data());
}

QString plainText(Decimal value)
{
    return value.toString();
}

std::optional<icu::CurrencyUnit> currencyUnit(const QString &currencyCode)
{
    // ICU takes "" for no currency and only the first three letters of a longer code, so anything
    // else would be formatted as another currency's amount.
    const bool isThreeLetters
            = currencyCode.size() == 3 && std::ranges::all_of(currencyCode, [](QChar character) {
                  return character.isLetter() && character.unicode() < 0x80;
              });
    if (!isThreeLetters) {
        return std::nullopt;
    }
    UErrorCode status = U_ZERO_ERROR;
    icu::CurrencyUnit unit(QStringView(currencyCode).utf16(), status);
    if (U_FAILURE(status)) {
        return std::nullopt;
    }
    return unit;
}

icu::number::Precision fullPrecision(const icu::CurrencyUnit &unit,
                                     std::optional<int> fractionDigits)
{
    if (fractionDigits) {
        return icu::number::Precision::fixedFraction(*fractionDigits);
    }
    // The currency's usual digits, capped at two: none for JPY, two (not three) for KWD. Every
    // three-letter code has a value, 2 for codes ICU does not know.
    UErrorCode status = U_ZERO_ERROR;
    const int usual = ucurr_getDefaultFractionDigits(unit.getISOCurrency(), &status);
    return icu::number::Precision::minMaxFraction(std::min(usual, 2), 2);
}

icu::number::FormattedNumber formatNumber(const icu::number::LocalizedNumberFormatter &formatter,
                                          double value, UErrorCode &status)
{
    return formatter.formatDouble(value, status);
}

icu::number::FormattedNumber formatNumber(const icu::number::LocalizedNumberFormatter &formatter,
                                          Decimal value, UErrorCode &status)
{
    return formatter.formatDecimal(value.toStdString(), status);
}

// The text, or none when ICU refused the formatter or the amount.
template<typename Number>
std::optional<QString> formatted(const icu::number::LocalizedNumberFormatter &formatter,
                                 Number amount, UErrorCode &status)
{
    const icu::UnicodeString text = formatNumber(formatter, amount, status).toString(status);
    if (U_FAILURE(status)) {
        return std::nullopt;
    }
    return fromIcu(text);
}

// None when ICU has no symbols for the locale.
std::optional<icu::number::LocalizedNumberFormatter>
currencyFormatter(const icu::CurrencyUnit &unit, const QString &currencyCode, const QLocale &locale,
                  bool compact, std::optional<int> fractionDigits)
{
    const icu::Locale formatLocale = toIcu(locale);
    UErrorCode status = U_ZERO_ERROR;
    icu::DecimalFormatSymbols symbols(formatLocale, status);
    if (U_FAILURE(status)) {
        return std::nullopt;
    }
    symbols.setSymbol(icu::DecimalFormatSymbols::kCurrencySymbol,
                      toIcu(CurrencyFormatting::currencySymbol(currencyCode, compact)));
    // An amount that rounds to zero shows no minus sign: "-$0.00" reads as a debt.
    return icu::number::NumberFormatter::withLocale(formatLocale)
            .unit(unit)
            .symbols(symbols)
            .precision(fullPrecision(unit, fractionDigits))
            .sign(UNUM_SIGN_NEGATIVE);
}

// Making a formatter loads the locale's symbols, which costs many times the formatting, and a
// screen formats hundreds of amounts in a few currencies and one locale: each thread keeps the
// formatters it made (a formatter also speeds up after its first few uses), and starts afresh
// past 32 of them.
const icu::number::LocalizedNumberFormatter *
keptCurrencyFormatter(const icu::CurrencyUnit &unit, const QString &currencyCode,
                      const QLocale &locale, bool compact, std::optional<int> fractionDigits)
{
    constexpr qsizetype keptFormatters = 32;
    thread_local QHash<QString, icu::number::LocalizedNumberFormatter> kept;
    const QString key = QString::fromLatin1(AppLanguage::icuLocaleIdentifier(locale)) + u'|'
            + currencyCode
            + (compact ? u"|c|" : u"|f|")
            // A count ICU refuses, -1 among them, must not find the formatter of the usual digits.
            + (fractionDigits ? QString::number(*fractionDigits) : QStringLiteral("usual"));
    if (const auto found = kept.constFind(key); found != kept.cend()) {
        return &*found;
    }
    auto made = currencyFormatter(unit, currencyCode, locale, compact, fractionDigits);
    if (!made) {
        return nullptr;
    }
    if (kept.size() >= keptFormatters) {
        kept.clear();
    }
    return &*kept.insert(key, *std::move(made));
}

template<typename Number>
QString currencyText(Number amount, const QString &currencyCode, const QLocale &locale,
                     bool compact, std::optional<int> fractionDigits)
{
    const auto unit = currencyUnit(currencyCode);
    if (const auto *formatter = unit
                ? keptCurrencyFormatter(*unit, currencyCode, locale, compact, fractionDigits)
                : nullptr) {
        UErrorCode status = U_ZERO_ERROR;
        if (auto text = formatted(*formatter, amount, status)) {
            return *std::move(text);
        }
    }
    return currencyCode + u' ' + plainText(amount);
}

struct Affixes
{
    QString prefix;
    QString suffix;
};

// What the locale's currency format writes before and after a number of that sign, with the
// given symbol in place of the currency's own. Empty where ICU has none to give.
Affixes currencyAffixes(const icu::Locale &locale, const QString &currencyCode,
                        const QString &symbol, bool negative)
{
    UErrorCode status = U_ZERO_ERROR;
    const std::unique_ptr<icu::NumberFormat> format(
            icu::NumberFormat::createInstance(locale, UNUM_CURRENCY, status));
    auto *const decimalFormat = dynamic_cast<icu::DecimalFormat *>(format.get());
    if (U_FAILURE(status) || !decimalFormat) {
        return {};
    }
    // The currency first: setting it replaces the symbol.
    if (const auto unit = currencyUnit(currencyCode)) {
        decimalFormat->setCurrency(unit->getISOCurrency(), status);
    }
    icu::DecimalFormatSymbols symbols(*decimalFormat->getDecimalFormatSymbols());
    symbols.setSymbol(icu::DecimalFormatSymbols::kCurrencySymbol, toIcu(symbol));
    decimalFormat->setDecimalFormatSymbols(symbols);
    if (U_FAILURE(status)) {
        return {};
    }
    icu::UnicodeString prefix;
    icu::UnicodeString suffix;
    if (negative) {
        decimalFormat->getNegativePrefix(prefix);
        decimalFormat->getNegativeSuffix(suffix);
    } else {
        decimalFormat->getPositivePrefix(prefix);
        decimalFormat->getPositiveSuffix(suffix);
    }
    return {fromIcu(prefix), fromIcu(suffix)};
}

template<typename Number>
QString compactText(Number amount, const QString &currencyCode, const QLocale &locale, bool compact)
{
    const icu::Locale formatLocale = toIcu(locale);
    const Affixes affixes = currencyAffixes(
            formatLocale, currencyCode, CurrencyFormatting::currencySymbol(currencyCode, compact),
            amount < Number {});
    // The sign is the affixes' business: the number itself is always the magnitude.
    const auto formatter = icu::number::NumberFormatter::withLocale(formatLocale)
                                   .notation(icu::number::Notation::compactShort())
                                   .precision(icu::number::Precision::fixedFraction(1));
    UErrorCode status = U_ZERO_ERROR;
    const QString number = formatted(formatter, magnitude(amount), status).value_or(QString());
    const QString joined = affixes.prefix + number + affixes.suffix;
    return joined.trimmed();
}

template<typename Number>
QString displayCurrencyText(Number amount, const QString &displayCurrency, const QLocale &locale,
                            const std::optional<QString> &currencyCode,
                            std::optional<int> fractionDigits)
{
    const QString code = currencyCode.value_or(displayCurrency);
    // Only the user's own currency may show the bare dollar sign; another dollar currency keeps
    // its prefix (US$ while the display currency is AUD).
    return currencyText(amount, code, locale, code == displayCurrency, fractionDigits);
}

template<typename Number>
QString compactDisplayCurrencyText(Number amount, const QString &displayCurrency,
                                   const QLocale &locale)
{
    if (reachesThousand(amount)) {
        return compactText(amount, displayCurrency, locale, true);
    }
    return displayCurrencyText(amount, displayCurrency, locale, std::nullopt, std::nullopt)
            .trimmed();
}

} // namespace

namespace CurrencyFormatting {

QString currencySymbol(const QString &currencyCode, bool compact)
{
    if (const auto symbol = symbolIn(dollarCurrencySymbols, currencyCode)) {
        return compact ? u"$"_s : symbol->toString();
    }
    if (const auto symbol = symbolIn(otherCurrencySymbols, currencyCode)) {
        return symbol->toString();
    }
    return currencyCode + u' ';
}

QString compactCurrencyText(double amount, const QString &currencyCode, const QLocale &locale,
                            bool compact)
{
    return compactText(amount, currencyCode, locale, compact);
}

QString formatDecimalCurrency(Decimal amount, const QString &currencyCode, const QLocale &locale,
                              bool compact)
{
    return currencyText(amount, currencyCode, locale, compact, std::nullopt);
}

QString formatDecimalCurrency(Decimal amount, const QString &currencyCode, bool compact)
{
    return formatDecimalCurrency(amount, currencyCode, AppLanguage::currentLocale(), compact);
}

QString formatCurrency(double amount, const QString &displayCurrency, const QLocale &locale,
                       const std::optional<QString> &currencyCode,
                       std::optional<int> fractionDigits)
{
    return displayCurrencyText(amount, displayCurrency, locale, currencyCode, fractionDigits);
}

QString formatCurrency(Decimal amount, const QString &displayCurrency, const QLocale &locale,
                       const std::optional<QString> &currencyCode,
                       std::optional<int> fractionDigits)
{
    return displayCurrencyText(amount, displayCurrency, locale, currencyCode, fractionDigits);
}

QString formatCurrency(double amount, const QString &displayCurrency,
                       const std::optional<QString> &currencyCode,
                       std::optional<int> fractionDigits)
{
    return formatCurrency(amount, displayCurrency, AppLanguage::currentLocale(), currencyCode,
                          fractionDigits);
}

QString formatCurrency(Decimal amount, const QString &displayCurrency,
                       const std::optional<QString> &currencyCode,
                       std::optional<int> fractionDigits)
{
    return formatCurrency(amount, displayCurrency, AppLanguage::currentLocale(), currencyCode,
                          fractionDigits);
}

QString unreadableAmountText()
{
    return AppLanguage::localized("Unreadable amount");
}

QString formatCurrency(const std::optional<Decimal> &amount, const QString &displayCurrency,
                       const std::optional<QString> &currencyCode)
{
    return amount ? formatCurrency(*amount, displayCurrency, currencyCode) : unreadableAmountText();
}

QString formatSignedCurrency(Decimal amount, const QString &displayCurrency,
                             const std::optional<QString> &currencyCode)
{
    const QString magnitude
            = formatCurrency(std::abs(amount.toDouble()), displayCurrency, currencyCode);
    if (amount.isZero())
        return magnitude;
    return QChar(amount.isNegative() ? u'-' : u'+') + magnitude;
}

QString formatCompactCurrency(double amount, const QString &displayCurrency, const QLocale &locale)
{
    return compactDisplayCurrencyText(amount, displayCurrency, locale);
}

QString formatCompactCurrency(Decimal amount, const QString &displayCurrency, const QLocale &locale)
{
    return compactDisplayCurrencyText(amount, displayCurrency, locale);
}

QString formatCompactCurrency(double amount, const QString &displayCurrency)
{
    return formatCompactCurrency(amount, displayCurrency, AppLanguage::currentLocale());
}

QString formatCompactCurrency(Decimal amount, const QString &displayCurrency)
{
    return formatCompactCurrency(amount, displayCurrency, AppLanguage::currentLocale());
}

} // namespace CurrencyFormatting
