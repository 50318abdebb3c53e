/*
 * Builds the subject that names this process to polkit and carries it over D-Bus. currentProcess
 * reads the kernel's stat line, has startTime pick the start time out of it, and gives no subject
 * when either step fails.
 */
#include "Platform/PolkitSubject.h"

#include <QDBusMetaType>
#include <QFile>
#include <QList>

#include <charconv>

#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

// Counted from the first field after the command name, which is field 3.
constexpr qsizetype startTimeIndex = 22 - 3;

} // namespace

std::optional<PolkitSubject> PolkitSubject::currentProcess()
{
    QFile file(u"/proc/self/stat"_s);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const std::optional<quint64> started = startTime(file.readAll());
    if (!started)
        return std::nullopt;
    // Each number's C++ type decides its D-Bus type inside the variant: u for the pid, t for the
    // start time, i for the uid.
    return PolkitSubject {u"unix-process"_s,
                          {{u"pid"_s, quint32(getpid())},
                           {u"start-time"_s, *started},
                           {u"uid"_s, qint32(getuid())}}};
}

std::optional<quint64> PolkitSubject::startTime(const QByteArray &stat)
{
    // The command name stands in parentheses and may itself hold spaces and parentheses: only the
    // last ')' ends it.
    const qsizetype nameEnd = stat.lastIndexOf(')');
    if (nameEnd < 0)
        return std::nullopt;
    // From "7 (a) b) S 1 ..." this keeps "S 1 ...": index 0 is field 3, so index 19 is field 22.
    const QList<QByteArray> fields = stat.sliced(nameEnd + 1).trimmed().split(' ');
    if (fields.size() <= startTimeIndex)
        return std::nullopt;
    const QByteArray &field = fields.at(startTimeIndex);
    const char *const end = field.constData() + field.size();
    quint64 value = 0;
    const auto [parsedEnd, error] = std::from_chars(field.constData(), end, value);
    // The whole field must be a number: "12x" parses as 12 but stops before the end, so it gives
    // none.
    if (field.isEmpty() || error != std::errc() || parsedEnd != end)
        return std::nullopt;
    return value;
}

void PolkitSubject::registerDBusType()
{
    qDBusRegisterMetaType<PolkitSubject>();
}

QDBusArgument &operator<<(QDBusArgument &argument, const PolkitSubject &subject)
{
    argument.beginStructure();
    argument << subject.kind << subject.details;
    argument.endStructure();
    return argument;
}

const QDBusArgument &operator>>(const QDBusArgument &argument, PolkitSubject &subject)
{
    argument.beginStructure();
    argument >> subject.kind >> subject.details;
    argument.endStructure();
    return argument;
}
