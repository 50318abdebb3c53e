// The signed-in user's profile for every screen: each profile the user service receives is
// published here.
//
// Main thread only, but for clearForSignOut(). The sign-out clear also moves signOutGeneration:
// a profile request notes it before it is sent and publishes its answer only while it is
// unchanged, so an answer that arrives after sign-out never brings the old user back.
#pragma once

#include "Models/UserProfile.h"

#include <QObject>

#include <memory>
#include <optional>

class UserStore : public QObject
{
    Q_OBJECT
    // None before the first profile arrives and after sign-out. Every assignment notifies, also of
    // an equal profile.
    Q_PROPERTY(std::optional<UserProfile> user READ user WRITE setUser NOTIFY userChanged)

public:
    explicit UserStore(QObject *parent = nullptr);

    // The application's instance, installed at start-up; tests install their own. Asked for
    // before one is installed, it stops the program.
    static std::shared_ptr<UserStore> shared();
    // None uninstalls it.
    static void setShared(std::shared_ptr<UserStore> store);

    const std::optional<UserProfile> &user() const { return m_user; }
    void setUser(const std::optional<UserProfile> &user);

    qint64 signOutGeneration() const { return m_signOutGeneration; }

    // On the main thread (at once when called there): moves signOutGeneration, then empties
    // `user`.
    static void clearForSignOut();

Q_SIGNALS:
    void userChanged();

private:
    void resetForSignOut();

    std::optional<UserProfile> m_user;
    qint64 m_signOutGeneration = 0;
};
