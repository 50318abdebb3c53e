// Which time zone the service was last told about, per user, so that the launch reports the
// computer's zone only when it changed: "reportedZone.<user id>" in the standard preferences,
// holding the zone's IANA identifier.
#pragma once

#include <QCoroTask>
#include <QString>

#include <memory>
#include <optional>

class UserDefaults;
class UserService;

class ReportedZoneStore
{
public:
    // The defaults must outlive the store.
    explicit ReportedZoneStore(UserDefaults *defaults);
    // Over the standard defaults.
    ReportedZoneStore();

    // None when nothing, or something other than text, is recorded.
    std::optional<QString> reportedZone(const QString &userID) const;
    void recordReported(const QString &userID, const QString &zoneID) const;

    // Removes the record of every user from the standard defaults, so the next user's zone is
    // reported at their first launch. From any thread.
    static void clearForSignOut();

private:
    UserDefaults *m_defaults;
};

// The IANA identifier of the zone the computer is in now.
QString currentTimeZoneID();

// The launch task: when signed in and the user's id is known, sends the zone as the profile's
// time zone unless it is the one recorded for the user, and records it once the service took it.
// A failed send (logged) records nothing, so the next launch tries again; an answer that comes
// after a sign-out records nothing either. Main thread; never fails.
QCoro::Task<> reportTimeZoneIfChanged(bool isSignedIn, std::shared_ptr<UserService> users,
                                      ReportedZoneStore zones,
                                      QString zoneID = currentTimeZoneID());
