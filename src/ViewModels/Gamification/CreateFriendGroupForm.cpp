/*
 * Keeps the typed group name within the rules of FriendGroupRules and hands it to the friend-group
 * model for creation. Whether a creation is allowed depends on the name and on the working flag,
 * so setName and setWorking both announce it. The asynchronous part ends either in the created
 * signal or in a failure cause taken from the model.
 */
#include "ViewModels/Gamification/CreateFriendGroupForm.h"

#include "ViewModels/Gamification/FriendGroupRules.h"
#include "ViewModels/Gamification/FriendGroupsViewModel.h"

CreateFriendGroupForm::CreateFriendGroupForm(QObject *parent)
    : QObject(parent)
{ }

void CreateFriendGroupForm::setGroups(FriendGroupsViewModel *groups)
{
    if (m_groups == groups)
        return;
    m_groups = groups;
    Q_EMIT groupsChanged();
}

void CreateFriendGroupForm::setName(const QString &typed)
{
    const QString name = FriendGroupRules::groupName(typed);
    // A cut is a change the field must show, even when the kept name is the one before.
    if (name == m_name) {
        if (typed != name)
            Q_EMIT nameChanged();
        return;
    }
    // Read before and after the change, so the signal goes out only when the name becomes usable
    // or stops being so.
    const bool couldCreate = canCreate();
    m_name = name;
    Q_EMIT nameChanged();
    if (couldCreate != canCreate())
        Q_EMIT canCreateChanged();
}

int CreateFriendGroupForm::nameLength() const
{
    return FriendGroupRules::characterCount(m_name);
}

int CreateFriendGroupForm::nameLimit() const
{
    return FriendGroupRules::nameLimit;
}

bool CreateFriendGroupForm::canCreate() const
{
    return FriendGroupRules::isNameUsable(m_name) && !m_isWorking;
}

void CreateFriendGroupForm::create()
{
    // A creation under way makes canCreate false, so a second tap starts no second group.
    if (canCreate() && m_groups)
        createWith(m_name);
}

QCoro::Task<> CreateFriendGroupForm::createWith(QString name)
{
    // Held in the coroutine's frame, since the form or the model may be destroyed during the wait.
    const QPointer<CreateFriendGroupForm> form(this);
    const QPointer<FriendGroupsViewModel> groups(m_groups);
    m_failure.clear();
    setWorking(true);
    const bool created = co_await groups->create(name);
    if (!form)
        co_return;
    if (created)
        Q_EMIT form->created();
    else if (groups)
        form->m_failure.set(groups->errorCause());
    form->setWorking(false);
}

void CreateFriendGroupForm::setWorking(bool working)
{
    if (m_isWorking == working)
        return;
    m_isWorking = working;
    Q_EMIT isWorkingChanged();
    Q_EMIT canCreateChanged();
}
