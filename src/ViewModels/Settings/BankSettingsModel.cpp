/*
 * Tells the Banks tab when to show its empty state and asks the profile model to load again when
 * the tab needs it. The list and its phase stay in the ProfileViewModel; this class forwards that
 * model's changes as showsNoBanksChanged and works out the answer when read.
 */
#include "ViewModels/Settings/BankSettingsModel.h"

#include "ViewModels/Settings/BankConnectionStatusTitle.h"

BankSettingsModel::BankSettingsModel(QObject *parent)
    : QObject(parent)
{ }

void BankSettingsModel::setProfile(ProfileViewModel *profile)
{
    if (m_profile == profile)
        return;
    // The old profile's signals are dropped first, or it would go on announcing changes for a list
    // no longer shown here.
    QObject::disconnect(m_listConnection);
    QObject::disconnect(m_phaseConnection);
    m_profile = profile;
    if (profile) {
        m_listConnection = connect(profile, &ProfileViewModel::connectionsChanged, this,
                                   &BankSettingsModel::showsNoBanksChanged);
        m_phaseConnection = connect(profile->state(), &ScreenState::phaseChanged, this,
                                    &BankSettingsModel::showsNoBanksChanged);
    }
    Q_EMIT profileChanged();
    Q_EMIT showsNoBanksChanged();
}

bool BankSettingsModel::showsNoBanks() const
{
    return m_profile && m_profile->state()->phase() == ScreenState::Phase::Empty;
}

QString BankSettingsModel::statusTitle(const QString &status)
{
    const auto known = BankConnectionStatus::fromRawValue(status);
    return known ? bankConnectionStatusTitle(*known) : status;
}

void BankSettingsModel::shown()
{
    if (m_profile && m_profile->hasLoaded())
        reload();
}

void BankSettingsModel::addBankClosed()
{
    // Unlike shown(), this reloads whatever hasLoaded() says.
    if (m_profile)
        reload();
}

void BankSettingsModel::reload()
{
    // Dereferences m_profile unchecked, so callers test it first.
    auto loading = m_profile->load();
}
