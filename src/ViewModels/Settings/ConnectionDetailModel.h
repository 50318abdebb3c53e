// One bank connection's detail screen: what it shows of the connection its opener gave it, the
// busy state of the opener's profile model, and the sync and disconnect it asks that model for.
//
// Main thread only. The sync and the disconnect belong to the profile model, not to the screen:
// they go on when the screen has gone.
#pragma once

#include "ViewModels/Account/ProfileViewModel.h"

#include <QDateTime>
#include <QLocale>
#include <QObject>
#include <QPointer>
#include <QString>

class ConnectionDetailModel : public QObject
{
    Q_OBJECT
    // The opener's model, shared so that its busy sets and its reloaded list show here.
    Q_PROPERTY(ProfileViewModel *profile READ profile WRITE setProfile NOTIFY profileChanged)
    // The connection as the opener listed it, and as the profile lists it again once a sync has
    // ended: the time of a sync that went through shows under "Last Synced".
    Q_PROPERTY(
            QString connectionId READ connectionId WRITE setConnectionId NOTIFY connectionChanged)
    Q_PROPERTY(QString institutionName READ institutionName WRITE setInstitutionName NOTIFY
                       connectionChanged)
    // The status's raw value: "connected", "expired", …
    Q_PROPERTY(QString status READ status WRITE setStatus NOTIFY connectionChanged)
    // As the service wrote it; empty when the connection never synced.
    Q_PROPERTY(
            QString lastSyncedAt READ lastSyncedAt WRITE setLastSyncedAt NOTIFY connectionChanged)
    Q_PROPERTY(QString statusTitle READ statusTitle NOTIFY connectionChanged)
    Q_PROPERTY(QString lastSyncedText READ lastSyncedText NOTIFY connectionChanged)
    Q_PROPERTY(QString disconnectTitle READ disconnectTitle NOTIFY connectionChanged)
    Q_PROPERTY(bool isSyncing READ isSyncing NOTIFY busyChanged)
    Q_PROPERTY(bool isDisconnecting READ isDisconnecting NOTIFY busyChanged)
    // Both actions wait while either runs.
    Q_PROPERTY(bool isLocked READ isLocked NOTIFY busyChanged)

public:
    explicit ConnectionDetailModel(QObject *parent = nullptr);

    // The service's date text as a date and time with the abbreviated month and the minutes, in
    // `locale` and the system's time zone; a text that reads as no date comes back unchanged.
    static QString lastSyncedText(const QString &serverDate, const QLocale &locale);
    // The same in the locale of the language chosen inside the application.
    static QString lastSyncedText(const QString &serverDate);
    // The confirmation's title; the name is shown as it stands, whatever characters it holds.
    static QString disconnectTitle(const QString &institutionName);

    ProfileViewModel *profile() const { return m_profile; }
    void setProfile(ProfileViewModel *profile);
    QString connectionId() const { return m_connectionId; }
    void setConnectionId(const QString &id);
    QString institutionName() const { return m_institutionName; }
    void setInstitutionName(const QString &name);
    QString status() const { return m_status; }
    void setStatus(const QString &status);
    QString lastSyncedAt() const { return m_lastSyncedAt; }
    void setLastSyncedAt(const QString &text);

    QString statusTitle() const;
    QString lastSyncedText() const { return lastSyncedText(m_lastSyncedAt); }
    QString disconnectTitle() const { return disconnectTitle(m_institutionName); }
    bool isSyncing() const;
    bool isDisconnecting() const;
    bool isLocked() const { return isSyncing() || isDisconnecting(); }

    // Ignored while locked.
    Q_INVOKABLE void sync();
    // The user confirmed. disconnectFinished follows once the request has ended, whether it
    // removed the connection or failed.
    Q_INVOKABLE void confirmDisconnect();

Q_SIGNALS:
    void profileChanged();
    void connectionChanged();
    void busyChanged();
    void disconnectFinished();

private:
    QCoro::Task<> runDisconnect();
    // The status and sync time of the connection as the profile's list holds it now.
    void showListedConnection();

    QPointer<ProfileViewModel> m_profile;
    QMetaObject::Connection m_syncingConnection;
    QMetaObject::Connection m_deletingConnection;
    QString m_connectionId;
    QString m_institutionName;
    QString m_status;
    QString m_lastSyncedAt;
};
