/*
 * Runs the chat's question cycle: send() appends the question, marks the model as sending, waits
 * for the service, then appends the reply or sets an error, and clears the mark last. While the
 * mark is set, send() turns further questions away. append() keeps the messages and the rows drawn
 * from them in step. Failures of a request are held as functions that produce their text, not as
 * finished strings.
 */
#include "ViewModels/Insights/AssistantViewModel.h"

#include "Networking/APIError.h"
#include "Services/AssistantService.h"
#include "Services/CoinStore.h"
#include "Shared/AppLanguage.h"
#include "Shared/AppTranslator.h"

#include <exception>
#include <utility>

namespace {

QString assistantFallbackText()
{
    return AppLanguage::localized("Something went wrong. Please try again.");
}

AssistantMessageRow assistantRow(const AssistantMessage &message)
{
    return {message.id.toString(QUuid::WithoutBraces), message.role.rawValue(), message.content};
}

} // namespace

std::array<ListRole<AssistantMessageRow>, 3> AssistantMessageRow::roles()
{
    return {listRole<&AssistantMessageRow::id>("id"), listRole<&AssistantMessageRow::role>("role"),
            listRole<&AssistantMessageRow::content>("content")};
}

AssistantViewModel::AssistantViewModel(std::shared_ptr<AssistantService> service, QObject *parent)
    : QObject(parent)
    , m_service(std::move(service))
{
    // The questions are worked out on each read, so bindings need this signal to read them again
    // after a language change.
    connect(AppTranslator::shared().get(), &AppTranslator::languageRevisionChanged, this,
            &AssistantViewModel::suggestedQuestionsChanged);
}

AssistantViewModel::~AssistantViewModel() = default;

QStringList AssistantViewModel::suggestedQuestions()
{
    return {AppLanguage::localized("How much did I spend last month?"),
            AppLanguage::localized("What are my recurring subscriptions?"),
            AppLanguage::localized("Am I on track for my goals?"),
            AppLanguage::localized("How's my financial health?")};
}

QString AssistantViewModel::errorMessage(const APIError &error)
{
    switch (error.kind()) {
    case APIError::Kind::notFound:
        return AppLanguage::localized("Ask Orvanta isn't available yet. Check back soon.");
    case APIError::Kind::unauthorized:
        return AppLanguage::localized("Your session has expired. Please log in again.");
    case APIError::Kind::serverError:
        if (error.statusCode() == 503)
            return AppLanguage::localized(
                    "Orvanta is catching its breath. Please try again in a moment.");
        if (error.statusCode() == 402)
            return AppLanguage::localized("You don't have enough coins to ask Orvanta right now.");
        // Server errors other than 503 and 402 show the message the error carries, and the general
        // text when it has none.
        return error.message().value_or(assistantFallbackText());
    default: {
        const QString description = error.errorDescription();
        return description.isEmpty() ? assistantFallbackText() : description;
    }
    }
}

// The history is cut from the end of the conversation: with 11 messages it starts at index 3 and
// carries eight, with 3 messages the offset of -5 is raised to 0 and all three go along.
QCoro::Task<> AssistantViewModel::send(QString text)
{
    const QString question = text.trimmed();
    if (question.isEmpty() || m_isSending)
        co_return;
    setError(std::nullopt);
    // Taken before the question joins the list, so it never travels as its own history.
    const QList<AssistantMessage> history
            = m_messages.mid(qMax<qsizetype>(0, m_messages.size() - maxHistory));
    append(AssistantMessage(AssistantMessage::Role::user, question));
    setSending(true);

    const Async::CancellationToken token = m_work.token();
    const auto coins = CoinStore::shared();
    // Drawn before the request starts, not when the reply arrives, and given back to the store
    // together with the balance.
    const CoinStore::Ticket coinTicket = coins->ticket();
    std::optional<AssistantReply> reply;
    std::optional<LocalizedText> failure;
    try {
        auto asking = m_service->chat(question, history, token);
        reply = co_await asking;
    } catch (const APIError &error) {
        // Captures a copy of the error, because the caught exception ends with this handler while
        // the function is kept beyond it.
        failure = LocalizedText([error] { return errorMessage(error); });
    } catch (const std::exception &) {
        failure = LocalizedText(&assistantFallbackText);
    }
    // A cancelled token can mean that the model is already destroyed, so this check has to come
    // before any member is touched after the wait.
    if (token.isCancelled())
        co_return;
    if (reply) {
        append(AssistantMessage(AssistantMessage::Role::assistant, reply->reply));
        setCoinBalance(reply->coinBalance);
        coins->applyBalance(reply->coinBalance, coinTicket);
    } else {
        setError(failure);
    }
    setSending(false);
}

void AssistantViewModel::append(AssistantMessage message)
{
    // The rows are rebuilt from the whole conversation and replaced before messagesChanged, so a
    // listener finds both lists agreeing.
    m_messages.append(std::move(message));
    QList<AssistantMessageRow> rows;
    rows.reserve(m_messages.size());
    for (const AssistantMessage &each : std::as_const(m_messages))
        rows.append(assistantRow(each));
    m_messageList.replace(std::move(rows));
    Q_EMIT messagesChanged();
}

void AssistantViewModel::setSending(bool sending)
{
    if (m_isSending == sending)
        return;
    m_isSending = sending;
    Q_EMIT isSendingChanged();
}

void AssistantViewModel::setErrorText(const QString &error)
{
    setError(error.isEmpty() ? std::nullopt : std::optional(LocalizedText::fixed(error)));
}

void AssistantViewModel::setError(const std::optional<LocalizedText> &error)
{
    m_error.set(error);
}

void AssistantViewModel::setCoinBalance(qint64 balance)
{
    // The balance starts without a value, and an empty optional equals no number, so a first
    // balance of 0 is still announced.
    if (m_coinBalance == balance)
        return;
    m_coinBalance = balance;
    Q_EMIT coinBalanceChanged();
}
