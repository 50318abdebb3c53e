// The feedback form: the message as typed, the send and its outcome. A message counts by its
// Unicode scalars once the white space and line breaks around it are trimmed: 1 to 2000 may be
// sent. Over-long text is never cut; the form says by how much it is over.
//
// Main thread only. Everything stops with the model.
#pragma once

#include "Networking/Requests/FeedbackSource.h"
#include "Platform/CancellationToken.h"
#include "Shared/LocalizedMessage.h"

#include <QCoroTask>
#include <QObject>
#include <QString>

#include <memory>
#include <optional>

class FeedbackSending;

class FeedbackFormViewModel : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString message READ message WRITE setMessage NOTIFY messageChanged)
    Q_PROPERTY(bool isSending READ isSending NOTIFY isSendingChanged)
    Q_PROPERTY(bool didSend READ didSend NOTIFY didSendChanged)
    // Empty when there is none.
    Q_PROPERTY(QString error READ errorText NOTIFY errorChanged)
    Q_PROPERTY(bool canSend READ canSend NOTIFY canSendChanged)
    // How many scalars the trimmed message has beyond the limit; 0 within it.
    Q_PROPERTY(int excessLength READ excessLength NOTIFY messageChanged)

public:
    static constexpr int maximumLength = 2000;

    FeedbackFormViewModel(FeedbackSource source, std::shared_ptr<FeedbackSending> service,
                          QObject *parent = nullptr);

    const QString &message() const { return m_message; }
    // Every write takes the last error away.
    void setMessage(const QString &message);
    bool isSending() const { return m_isSending; }
    bool didSend() const { return m_didSend; }
    std::optional<QString> error() const { return m_error.text(); }
    QString errorText() const { return m_error.textOrEmpty(); }
    FeedbackSource source() const { return m_source; }
    bool canSend() const;
    int excessLength() const;

    // Sends the message as typed, when it may be sent: didSend on success, else the failure's
    // sentence in error. Never throws.
    QCoro::Task<> send();
    // "Send": starts send() without waiting for it.
    Q_INVOKABLE void submit();

Q_SIGNALS:
    void messageChanged();
    void isSendingChanged();
    void didSendChanged();
    void errorChanged();
    void canSendChanged();

private:
    int trimmedLength() const;
    void setSending(bool sending);
    void setDidSend(bool sent);
    void setError(const std::optional<LocalizedText> &error);
    void updateCanSend(bool before);

    const FeedbackSource m_source;
    const std::shared_ptr<FeedbackSending> m_service;
    QString m_message;
    bool m_isSending = false;
    bool m_didSend = false;
    LocalizedMessage m_error {this, &FeedbackFormViewModel::errorChanged};
    Async::CancellationScope m_lifetime;
};
