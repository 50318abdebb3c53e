// The start-a-friend-group sheet: the name as typed, cut to the name limit and otherwise sent as
// it stands, and the creation. A refused creation keeps the sheet open with the name and shows
// the friend-group model's error.
//
// Main thread only. The creation outlives the form: it checks that the form still stands.
#pragma once

#include "Shared/LocalizedMessage.h"
#include "ViewModels/Gamification/FriendGroupsViewModel.h"

#include <QCoroTask>
#include <QObject>
#include <QPointer>
#include <QString>

class CreateFriendGroupForm : public QObject
{
    Q_OBJECT
    Q_PROPERTY(FriendGroupsViewModel *groups READ groups WRITE setGroups NOTIFY groupsChanged)
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY nameChanged)
    Q_PROPERTY(int nameLength READ nameLength NOTIFY nameChanged)
    Q_PROPERTY(int nameLimit READ nameLimit CONSTANT)
    // The last refused creation; empty when there is none.
    Q_PROPERTY(QString failure READ failure NOTIFY failureChanged)
    Q_PROPERTY(bool isWorking READ isWorking NOTIFY isWorkingChanged)
    Q_PROPERTY(bool canCreate READ canCreate NOTIFY canCreateChanged)

public:
    explicit CreateFriendGroupForm(QObject *parent = nullptr);

    FriendGroupsViewModel *groups() const { return m_groups; }
    void setGroups(FriendGroupsViewModel *groups);
    QString name() const { return m_name; }
    void setName(const QString &typed);
    int nameLength() const;
    int nameLimit() const;
    // In the language chosen at the call.
    QString failure() const { return m_failure.textOrEmpty(); }
    bool isWorking() const { return m_isWorking; }
    bool canCreate() const;

    // On success `created` tells the sheet to close.
    Q_INVOKABLE void create();

Q_SIGNALS:
    void groupsChanged();
    void nameChanged();
    void failureChanged();
    void isWorkingChanged();
    void canCreateChanged();
    void created();

private:
    QCoro::Task<> createWith(QString name);
    void setWorking(bool working);

    QPointer<FriendGroupsViewModel> m_groups;
    QString m_name;
    LocalizedMessage m_failure {this, &CreateFriendGroupForm::failureChanged};
    bool m_isWorking = false;
};
