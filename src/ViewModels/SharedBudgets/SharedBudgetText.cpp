/*
 * Trims typed text, counts the characters a reader sees and rewrites plain decimal text in a
 * locale's own form for editing. The functions share no state, and the decimal one hands its input
 * back unchanged when a step of the conversion fails.
 */
#include "ViewModels/SharedBudgets/SharedBudgetText.h"

#include "Platform/Decimal.h"
#include "Shared/IcuConversions.h"
#include "Shared/WireMoney.h"

#include <QTextBoundaryFinder>

#include <unicode/fmtable.h>
#include <unicode/numfmt.h>
#include <unicode/stringpiece.h>

#include <memory>
#include <string>

namespace {

bool isTrimmedSpaceOrTab(QChar character)
{
    // isSpace also accepts line and paragraph breaks, so these are excluded again here.
    return character.isSpace() && character != u'\n' && character != u'\r'
            && character != QChar::LineSeparator && character != QChar::ParagraphSeparator
            && character != u'\v' && character != u'\f';
}

} // namespace

QString trimmedSpacesAndTabs(const QString &text)
{
    qsizetype start = 0;
    qsizetype end = text.size();
    while (start < end && isTrimmedSpaceOrTab(text.at(start)))
        ++start;
    // Stops at start, so text made only of spaces gives length 0 and not a negative one.
    while (end > start && isTrimmedSpaceOrTab(text.at(end - 1)))
        --end;
    return text.sliced(start, end - start);
}

int graphemeCount(const QString &text)
{
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    int count = 0;
    // Each hit ends one cluster, so "e" followed by a combining accent counts as 1.
    while (finder.toNextBoundary() != -1)
        ++count;
    return count;
}

QString editableDecimalText(const QString &decimalText, const QLocale &locale)
{
    const std::optional<Decimal> value = WireMoney::read(decimalText);
    if (!value)
        return decimalText;
    UErrorCode status = U_ZERO_ERROR;
    const std::unique_ptr<icu::NumberFormat> format(
            icu::NumberFormat::createInstance(IcuConversions::toIcu(locale), status));
    if (U_FAILURE(status) || !format)
        return decimalText;
    format->setGroupingUsed(false);
    format->setMinimumFractionDigits(0);
    format->setMaximumFractionDigits(2);
    // Handed to ICU as digits and not as a double, so no binary rounding creeps in: "1234.50"
    // becomes "1234,5" in German.
    const std::string digits = value->toStdString();
    const icu::Formattable number(icu::StringPiece(digits.data(), int32_t(digits.size())), status);
    icu::UnicodeString text;
    format->format(number, text, status);
    if (U_FAILURE(status) || text.isEmpty())
        return decimalText;
    return IcuConversions::fromIcu(text);
}
