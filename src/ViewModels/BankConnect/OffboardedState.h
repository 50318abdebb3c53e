// What the placeholder for a bank the service disconnected says and does: the copy of the
// notice's reason, the viewed event when it comes on screen (the store sends it once per
// reason, however often the placeholder appears), the reconnect event, and the refresh after
// the connect-bank sheet closes.
//
// The refresh outlives the placeholder: the screens stop showing it as soon as the notice is
// cleared, which is the refresh's second step, and the steps after it must still run. It holds
// the router, the store and the change feed itself and never touches this object.
#pragma once

#include "Models/OffboardedReason.h"

#include <QJSValue>
#include <QObject>
#include <QQmlParserStatus>
#include <QString>

#include <memory>

class AppRouter;
class OffboardedStore;
class TransactionChanges;

class OffboardedState
    : public QObject
    , public QQmlParserStatus
{
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    // The raw value of the notice's reason ("inactive"). Any other text is refused with a QML
    // warning and changes nothing.
    Q_PROPERTY(QString reason READ reason WRITE setReason NOTIFY reasonChanged)
    // The copy of the reason, in the chosen language.
    Q_PROPERTY(QString title READ title NOTIFY copyChanged)
    Q_PROPERTY(QString body READ body NOTIFY copyChanged)
    Q_PROPERTY(QString primaryTitle READ primaryTitle NOTIFY copyChanged)
    // A function without arguments, called as the refresh's last step; null or undefined for
    // none. Anything else is refused with a QML warning.
    Q_PROPERTY(QJSValue connectFinished READ connectFinished WRITE setConnectFinished NOTIFY
                       connectFinishedChanged)

public:
    // Over the shared router, store and change feed of the moment.
    explicit OffboardedState(QObject *parent = nullptr);
    ~OffboardedState() override;

    QString reason() const { return m_reason.rawValue(); }
    void setReason(const QString &rawValue);
    QString title() const;
    QString body() const;
    QString primaryTitle() const;
    QJSValue connectFinished() const { return m_connectFinished; }
    void setConnectFinished(const QJSValue &action);

    // "Connect your bank" was clicked; the caller then shows the connect-bank sheet.
    Q_INVOKABLE void reconnectTapped();
    // The connect-bank sheet closed, connected or cancelled: asks whether a bank is connected,
    // then the store (which clears the notice when any connection exists), then tells every
    // transaction list to reload and calls connectFinished, strictly in that order. Returns at
    // once; a second call while one runs starts a second refresh.
    Q_INVOKABLE void refreshAfterConnect();

    void classBegin() override { }
    // The placeholder is on screen.
    void componentComplete() override;

Q_SIGNALS:
    void reasonChanged();
    void copyChanged();
    void connectFinishedChanged();

private:
    const std::shared_ptr<AppRouter> m_router;
    const std::shared_ptr<OffboardedStore> m_store;
    const std::shared_ptr<TransactionChanges> m_changes;
    OffboardedReason m_reason = OffboardedReason::inactive;
    QJSValue m_connectFinished;
};
