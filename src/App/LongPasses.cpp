/*
 * Filters the passes that MainThreadPasses reports and turns each one over the frame limit into a
 * line of text for the print function. lineFor() decides and formats without touching any state;
 * forApplication() supplies the standard output as the destination.
 */
#include "App/LongPasses.h"

#include "Platform/ArgumentDomain.h"
#include "Platform/BuildInfo.h"

#include <QMetaEnum>

#include <cstdio>

using namespace Qt::StringLiterals;

namespace {

// Converts through double to keep the fraction: 42,130,000 ns gives "42.1".
QByteArray millisecondsText(std::chrono::nanoseconds duration)
{
    return QByteArray::number(std::chrono::duration<double, std::milli>(duration).count(), 'f', 1);
}

// Qt's own types by their names; an application's own by their numbers.
QByteArray eventName(QEvent::Type type)
{
    const char *name = QMetaEnum::fromType<QEvent::Type>().valueToKey(type);
    return name ? QByteArray(name) : QByteArray::number(int(type));
}

} // namespace

LongPasses::LongPasses(Print print, QObject *parent)
    : QObject(parent)
    , m_passes([print = std::move(print)](const MainThreadPasses::Pass &pass) {
        if (const std::optional<QByteArray> line = lineFor(pass))
            print(*line);
    })
{ }

LongPasses *LongPasses::forApplication(QObject *parent)
{
    // A release build returns before its arguments are read; elsewhere an absent argument counts
    // as false.
    if (BuildInfo::isReleaseBuild
        || !ArgumentDomain::fromApplication().boolValue(u"printLongPasses"_s).value_or(false))
        return nullptr;
    return new LongPasses(
            [](const QByteArray &line) {
                std::fwrite(line.constData(), 1, std::size_t(line.size()), stdout);
                // Flushed line by line, because output sent to a pipe or file would otherwise sit
                // in the buffer.
                std::fflush(stdout);
            },
            parent);
}

std::optional<QByteArray> LongPasses::lineFor(const MainThreadPasses::Pass &pass)
{
    // Exactly 16 ms is still within the frame, while 16.04 ms is reported and prints as "16.0".
    if (pass.wall <= frame)
        return std::nullopt;
    QByteArray line = "long-pass " + millisecondsText(pass.wall) + " ms wall, "
            + millisecondsText(pass.cpu) + " ms cpu";
    if (pass.firstEvent != QEvent::None)
        line += ", first " + eventName(pass.firstEvent) + " to " + pass.firstReceiver;
    return line + '\n';
}
