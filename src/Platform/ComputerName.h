// The name the user gave this computer, for labels the service shows back to the user (the
// remembered devices of the e-mailed sign-in code).
#pragma once

#include <QString>

#include <optional>

class QDBusConnection;

// The desktop's pretty host name (org.freedesktop.hostname1), else the host name; absent when
// neither gives a non-blank name. Blocks for at most a short D-Bus timeout.
std::optional<QString> computerName();

// The same with the hostname service asked on `bus` and `hostName` as the fallback: the seam
// through which tests give a private bus and a host name of their own.
std::optional<QString> computerName(const QDBusConnection &bus, const QString &hostName);
