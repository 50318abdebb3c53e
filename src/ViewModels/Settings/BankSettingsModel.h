// The Banks tab of the settings window: when the list of the window's profile reads as empty,
// and when the tab refreshes it.
//
// Main thread only. The loads belong to the profile model, which the window holds.
#pragma once

#include "ViewModels/Account/ProfileViewModel.h"

#include <QObject>
#include <QPointer>

class BankSettingsModel : public QObject
{
    Q_OBJECT
    Q_PROPERTY(ProfileViewModel *profile READ profile WRITE setProfile NOTIFY profileChanged)
    // "No connected banks": the list came and holds no connection, so neither a first load nor
    // a failed one reads as an account without banks.
    Q_PROPERTY(bool showsNoBanks READ showsNoBanks NOTIFY showsNoBanksChanged)

public:
    explicit BankSettingsModel(QObject *parent = nullptr);

    ProfileViewModel *profile() const { return m_profile; }
    void setProfile(ProfileViewModel *profile);
    bool showsNoBanks() const;

    // "Connected", "Expired", … for a status's raw value; an unknown value as it came.
    static QString statusTitle(const QString &status);

    // The tab came into view: a list already loaded is fetched again; the window makes the first
    // load itself.
    Q_INVOKABLE void shown();
    // The add-bank sheet closed, however it ended: a bank it connected shows in the list.
    Q_INVOKABLE void addBankClosed();

Q_SIGNALS:
    void profileChanged();
    void showsNoBanksChanged();

private:
    void reload();

    QPointer<ProfileViewModel> m_profile;
    QMetaObject::Connection m_listConnection;
    QMetaObject::Connection m_phaseConnection;
};
