/*
 * Builds the JSON object of a report from a message, an error or the text of a crash record, and
 * serializes it. Each of the three ways runs the common part through started(), which stamps the
 * id, time, platform and level. Messages and errors are then overlaid with their scope, while a
 * crash has only what its record held. The home directory stays readable in m_json and is replaced
 * in toJson(), so a text added to an event needs no treatment of its own.
 */
#include "Services/CrashReportEvent.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonValue>
#include <QStringView>
#include <QUuid>

#include <array>
#include <charconv>
#include <csignal>

using namespace Qt::StringLiterals;

namespace {

QString levelName(ReportLevel level)
{
    // There is no default case, so that a compiler can point out a level added to the enum without
    // a name here.
    switch (level) {
    case ReportLevel::debug:
        return u"debug"_s;
    case ReportLevel::info:
        return u"info"_s;
    case ReportLevel::warning:
        return u"warning"_s;
    case ReportLevel::error:
        return u"error"_s;
    case ReportLevel::fatal:
        return u"fatal"_s;
    }
    Q_UNREACHABLE();
    return {};
}

QString timestampText(const QDateTime &time)
{
    // Converting to UTC first gives the text a closing "Z" instead of leaving the zone open, as in
    // "2024-05-01T10:00:00.000Z".
    return time.toUTC().toString(Qt::ISODateWithMs);
}

// The common part is taken by value, so the caller's object stays as it was. insert() replaces a
// member of the same name, so the four values set here win over those the common part may carry.
QJsonObject started(QJsonObject common, ReportLevel level, const QDateTime &time)
{
    common.insert(u"event_id"_s, QUuid::createUuid().toString(QUuid::Id128));
    common.insert(u"timestamp"_s, timestampText(time));
    common.insert(u"platform"_s, u"native"_s);
    common.insert(u"level"_s, levelName(level));
    return common;
}

QJsonObject scoped(QJsonObject event, const ReportScope &scope)
{
    if (scope.level)
        event.insert(u"level"_s, levelName(*scope.level));
    // Tags are not merged as the contexts below are: a "tags" object already in the event is
    // replaced whole, and it stays when the scope has none.
    if (!scope.tags.isEmpty()) {
        QJsonObject tags;
        for (auto tag = scope.tags.cbegin(); tag != scope.tags.cend(); ++tag)
            tags.insert(tag.key(), tag.value());
        event.insert(u"tags"_s, tags);
    }
    if (!scope.contexts.isEmpty()) {
        // Starts from the contexts already in the event, or from an empty object when there are
        // none. A scope context of a new name is added beside them; one of the same name replaces
        // the earlier one entirely, not member by member.
        QJsonObject contexts = event.value(u"contexts"_s).toObject();
        for (auto context = scope.contexts.cbegin(); context != scope.contexts.cend(); ++context)
            contexts.insert(context.key(), QJsonObject::fromVariantMap(context.value()));
        event.insert(u"contexts"_s, contexts);
    }
    return event;
}

struct SignalName
{
    int number;
    QStringView name;
    QStringView description;
};

// These are the signals CrashCapture handles. One added there without a row here is still
// reported, but under the general name signalName() falls back to.
constexpr std::array<SignalName, 5> signalNames {{
        {SIGSEGV, u"SIGSEGV", u"Segmentation fault"},
        {SIGBUS, u"SIGBUS", u"Bus error"},
        {SIGILL, u"SIGILL", u"Illegal instruction"},
        {SIGFPE, u"SIGFPE", u"Floating-point exception"},
        {SIGABRT, u"SIGABRT", u"Aborted"},
}};

SignalName signalName(int number)
{
    for (const SignalName &known : signalNames) {
        if (known.number == number)
            return known;
    }
    return {number, u"signal", u"Fatal signal"};
}

// Accepts the text only when all of it is a number in range: "11" gives 11, while "", "11x" and "
// 11" give nothing.
std::optional<qint64> wholeNumber(QByteArrayView text)
{
    qint64 value = 0;
    const auto [end, error] = std::from_chars(text.begin(), text.end(), value);
    if (error != std::errc() || end != text.end())
        return std::nullopt;
    return value;
}

// Tells whether a character next to a match would make it part of a longer file name.
bool isNameCharacter(QChar character)
{
    return character.isLetterOrNumber() || character == u'_' || character == u'-'
            || character == u'.';
}

// Replaces the home directory where it stands as a whole path or the start of one, so that
// "/home/al" does not eat the start of "/home/alice".
QString withoutHome(const QString &text, const QString &home)
{
    // `from` is the end of the last match handled, and the text before it is already in the
    // result. The home must not be empty: an empty match would never move `from` forward and the
    // loop would not end.
    QString result;
    qsizetype from = 0;
    for (qsizetype at = text.indexOf(home); at >= 0; at = text.indexOf(home, from)) {
        const qsizetype end = at + home.size();
        // With the home "/home/al", "/home/al/x" becomes "~/x", but "/mnt/home/al" stays, because
        // the "t" before the match shows a longer path.
        const bool whole = (at == 0 || !isNameCharacter(text[at - 1]))
                && (end == text.size() || !isNameCharacter(text[end]));
        result += QStringView(text).sliced(from, at - from);
        result += whole ? QStringView(u"~") : QStringView(text).sliced(at, home.size());
        from = end;
    }
    result += QStringView(text).sliced(from);
    return result;
}

// Walks arrays and objects recursively and rewrites member names as well as values, since a path
// can stand in either. Numbers, booleans and null pass through unchanged.
QJsonValue withoutHome(const QJsonValue &value, const QString &home)
{
    if (value.isString())
        return withoutHome(value.toString(), home);
    if (value.isArray()) {
        QJsonArray array;
        for (const QJsonValue &element : value.toArray())
            array.append(withoutHome(element, home));
        return array;
    }
    if (value.isObject()) {
        QJsonObject object;
        const QJsonObject original = value.toObject();
        for (auto member = original.constBegin(); member != original.constEnd(); ++member)
            object.insert(withoutHome(member.key(), home), withoutHome(member.value(), home));
        return object;
    }
    return value;
}

} // namespace

CrashReportEvent::CrashReportEvent(QJsonObject json)
    : m_json(std::move(json))
{ }

CrashReportEvent CrashReportEvent::message(const QJsonObject &common, const QString &message,
                                           const ReportScope &scope)
{
    QJsonObject event = started(common, ReportLevel::info, QDateTime::currentDateTimeUtc());
    event.insert(u"message"_s, message);
    return CrashReportEvent(scoped(std::move(event), scope));
}

CrashReportEvent CrashReportEvent::error(const QJsonObject &common, const ReportError &error,
                                         const ReportScope &scope)
{
    QJsonObject event = started(common, ReportLevel::error, QDateTime::currentDateTimeUtc());
    event.insert(u"exception"_s,
                 QJsonObject {{u"type"_s, error.type},
                              {u"value"_s, error.description},
                              {u"mechanism"_s, u"captured"_s}});
    return CrashReportEvent(scoped(std::move(event), scope));
}

std::optional<CrashReportEvent> CrashReportEvent::fromCrashRecord(const QByteArray &record)
{
    QJsonObject common;
    // The first reason is the one kept. A fatal Qt message or an uncaught exception writes its
    // line before the abort, so a later one can only be a consequence.
    std::optional<QString> reason;
    std::optional<qint64> signalNumber;
    std::optional<qint64> seconds;
    QJsonArray frames;
    bool inFrames = false;
    for (const QByteArray &line : record.split('\n')) {
        // Once "frames" has been seen, a line is a frame whatever it begins with. The empty piece
        // that split() leaves after the last newline is skipped.
        if (inFrames) {
            if (!line.isEmpty())
                frames.append(QString::fromUtf8(line));
            continue;
        }
        // Only the first space separates, so a value may hold spaces itself: "reason Qt fatal: x"
        // gives the key "reason" and the value "Qt fatal: x". A line without a space is all key.
        const qsizetype space = line.indexOf(' ');
        const QByteArrayView key = QByteArrayView(line).first(space < 0 ? line.size() : space);
        const QByteArrayView value
                = space < 0 ? QByteArrayView() : QByteArrayView(line).sliced(space + 1);
        if (key == "frames")
            inFrames = true;
        else if (key == "context")
            common = QJsonDocument::fromJson(value.toByteArray()).object();
        else if (key == "reason" && !reason)
            reason = QString::fromUtf8(value);
        else if (key == "signal")
            signalNumber = wholeNumber(value);
        else if (key == "time")
            seconds = wholeNumber(value);
    }
    // The signal line is what makes a record a crash; a reason alone is not enough.
    if (!signalNumber)
        return std::nullopt;

    const SignalName signal = signalName(int(*signalNumber));
    // The record is read at a later start, so the time of the crash has to come from it. The
    // present time stands in when that line is missing or malformed.
    const QDateTime time = seconds ? QDateTime::fromSecsSinceEpoch(*seconds, Qt::UTC)
                                   : QDateTime::currentDateTimeUtc();
    QJsonObject event = started(common, ReportLevel::fatal, time);
    // A known reason says more than the signal: an uncaught exception arrives as SIGABRT, and its
    // text then takes the place of "Aborted".
    event.insert(u"exception"_s,
                 QJsonObject {{u"type"_s, signal.name.toString()},
                              {u"value"_s, reason.value_or(signal.description.toString())},
                              {u"mechanism"_s, u"signal"_s},
                              {u"signal"_s, *signalNumber},
                              {u"frames"_s, frames}});
    return CrashReportEvent(std::move(event));
}

QJsonObject CrashReportEvent::breadcrumb(const ReportBreadcrumb &breadcrumb, const QDateTime &time)
{
    return {{u"timestamp"_s, timestampText(time)},
            {u"category"_s, breadcrumb.category},
            {u"level"_s, levelName(breadcrumb.level)},
            {u"message"_s, breadcrumb.message},
            {u"data"_s, QJsonObject::fromVariantMap(breadcrumb.data)}};
}

QByteArray CrashReportEvent::toJson() const
{
    const QString home = QDir::homePath();
    // A home of "/" would turn every path into nonsense and hide nothing.
    const QJsonObject event = home.size() > 1 ? withoutHome(m_json, home).toObject() : m_json;
    return QJsonDocument(event).toJson(QJsonDocument::Compact);
}
