// The assistant chat: the conversation on screen, one question at a time sent with the last
// eight messages before it, the answer appended, and the coin balance the answer reports passed
// on to the app-wide coin store. Every failure becomes one short text; the question stays.
//
// Main thread only; bound to its screen: destroying the model stops the request under way,
// which then changes nothing. Nothing is kept between chats.
#pragma once

#include "Models/AssistantMessage.h"
#include "Platform/CancellationToken.h"
#include "Shared/LocalizedMessage.h"
#include "ViewModels/KeyedListModel.h"

#include <QCoroTask>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

#include <array>
#include <memory>
#include <optional>

class APIError;
class AssistantService;

// One message as the chat list shows it.
struct AssistantMessageRow
{
    QString id;
    // "user" or "assistant".
    QString role;
    QString content;

    static std::array<ListRole<AssistantMessageRow>, 3> roles();
};

class AssistantViewModel : public QObject
{
    Q_OBJECT
    Q_PROPERTY(KeyedListModelBase *messageList READ messageList CONSTANT)
    Q_PROPERTY(bool isSending READ isSending WRITE setSending NOTIFY isSendingChanged)
    // Empty when there is none; the screen clears it by writing an empty text.
    Q_PROPERTY(QString error READ errorText WRITE setErrorText NOTIFY errorChanged)
    Q_PROPERTY(bool hasCoinBalance READ hasCoinBalance NOTIFY coinBalanceChanged)
    Q_PROPERTY(qint64 coinBalance READ coinBalanceOrZero NOTIFY coinBalanceChanged)
    Q_PROPERTY(
            QStringList suggestedQuestions READ suggestedQuestions NOTIFY suggestedQuestionsChanged)

public:
    // How many earlier messages travel with a question.
    static constexpr qsizetype maxHistory = 8;

    explicit AssistantViewModel(std::shared_ptr<AssistantService> service,
                                QObject *parent = nullptr);
    ~AssistantViewModel() override;

    // Oldest first.
    const QList<AssistantMessage> &messages() const { return m_messages; }
    KeyedListModelBase *messageList() { return &m_messageList; }
    bool isSending() const { return m_isSending; }
    void setSending(bool sending);
    std::optional<QString> error() const { return m_error.text(); }
    QString errorText() const { return m_error.textOrEmpty(); }
    void setErrorText(const QString &error);
    const std::optional<qint64> &coinBalance() const { return m_coinBalance; }
    bool hasCoinBalance() const { return m_coinBalance.has_value(); }
    qint64 coinBalanceOrZero() const { return m_coinBalance.value_or(0); }

    // The four starter questions of an empty chat, in the language chosen now.
    static QStringList suggestedQuestions();
    // The text shown for a failed question.
    static QString errorMessage(const APIError &error);

    // Asks the trimmed text; blank text, or a question while one waits, changes nothing.
    QCoro::Task<> send(QString text);

Q_SIGNALS:
    void messagesChanged();
    void isSendingChanged();
    void errorChanged();
    void coinBalanceChanged();
    void suggestedQuestionsChanged();

private:
    void append(AssistantMessage message);
    void setError(const std::optional<LocalizedText> &error);
    void setCoinBalance(qint64 balance);

    const std::shared_ptr<AssistantService> m_service;
    QList<AssistantMessage> m_messages;
    KeyedListModel<AssistantMessageRow> m_messageList;
    bool m_isSending = false;
    LocalizedMessage m_error {this, &AssistantViewModel::errorChanged};
    std::optional<qint64> m_coinBalance;
    // Last: destroying the model stops its request while every other member still stands.
    Async::CancellationScope m_work;
};
