// The friend-group consent: the disclosure the friend-group model loaded, which fills the sheet in
// when it arrives, and the answer sent through the model, which reloads the groups on success
// and keeps a refusal as its error.
#pragma once

#include "ViewModels/Components/ConsentDisclosureForm.h"
#include "ViewModels/Gamification/FriendGroupsViewModel.h"

#include <QPointer>

class FriendGroupConsentForm : public ConsentDisclosureForm
{
    Q_OBJECT
    Q_PROPERTY(FriendGroupsViewModel *groups READ groups WRITE setGroups NOTIFY groupsChanged)

public:
    using ConsentDisclosureForm::ConsentDisclosureForm;

    FriendGroupsViewModel *groups() const { return m_groups; }
    void setGroups(FriendGroupsViewModel *groups);

Q_SIGNALS:
    void groupsChanged();

protected:
    std::optional<CDRDisclosure> disclosure() const override;
    QCoro::Task<> send(bool granted) override;

private:
    QPointer<FriendGroupsViewModel> m_groups;
};
