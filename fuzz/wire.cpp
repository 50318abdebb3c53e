// Dates and numbers as the service and the stored records write them: WireDate, WireNumber and
// the service-date reader built on them.
//
// Input: any text, given to every reader; its first eight bytes are also taken as a double and
// written. What a reader takes must have the documented shape and the value its fields spell,
// what is written must read back as the same value, and a text of the documented shape with
// fields in range must be taken. Runs under a German locale, whose decimal comma would show any
// reading or writing that follows the process locale.
#include "FuzzCheck.h"

#include "Models/ServerDate.h"
#include "Platform/Decoder.h"
#include "Platform/WireDate.h"
#include "Platform/WireNumber.h"

#include <QDate>
#include <QDateTime>
#include <QLocale>
#include <QRegularExpression>
#include <QTime>

#include <clocale>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <locale.h>
#include <optional>

using namespace Qt::StringLiterals;

namespace {

// Whole texts only, so that no trailing newline slips past a '$'; [0-9] rather than \d, which
// QRegularExpression takes for any Unicode digit.
QRegularExpression shape(const QString &pattern)
{
    return QRegularExpression(QRegularExpression::anchoredPattern(pattern));
}

const QRegularExpression dateShape = shape(u"([0-9]{4})-([0-9]{2})-([0-9]{2})"_s);
const QRegularExpression dateTimeShape
        = shape(u"([0-9]{4})-([0-9]{2})-([0-9]{2})T([0-9]{2}):([0-9]{2}):([0-9]{2})"
                "(?:\\.([0-9]{1,9}))?(Z|([+-])([0-9]{2}):([0-9]{2}))"_s);
const QRegularExpression writtenDateTimeShape
        = shape(u"[0-9]{4}-[0-9]{2}-[0-9]{2}T[0-9]{2}:[0-9]{2}:[0-9]{2}(\\.[0-9]{3})?Z"_s);
const QRegularExpression integerShape = shape(u"-?[0-9]+"_s);
const QRegularExpression doubleShape = shape(u"-?([0-9]+\\.?[0-9]*|\\.[0-9]+)([eE][+-]?[0-9]+)?"_s);
const QRegularExpression writtenPlainDouble = shape(u"-?[0-9]+(\\.[0-9]+)?"_s);
const QRegularExpression writtenExponentDouble = shape(u"-?[0-9](\\.[0-9]+)?e[+-][0-9]{2,3}"_s);

int field(const QRegularExpressionMatch &match, int group)
{
    return match.captured(group).toInt();
}

bool hasWireYear(const QDateTime &moment)
{
    return moment.date().year() >= 1 && moment.date().year() <= 9999;
}

// The moment a text of the date-time shape spells, whatever the reader makes of it; none when a
// field is out of range.
std::optional<QDateTime> spelledMoment(const QRegularExpressionMatch &match)
{
    const QDate date(field(match, 1), field(match, 2), field(match, 3));
    const int hour = field(match, 4);
    const int minute = field(match, 5);
    const int second = field(match, 6);
    // Whole milliseconds: further digits are dropped.
    const int milliseconds = QString(match.captured(7) + u"00"_s).left(3).toInt();
    if (!date.isValid() || !QTime::isValid(hour, minute, second, milliseconds))
        return std::nullopt;
    int offsetSeconds = 0;
    if (match.captured(8) != u"Z"_s) {
        const int offsetHours = field(match, 10);
        const int offsetMinutes = field(match, 11);
        if (offsetMinutes > 59 || offsetHours * 60 + offsetMinutes > 18 * 60)
            return std::nullopt;
        offsetSeconds = (offsetHours * 60 + offsetMinutes) * 60;
        if (match.captured(9) == u"-"_s)
            offsetSeconds = -offsetSeconds;
    }
    return QDateTime(date, QTime(hour, minute, second, milliseconds), Qt::UTC)
            .addSecs(-offsetSeconds);
}

void checkWrittenMoment(const QDateTime &moment)
{
    const QString written = WireDate::formatDateTime(moment);
    // A moment whose UTC year leaves 0001-9999 has no wire text, so there is no round trip to
    // check: formatting gives an empty text. (A text with an offset can name one:
    // 0001-01-01T00:00:00+01:00.)
    if (!hasWireYear(moment)) {
        FUZZ_CHECK(written.isEmpty());
        return;
    }
    FUZZ_CHECK(writtenDateTimeShape.match(written).hasMatch());
    FUZZ_CHECK(!written.contains(u".000"_s));
    const std::optional<QDateTime> reread = WireDate::parseDateTime(written);
    FUZZ_CHECK(reread && *reread == moment);
    FUZZ_CHECK(WireDate::formatDateTime(*reread) == written);
    // Stored records keep moments as seconds since 2001, exactly to the millisecond.
    const std::optional<QDateTime> fromSeconds
            = WireDate::fromSecondsSinceReferenceDate(WireDate::secondsSinceReferenceDate(moment));
    FUZZ_CHECK(fromSeconds && *fromSeconds == moment);
}

void checkDateTime(const QString &text, const std::optional<QDateTime> &moment)
{
    const QRegularExpressionMatch match = dateTimeShape.match(text);
    const std::optional<QDateTime> spelled
            = match.hasMatch() ? spelledMoment(match) : std::optional<QDateTime>();
    if (!moment) {
        // A text of the shape with its fields in range is taken, unless its UTC year leaves
        // 0001-9999, which the reader may refuse.
        FUZZ_CHECK(!spelled || !hasWireYear(*spelled));
        return;
    }
    FUZZ_CHECK(spelled && *moment == *spelled);
    FUZZ_CHECK(moment->isValid() && moment->timeSpec() == Qt::UTC);
    checkWrittenMoment(*moment);
}

void checkDate(const QString &text, const std::optional<QDate> &day)
{
    const QRegularExpressionMatch match = dateShape.match(text);
    const QDate spelled
            = match.hasMatch() ? QDate(field(match, 1), field(match, 2), field(match, 3)) : QDate();
    FUZZ_CHECK(day.has_value() == spelled.isValid());
    if (!day)
        return;
    FUZZ_CHECK(*day == spelled);
    // The one shape read is the one written.
    FUZZ_CHECK(WireDate::formatDate(*day) == text);
}

void checkServerDate(const QString &text, const std::optional<QDateTime> &moment,
                     const std::optional<QDate> &day)
{
    const std::optional<QDateTime> served = parseServerDate(text);
    if (moment)
        FUZZ_CHECK(served == moment);
    if (day)
        // A calendar day is the first moment of that day where the user is.
        FUZZ_CHECK(served && *served == day->startOfDay());
    FUZZ_CHECK(!served || (served->isValid() && served->timeSpec() == Qt::UTC));
    // Nothing the service sent is lost from the screen.
    FUZZ_CHECK(text.isEmpty() || !formatServerDate(text, QLocale(QLocale::Spanish)).isEmpty());
}

bool sameDouble(double left, double right)
{
    return std::memcmp(&left, &right, sizeof left) == 0;
}

// glibc's reading in the C locale, a reader of its own beside the one std::from_chars has.
double readByLibc(const QByteArray &text)
{
    static const locale_t cLocale = newlocale(LC_ALL_MASK, "C", locale_t(0));
    return strtod_l(text.constData(), nullptr, cLocale);
}

void checkWrittenDouble(double value)
{
    const QString written = WireNumber::formatDouble(value);
    const double magnitude = std::abs(value);
    const bool plain = magnitude == 0 || (magnitude >= 1e-7 && magnitude < 1e21);
    FUZZ_CHECK((plain ? writtenPlainDouble : writtenExponentDouble).match(written).hasMatch());
    const std::optional<double> reread = WireNumber::parseDouble(QStringView(written));
    FUZZ_CHECK(reread && sameDouble(*reread, value));
    FUZZ_CHECK(WireNumber::formatDouble(*reread) == written);
    // Records put the written number into JSON, and the decoder reads it back.
    FUZZ_CHECK(Decoder::parse(written.toLatin1()).value<double>() == value);
}

void checkDouble(const QByteArray &bytes, const std::optional<double> &value)
{
    const QString text = QString::fromLatin1(bytes);
    if (!value) {
        // A text of the shape is refused only when it leaves the range of a double.
        if (doubleShape.match(text).hasMatch()) {
            const double read = readByLibc(bytes);
            FUZZ_CHECK(!std::isfinite(read) || read == 0 || std::abs(read) < 1e-307);
        }
        return;
    }
    FUZZ_CHECK(doubleShape.match(text).hasMatch());
    FUZZ_CHECK(std::isfinite(*value));
    FUZZ_CHECK(sameDouble(*value, readByLibc(bytes)));
    checkWrittenDouble(*value);
}

// The value of a text of the integer shape, read digit by digit; none past 64 bits.
std::optional<qint64> spelledInteger(const QString &text)
{
    const bool negative = text.startsWith(u'-');
    __extension__ using Wide = __int128;
    Wide magnitude = 0;
    for (const QChar digit : QStringView(text).sliced(negative ? 1 : 0)) {
        magnitude = magnitude * 10 + (digit.unicode() - u'0');
        if (magnitude > Wide(std::numeric_limits<qint64>::max()) + 1)
            return std::nullopt;
    }
    const Wide value = negative ? -magnitude : magnitude;
    if (value > std::numeric_limits<qint64>::max())
        return std::nullopt;
    return qint64(value);
}

template<typename Integer>
void checkInteger(const QByteArray &bytes, const std::optional<Integer> &value)
{
    const QString text = QString::fromLatin1(bytes);
    std::optional<qint64> spelled;
    if (integerShape.match(text).hasMatch())
        spelled = spelledInteger(text);
    if (spelled
        && (*spelled < std::numeric_limits<Integer>::min()
            || *spelled > std::numeric_limits<Integer>::max())) {
        spelled.reset();
    }
    FUZZ_CHECK(value.has_value() == spelled.has_value());
    if (!value)
        return;
    FUZZ_CHECK(*value == *spelled);
    const QString written = WireNumber::formatInteger(*value);
    FUZZ_CHECK(written == QString::number(*value));
    FUZZ_CHECK(WireNumber::parseInt64(QStringView(written)) == qint64(*value));
    FUZZ_CHECK(Decoder::parse(written.toLatin1()).value<qint64>() == *value);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    // Absent locales leave the C locale, which hides nothing the round trips look at.
    std::setlocale(LC_ALL, "de_DE.UTF-8");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const auto bytes = QByteArray(reinterpret_cast<const char *>(data), qsizetype(size));
    // Latin-1 keeps one character for each byte, so both readers see the same text; the UTF-8
    // reading adds the characters beyond Latin-1, which no reader takes.
    const QString text = QString::fromLatin1(bytes);
    const QString utf8 = QString::fromUtf8(bytes);

    const std::optional<QDateTime> moment = WireDate::parseDateTime(QByteArrayView(bytes));
    FUZZ_CHECK(WireDate::parseDateTime(QStringView(text)) == moment);
    FUZZ_CHECK(utf8 == text || !WireDate::parseDateTime(QStringView(utf8)));
    checkDateTime(text, moment);

    const std::optional<QDate> day = WireDate::parseDate(QByteArrayView(bytes));
    FUZZ_CHECK(WireDate::parseDate(QStringView(text)) == day);
    checkDate(text, day);
    checkServerDate(utf8, utf8 == text ? moment : std::nullopt, utf8 == text ? day : std::nullopt);

    const std::optional<double> number = WireNumber::parseDouble(QByteArrayView(bytes));
    FUZZ_CHECK(WireNumber::parseDouble(QStringView(text)) == number);
    checkDouble(bytes, number);

    const std::optional<qint64> wholeNumber = WireNumber::parseInt64(QByteArrayView(bytes));
    FUZZ_CHECK(WireNumber::parseInt64(QStringView(text)) == wholeNumber);
    checkInteger(bytes, wholeNumber);
    const std::optional<qint32> smallNumber = WireNumber::parseInt32(QByteArrayView(bytes));
    FUZZ_CHECK(WireNumber::parseInt32(QStringView(text)) == smallNumber);
    checkInteger(bytes, smallNumber);

    // The bytes as a double, and as a count of seconds in a stored record.
    if (size >= sizeof(double)) {
        double raw = 0;
        std::memcpy(&raw, data, sizeof raw);
        if (std::isfinite(raw)) {
            checkWrittenDouble(raw);
            if (const auto counted = WireDate::fromSecondsSinceReferenceDate(raw)) {
                FUZZ_CHECK(counted->isValid() && counted->timeSpec() == Qt::UTC);
                // To the nearest millisecond, give or take the rounding of large counts.
                FUZZ_CHECK(std::abs(WireDate::secondsSinceReferenceDate(*counted) - raw)
                           <= 0.0005 + 4 * std::numeric_limits<double>::epsilon() * std::abs(raw));
                checkWrittenMoment(*counted);
            }
        }
    }
    return 0;
}
