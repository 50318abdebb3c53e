// The join-a-friend-group sheet: the code as typed, kept normalised, what the code leads to, and
// the join itself. A code that a link hands the friend-group model is taken over, also while the
// sheet is open, and used once.
//
// A preview is asked for each full-length code; answers may arrive in any order, so an answer
// counts only while the code it was asked for is still the code typed: a slow answer for an
// earlier code never shows another group under the current one. A failed preview shows nothing.
// A newer code stops the preview asked for an older one, and the form going stops the last.
//
// Main thread only. The join outlives the form: it checks that the form still stands.
#pragma once

#include "Models/FriendGroupInvitePreview.h"

#include "Platform/CancellationToken.h"
#include "Shared/LocalizedMessage.h"
#include "ViewModels/Gamification/FriendGroupsViewModel.h"

#include <QCoroTask>
#include <QObject>
#include <QPointer>
#include <QString>

#include <optional>

class JoinFriendGroupForm : public QObject
{
    Q_OBJECT
    Q_PROPERTY(FriendGroupsViewModel *groups READ groups WRITE setGroups NOTIFY groupsChanged)
    Q_PROPERTY(QString code READ code WRITE setCode NOTIFY codeChanged)
    Q_PROPERTY(bool hasPreview READ hasPreview NOTIFY previewChanged)
    Q_PROPERTY(QString previewName READ previewName NOTIFY previewChanged)
    Q_PROPERTY(int previewMemberCount READ previewMemberCount NOTIFY previewChanged)
    Q_PROPERTY(int previewMaxMembers READ previewMaxMembers NOTIFY previewChanged)
    // The last refused join; empty when there is none.
    Q_PROPERTY(QString failure READ failure NOTIFY failureChanged)
    Q_PROPERTY(bool isWorking READ isWorking NOTIFY isWorkingChanged)
    Q_PROPERTY(bool canJoin READ canJoin NOTIFY canJoinChanged)

public:
    explicit JoinFriendGroupForm(QObject *parent = nullptr);

    FriendGroupsViewModel *groups() const { return m_groups; }
    void setGroups(FriendGroupsViewModel *groups);
    QString code() const { return m_code; }
    // Upper-cased, trimmed and cut to the code length before it is kept.
    void setCode(const QString &typed);
    bool hasPreview() const { return m_preview.has_value(); }
    QString previewName() const { return m_preview ? m_preview->groupName : QString(); }
    // Small counts the service caps, shown as they are.
    int previewMemberCount() const
    {
        return m_preview ? static_cast<int>(m_preview->memberCount) : 0;
    }
    int previewMaxMembers() const
    {
        return m_preview ? static_cast<int>(m_preview->maxMembers) : 0;
    }
    // In the language chosen at the call.
    QString failure() const { return m_failure.textOrEmpty(); }
    bool isWorking() const { return m_isWorking; }
    bool canJoin() const;

    // Joins with the code; on success `joined` tells the sheet to close, else the model's error
    // shows as the failure.
    Q_INVOKABLE void join();

Q_SIGNALS:
    void groupsChanged();
    void codeChanged();
    void previewChanged();
    void failureChanged();
    void isWorkingChanged();
    void canJoinChanged();
    void joined();

private:
    void takePendingCode();
    QCoro::Task<> askPreview(QString code);
    QCoro::Task<> joinWith(QString code);
    void setPreview(std::optional<FriendGroupInvitePreview> preview);
    void setWorking(bool working);

    QPointer<FriendGroupsViewModel> m_groups;
    QString m_code;
    std::optional<FriendGroupInvitePreview> m_preview;
    LocalizedMessage m_failure {this, &JoinFriendGroupForm::failureChanged};
    bool m_isWorking = false;
    // Last, so that the form going stops its preview while every other member still stands.
    Async::CancellationScope m_previewRequest;
};
