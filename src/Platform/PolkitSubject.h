// Whom the polkit authority is asked about: on the bus, a (sa{sv}) of a kind and its details.
#pragma once

#include <QByteArray>
#include <QDBusArgument>
#include <QMetaType>
#include <QString>
#include <QVariantMap>

#include <optional>

struct PolkitSubject
{
    // "unix-process", "unix-session", ...
    QString kind;
    QVariantMap details;

    // This process as "unix-process": its pid, its start time and its uid. The start time tells
    // this process apart from a later one that reuses the pid. None when /proc/self/stat cannot
    // be read.
    static std::optional<PolkitSubject> currentProcess();

    // The start time (field 22, clock ticks after boot) of a /proc/<pid>/stat line; none when the
    // line does not hold one.
    static std::optional<quint64> startTime(const QByteArray &stat);

    // Once per process, before a subject goes on the bus.
    static void registerDBusType();
};

QDBusArgument &operator<<(QDBusArgument &argument, const PolkitSubject &subject);
const QDBusArgument &operator>>(const QDBusArgument &argument, PolkitSubject &subject);

Q_DECLARE_METATYPE(PolkitSubject)
