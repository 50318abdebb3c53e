/*
 * Backs the detail screen of one bank connection. The opener sets the id, name, status and sync
 * time, and the display texts are computed from those on each read. Busy state is never stored: it
 * is looked up by connection id in the profile model's sets of running syncs and deletions. When
 * those sets change, the screen is told through busyChanged, and after a sync the status and time
 * are copied again from the profile's list.
 */
#include "ViewModels/Settings/ConnectionDetailModel.h"

#include "Models/ServerDate.h"
#include "Shared/AppLanguage.h"
#include "Shared/AppTranslator.h"
#include "Shared/DateLabels.h"
#include "ViewModels/Settings/BankSettingsModel.h"

ConnectionDetailModel::ConnectionDetailModel(QObject *parent)
    : QObject(parent)
{
    // The status, the sync time and the confirmation read in the language of the moment.
    connect(AppTranslator::shared().get(), &AppTranslator::languageRevisionChanged, this,
            &ConnectionDetailModel::connectionChanged);
}

QString ConnectionDetailModel::lastSyncedText(const QString &serverDate, const QLocale &locale)
{
    const auto moment = parseServerDate(serverDate);
    if (!moment)
        return serverDate;
    return DateLabels::dateTimeLabel(*moment, locale);
}

QString ConnectionDetailModel::lastSyncedText(const QString &serverDate)
{
    return lastSyncedText(serverDate, AppLanguage::currentLocale());
}

QString ConnectionDetailModel::disconnectTitle(const QString &institutionName)
{
    // One substitution: a "%1" or "%" inside the name stays as it is.
    return AppLanguage::localized("Disconnect %1?").arg(institutionName);
}

void ConnectionDetailModel::setProfile(ProfileViewModel *profile)
{
    if (m_profile == profile)
        return;
    QObject::disconnect(m_syncingConnection);
    QObject::disconnect(m_deletingConnection);
    m_profile = profile;
    if (profile) {
        m_syncingConnection
                = connect(profile, &ProfileViewModel::syncingConnectionIdsChanged, this, [this] {
                      // This signal also fires for other connections, so the list is read whenever
                      // this one is not syncing. The values are copied before busyChanged goes
                      // out, so whoever reacts to the end of the sync already reads the new status
                      // and time.
                      if (!isSyncing())
                          showListedConnection();
                      Q_EMIT busyChanged();
                  });
        m_deletingConnection = connect(profile, &ProfileViewModel::deletingConnectionIdsChanged,
                                       this, &ConnectionDetailModel::busyChanged);
    }
    Q_EMIT profileChanged();
    // isSyncing and isDisconnecting are answered by the profile, so a new or null one can change
    // both.
    Q_EMIT busyChanged();
}

void ConnectionDetailModel::setConnectionId(const QString &id)
{
    if (m_connectionId == id)
        return;
    m_connectionId = id;
    Q_EMIT connectionChanged();
    // The busy lookups use the id as their key, so another connection may be idle where the last
    // one was busy.
    Q_EMIT busyChanged();
}

void ConnectionDetailModel::setInstitutionName(const QString &name)
{
    if (m_institutionName == name)
        return;
    m_institutionName = name;
    Q_EMIT connectionChanged();
}

void ConnectionDetailModel::setStatus(const QString &status)
{
    if (m_status == status)
        return;
    m_status = status;
    Q_EMIT connectionChanged();
}

void ConnectionDetailModel::setLastSyncedAt(const QString &text)
{
    if (m_lastSyncedAt == text)
        return;
    m_lastSyncedAt = text;
    Q_EMIT connectionChanged();
}

void ConnectionDetailModel::showListedConnection()
{
    // Needs a profile; its one caller runs on that profile's signal. If the id is not in the list,
    // the loop ends without a match and the values shown stay as they were.
    for (const BankConnection &listed : m_profile->connections()) {
        if (listed.id != m_connectionId)
            continue;
        setStatus(listed.status.rawValue());
        // A missing sync time becomes an empty string, the same form the property uses for a
        // connection that never synced.
        setLastSyncedAt(listed.lastSyncedAt.value_or(QString()));
        return;
    }
}

QString ConnectionDetailModel::statusTitle() const
{
    return BankSettingsModel::statusTitle(m_status);
}

bool ConnectionDetailModel::isSyncing() const
{
    return m_profile && m_profile->syncingConnectionIds().contains(m_connectionId);
}

bool ConnectionDetailModel::isDisconnecting() const
{
    return m_profile && m_profile->deletingConnectionIds().contains(m_connectionId);
}

void ConnectionDetailModel::sync()
{
    if (!m_profile || isLocked())
        return;
    auto syncing = m_profile->sync(m_connectionId);
}

void ConnectionDetailModel::confirmDisconnect()
{
    // A call dropped here never emits disconnectFinished, so a caller must not wait for it while
    // isLocked is true.
    if (!m_profile || isLocked())
        return;
    auto disconnecting = runDisconnect();
}

QCoro::Task<> ConnectionDetailModel::runDisconnect()
{
    // The screen may be destroyed while the request runs. The guarded pointer lives in the
    // coroutine's frame and is tested after the wait, and no member is touched before that test.
    const QPointer<ConnectionDetailModel> self(this);
    auto removing = m_profile->disconnect(m_connectionId);
    co_await removing;
    if (self)
        Q_EMIT self->disconnectFinished();
}
