// The notifications inbox: the newest page of the account's notifications, the number still
// unread, and marking them read one list of ids at a time or all at once.
//
// The unread count is stamped: every count request, every local change of the count and every
// mark-all raises the stamp, and a count answer lands only while the stamp it left with still
// stands and no mark-all runs. So a count asked before a mark-read and answered after it never
// puts back the notifications just read. Pages have no such guard: two loads that overlap each
// apply their own page as it arrives.
//
// Operations never throw; failures show through error(). Each keeps the model alive until it
// ends, so one started from a sheet that closes still lands here; only the reads stop, with
// cancelReads(), once the screen the inbox belongs to has gone. Main thread only.
#pragma once

#include "Models/NotificationItem.h"
#include "Platform/CancellationToken.h"
#include "Services/NotificationServicing.h"
#include "Shared/LocalizedMessage.h"
#include "ViewModels/Components/ScreenState.h"
#include "ViewModels/KeyedListModel.h"

#include <QCoroTask>
#include <QObject>
#include <QString>
#include <QStringList>

#include <array>
#include <memory>
#include <optional>

// One row of the inbox as the sheet draws it.
struct InboxRow
{
    QString id;
    QString title;
    QString body;
    bool isRead = false;
    QString createdAt;
    // The section a tap opens; empty when the notification names none.
    QString route;

    static InboxRow from(const NotificationItem &item);
    static std::array<ListRole<InboxRow>, 6> roles();
};

class NotificationsViewModel
    : public QObject
    , public std::enable_shared_from_this<NotificationsViewModel>
{
    Q_OBJECT
    Q_PROPERTY(KeyedListModelBase *notifications READ notificationsModel CONSTANT)
    Q_PROPERTY(int unreadCount READ unreadCount NOTIFY unreadCountChanged)
    // Failed while no page ever came; empty for a page with no notification.
    Q_PROPERTY(ScreenState *state READ state CONSTANT)
    Q_PROPERTY(bool isLoading READ isLoading NOTIFY isLoadingChanged)
    Q_PROPERTY(bool isMarkingAllRead READ isMarkingAllRead NOTIFY isMarkingAllReadChanged)
    // Empty when there is none.
    Q_PROPERTY(QString error READ errorText NOTIFY errorChanged)

public:
    static std::shared_ptr<NotificationsViewModel>
    create(std::shared_ptr<NotificationServicing> service);

    const QList<NotificationItem> &notifications() const { return m_notifications; }
    KeyedListModelBase *notificationsModel() { return &m_rows; }
    ScreenState *state() { return &m_state; }
    int unreadCount() const { return m_unreadCount; }
    bool isLoading() const { return m_isLoading; }
    bool isMarkingAllRead() const { return m_isMarkingAllRead; }
    std::optional<QString> error() const { return m_error.text(); }
    QString errorText() const { return m_error.textOrEmpty(); }

    // Shows the loading state around reload().
    QCoro::Task<> load();
    // The page, then the service's unread count; a failed page keeps the list and the count.
    QCoro::Task<> reload();
    QCoro::Task<> refreshUnreadCount();
    // Nothing is sent for an empty list.
    QCoro::Task<> markRead(QStringList ids);
    // Nothing happens while one runs or when the count is 0, whatever the rows show.
    QCoro::Task<> markAllRead();
    // The page and count reads on their way are cancelled and land nothing; later ones run.
    void cancelReads();

    static QString loadFailedText();
    static QString markFailedText();

Q_SIGNALS:
    void notificationsChanged();
    void unreadCountChanged();
    void isLoadingChanged();
    void isMarkingAllReadChanged();
    void errorChanged();

private:
    explicit NotificationsViewModel(std::shared_ptr<NotificationServicing> service);

    void setNotifications(QList<NotificationItem> notifications);
    void setUnreadCount(int count);
    void setIsLoading(bool loading);
    void setIsMarkingAllRead(bool marking);
    void setError(const std::optional<LocalizedText> &error);

    const std::shared_ptr<NotificationServicing> m_service;
    ScreenState m_state;
    QList<NotificationItem> m_notifications;
    KeyedListModel<InboxRow> m_rows;
    int m_unreadCount = 0;
    bool m_isLoading = false;
    bool m_isMarkingAllRead = false;
    LocalizedMessage m_error {this, &NotificationsViewModel::errorChanged};
    qint64 m_countGeneration = 0;
    // Last: destroying the model stops its reads first.
    Async::CancellationScope m_reads;
};
