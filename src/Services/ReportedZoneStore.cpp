/*
 * Remembers per user the last time zone the account accepted, and sends the current one when it
 * differs. The record is written after the update succeeds and only if no sign-out came during it,
 * so a lost update is tried again.
 */
#include "Services/ReportedZoneStore.h"

#include "Networking/Requests/ProfileChanges.h"
#include "Platform/Logging.h"
#include "Platform/UserDefaults.h"
#include "Services/UserService.h"
#include "Services/UserStore.h"

#include <QTimeZone>

#include <exception>
#include <utility>

using namespace Qt::StringLiterals;

namespace {

// Reading, writing and the sign-out wipe share this prefix; any other preference whose key began
// with it would be wiped too.
const QString zoneKeyPrefix = u"reportedZone."_s;

} // namespace

ReportedZoneStore::ReportedZoneStore(UserDefaults *defaults)
    : m_defaults(defaults)
{ }

ReportedZoneStore::ReportedZoneStore()
    : ReportedZoneStore(UserDefaults::standard())
{ }

std::optional<QString> ReportedZoneStore::reportedZone(const QString &userID) const
{
    return m_defaults->string(zoneKeyPrefix + userID);
}

void ReportedZoneStore::recordReported(const QString &userID, const QString &zoneID) const
{
    m_defaults->set(zoneKeyPrefix + userID, zoneID);
}

void ReportedZoneStore::clearForSignOut()
{
    UserDefaults *defaults = UserDefaults::standard();
    // The keys are held in a list of their own, so removing entries does not disturb the loop.
    const QStringList keys = defaults->keys();
    for (const QString &key : keys) {
        if (key.startsWith(zoneKeyPrefix))
            defaults->remove(key);
    }
}

QString currentTimeZoneID()
{
    return QString::fromUtf8(QTimeZone::systemTimeZoneId());
}

QCoro::Task<> reportTimeZoneIfChanged(bool isSignedIn, std::shared_ptr<UserService> users,
                                      ReportedZoneStore zones, QString zoneID)
{
    if (!isSignedIn)
        co_return;
    auto identifying = users->currentUserID(Async::CancellationToken::never());
    const std::optional<QString> userID = co_await identifying;
    // An absent record equals no zone, so a first report is sent; "Europe/Paris" recorded and
    // passed again stops here.
    if (!userID || zones.reportedZone(*userID) == zoneID)
        co_return;

    const auto userStore = UserStore::shared();
    // Taken before the update leaves, to be compared after it: a record written after the wipe
    // would outlast the sign-out.
    const qint64 signOutGeneration = userStore->signOutGeneration();
    ProfileChanges changes;
    changes.timeZone = zoneID;
    try {
        auto updating = users->updateProfile(changes, Async::CancellationToken::never());
        co_await updating;
    } catch (const std::exception &error) {
        qCWarning(lcNetwork) << "The time zone did not reach the account; trying again at the "
                                "next launch:"
                             << error.what();
        co_return;
    }
    if (userStore->signOutGeneration() == signOutGeneration)
        zones.recordReported(*userID, zoneID);
}
