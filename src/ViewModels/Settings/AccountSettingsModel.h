// The Account tab of the settings window: who is signed in, and whether the account signs in
// with a password at all. Follows the shared user store.
//
// Main thread only.
#pragma once

#include <QObject>
#include <QString>

#include <memory>

class UserStore;

class AccountSettingsModel : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool hasUser READ hasUser NOTIFY userChanged)
    Q_PROPERTY(QString initials READ initials NOTIFY userChanged)
    // Empty while no user is held.
    Q_PROPERTY(QString fullName READ fullName NOTIFY userChanged)
    Q_PROPERTY(QString email READ email NOTIFY userChanged)
    // The profile summary's name line: the full name, "—" while no user is held.
    Q_PROPERTY(QString summaryName READ summaryName NOTIFY userChanged)
    // Only an account the service says has no password goes without the row.
    Q_PROPERTY(bool showsPassword READ showsPassword NOTIFY userChanged)

public:
    explicit AccountSettingsModel(std::shared_ptr<UserStore> users, QObject *parent = nullptr);
    // Over the shared user store.
    explicit AccountSettingsModel(QObject *parent = nullptr);
    ~AccountSettingsModel() override;

    bool hasUser() const;
    QString initials() const;
    QString fullName() const;
    QString email() const;
    QString summaryName() const;
    bool showsPassword() const;

Q_SIGNALS:
    void userChanged();

private:
    const std::shared_ptr<UserStore> m_users;
};
