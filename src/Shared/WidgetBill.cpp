#include "Shared/WidgetBill.h"

#include "Platform/Decoder.h"
#include "Platform/JsonBody.h"

#include <QDate>
#include <QList>
#include <QStringView>

#include <algorithm>
#include <charconv>
#include <limits>
#include <string>

namespace {

bool isAsciiDigits(QStringView text)
{
    return !text.isEmpty()
            && std::ranges::all_of(text, [](QChar c) { return c >= u'0' && c <= u'9'; });
}

// "-?[0-9]+(\.[0-9]+)?": stricter than Decimal::fromString, which also takes "5." and ".5".
bool isPlainDecimal(QStringView text)
{
    if (text.startsWith(u'-'))
        text = text.sliced(1);
    const qsizetype point = text.indexOf(u'.');
    if (point < 0)
        return isAsciiDigits(text);
    return isAsciiDigits(text.first(point)) && isAsciiDigits(text.sliced(point + 1));
}

// A base-10 integer with an optional sign, within 64 bits. After a split at every '-' only a
// '+' can stand in front.
std::optional<qint64> wholeNumber(QStringView piece)
{
    if (piece.startsWith(u'+'))
        piece = piece.sliced(1);
    if (!isAsciiDigits(piece))
        return std::nullopt;
    const std::string digits = piece.toLatin1().toStdString();
    qint64 value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (error != std::errc() || end != digits.data() + digits.size())
        return std::nullopt;
    return value;
}

bool fitsInInt(qint64 value)
{
    return value >= std::numeric_limits<int>::min() && value <= std::numeric_limits<int>::max();
}

} // namespace

WidgetBill WidgetBill::decode(const Decoder &decoder)
{
    return {.id = decoder.decode<QString>("id"),
            .merchantName = decoder.decode<QString>("merchantName"),
            .amount = decoder.decode<QString>("amount"),
            .dueDate = decoder.decode<QString>("dueDate")};
}

JsonBody WidgetBill::toJson() const
{
    JsonBody body;
    body.set("id", id)
            .set("merchantName", merchantName)
            .set("amount", amount)
            .set("dueDate", dueDate);
    return body;
}

std::optional<Decimal> WidgetBill::decimalAmount() const
{
    // One line break at the end is tolerated, as a pattern anchored with '$' would; the number
    // ends before it.
    QStringView text = amount;
    if (text.endsWith(u'\n'))
        text.chop(1);
    if (!isPlainDecimal(text))
        return std::nullopt;
    return Decimal::fromString(text);
}

std::optional<QDateTime> WidgetBill::dueDay(const QTimeZone &zone) const
{
    const QList<QStringView> pieces = QStringView(dueDate).split(u'-');
    if (pieces.size() != 3)
        return std::nullopt;
    const std::optional<qint64> year = wholeNumber(pieces[0]);
    const std::optional<qint64> month = wholeNumber(pieces[1]);
    const std::optional<qint64> day = wholeNumber(pieces[2]);
    if (!year || !month || !day || !fitsInInt(*year) || !fitsInInt(*month) || !fitsInInt(*day))
        return std::nullopt;
    // QDate refuses a day the calendar does not have rather than carrying it over.
    const QDate date(static_cast<int>(*year), static_cast<int>(*month), static_cast<int>(*day));
    if (!date.isValid())
        return std::nullopt;
    return date.startOfDay(zone);
}
