/*
 * Ties the consent sheet to the friend-group model: the disclosure is read from the model on
 * demand, and its consentChanged signal is passed on as disclosureChanged.
 */
#include "ViewModels/Gamification/FriendGroupConsentForm.h"

void FriendGroupConsentForm::setGroups(FriendGroupsViewModel *groups)
{
    if (m_groups == groups)
        return;
    // Without this the former model would go on announcing disclosures for the new one.
    if (m_groups)
        disconnect(m_groups, nullptr, this, nullptr);
    m_groups = groups;
    if (m_groups)
        connect(m_groups, &FriendGroupsViewModel::consentChanged, this,
                &ConsentDisclosureForm::disclosureChanged);
    Q_EMIT groupsChanged();
    // The new model may already hold a consent, for which no signal will come.
    Q_EMIT disclosureChanged();
}

std::optional<CDRDisclosure> FriendGroupConsentForm::disclosure() const
{
    if (!m_groups || !m_groups->consent())
        return std::nullopt;
    return m_groups->consent()->disclosure;
}

QCoro::Task<> FriendGroupConsentForm::send(bool granted)
{
    // Kept in the frame: the form may go while the answer is on its way.
    const QPointer<FriendGroupsViewModel> groups(m_groups);
    if (groups)
        co_await groups->setConsent(granted);
}
