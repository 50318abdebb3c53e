// What the benchmarks that launch the application give every launch: a throw-away home with a
// session bus (which starts no service the machine has installed) and an unlocked keyring of its
// own, so that the user's own preferences and keyring are never touched, and the demo user's
// session in that keyring for a signed-in launch.
#pragma once

#include "Platform/BuildInfo.h"
#include "Platform/SecretServiceKeychain.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusReply>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

#include <optional>

namespace Bench {

class LaunchSession
{
public:
    LaunchSession() = default;
    LaunchSession(const LaunchSession &) = delete;
    LaunchSession &operator=(const LaunchSession &) = delete;

    bool start()
    {
        if (!m_home.isValid())
            return false;
        const QString home = m_home.path();
        for (const char *folder : {"/config", "/data", "/cache", "/run"})
            QDir().mkpath(home + QLatin1String(folder));
        QFile::setPermissions(home + QStringLiteral("/run"),
                              QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                      | QFileDevice::ExeOwner);
        m_environment = QProcessEnvironment::systemEnvironment();
        m_environment.insert(QStringLiteral("HOME"), home);
        m_environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home + QStringLiteral("/config"));
        m_environment.insert(QStringLiteral("XDG_DATA_HOME"), home + QStringLiteral("/data"));
        m_environment.insert(QStringLiteral("XDG_CACHE_HOME"), home + QStringLiteral("/cache"));
        m_environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), home + QStringLiteral("/run"));

        m_bus.setProcessEnvironment(m_environment);
        m_bus.start(QStringLiteral("dbus-daemon"),
                    {QStringLiteral("--config-file=") + QStringLiteral(PELFIN_BUS_CONFIGURATION),
                     QStringLiteral("--nofork"), QStringLiteral("--print-address=1")});
        if (!m_bus.waitForStarted() || !m_bus.waitForReadyRead(10000))
            return false;
        const QString address = QString::fromUtf8(m_bus.readLine().trimmed());
        m_environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), address);
        // The bench writes into this keyring itself.
        qputenv("DBUS_SESSION_BUS_ADDRESS", address.toUtf8());

        // A login password on its input makes the daemon create the login keyring and unlock
        // it; it leaves with the bus.
        QProcess keyring;
        keyring.setProcessEnvironment(m_environment);
        keyring.start(QStringLiteral("gnome-keyring-daemon"),
                      {QStringLiteral("--unlock"), QStringLiteral("--components=secrets")});
        keyring.write("throw-away");
        keyring.closeWriteChannel();
        return keyring.waitForFinished(10000) && keyring.exitCode() == 0;
    }

    ~LaunchSession()
    {
        m_bus.terminate();
        m_bus.waitForFinished();
    }

    const QProcessEnvironment &environment() const { return m_environment; }

    // The process that answers for the keyring on the session's bus.
    std::optional<qint64> keyringProcess() const
    {
        const QDBusConnection bus = QDBusConnection::connectToBus(
                m_environment.value(QStringLiteral("DBUS_SESSION_BUS_ADDRESS")),
                QStringLiteral("bench"));
        const QDBusReply<uint> pid
                = bus.interface()->servicePid(QStringLiteral("org.freedesktop.secrets"));
        if (!pid.isValid())
            return std::nullopt;
        return qint64(pid.value());
    }

    // Writes the demo user's session into the keyring, as the fake service hands it out at
    // sign-in (it takes any token): the next launch is signed in.
    static bool signInAsDemoUser()
    {
        SecretServiceKeychain keychain;
        const QString service = QString::fromUtf8(BuildInfo::bundleIdentifier.data(),
                                                  qsizetype(BuildInfo::bundleIdentifier.size()))
                + QStringLiteral(".session");
        return keychain.write({service, QStringLiteral("accessToken"), std::nullopt},
                              "demo-access-5e0d2b17a9c3")
                && keychain.write({service, QStringLiteral("refreshToken"), std::nullopt},
                                  "demo-refresh-c84f1a6e2d97");
    }

private:
    QTemporaryDir m_home;
    QProcess m_bus;
    QProcessEnvironment m_environment;
};

} // namespace Bench
