/*
 * Checks, sends and reports a feedback message. canSend() depends on the message and on isSending,
 * so setMessage() and setSending() both take its value before their write and let updateCanSend()
 * signal a difference. send() claims the form through isSending, awaits the service and records
 * either didSend or an error.
 */
#include "ViewModels/Help/FeedbackFormViewModel.h"

#include "Networking/APIError.h"
#include "Platform/Async.h"
#include "Services/FeedbackSending.h"
#include "Shared/AppLanguage.h"

#include <algorithm>
#include <exception>
#include <utility>

namespace {

// An APIError speaks with its own description; one without a description, or another exception,
// gets the general sentence.
QString describe(const std::exception &failure)
{
    if (const auto *error = dynamic_cast<const APIError *>(&failure)) {
        const QString description = error->errorDescription();
        if (!description.isEmpty())
            return description;
    }
    return AppLanguage::localized("Couldn't send your feedback. Please try again.");
}

} // namespace

FeedbackFormViewModel::FeedbackFormViewModel(FeedbackSource source,
                                             std::shared_ptr<FeedbackSending> service,
                                             QObject *parent)
    : QObject(parent)
    , m_source(source)
    , m_service(std::move(service))
{ }

void FeedbackFormViewModel::setMessage(const QString &message)
{
    // Done before the equality test, so writing the same text again clears the error too.
    setError(std::nullopt);
    if (m_message == message)
        return;
    const bool before = canSend();
    m_message = message;
    Q_EMIT messageChanged();
    updateCanSend(before);
}

bool FeedbackFormViewModel::canSend() const
{
    if (m_isSending)
        return false;
    const int length = trimmedLength();
    return length >= 1 && length <= maximumLength;
}

int FeedbackFormViewModel::excessLength() const
{
    // 2003 scalars give 3; 1990 would give -10 and is raised to 0.
    return std::max(0, trimmedLength() - maximumLength);
}

int FeedbackFormViewModel::trimmedLength() const
{
    // toUcs4() makes each scalar one element: a character stored as a surrogate pair counts as 1,
    // where QString's size would say 2.
    return int(m_message.trimmed().toUcs4().size());
}

QCoro::Task<> FeedbackFormViewModel::send()
{
    if (!canSend())
        co_return;
    // From here canSend() is false, so a second send() returns at once.
    setSending(true);
    setError(std::nullopt);
    try {
        // The message goes out even when the form closes meanwhile: the user sent it. Only the
        // wait for its outcome ends with the form.
        auto sending = Async::withCancellation(
                m_service->sendFeedback(m_message, m_source, Async::CancellationToken::never()),
                m_lifetime.token());
        co_await sending;
        setDidSend(true);
    } catch (const Async::Cancelled &) {
        // The wait ended with the form, so no member may be touched here, not even to clear
        // isSending.
        co_return;
    } catch (const std::exception &failure) {
        setError(LocalizedText::describing(std::current_exception(), &describe));
    }
    setSending(false);
}

void FeedbackFormViewModel::submit()
{
    // A QCoro task starts at once and runs on after its handle is dropped.
    auto sending = send();
}

void FeedbackFormViewModel::setSending(bool sending)
{
    if (m_isSending == sending)
        return;
    const bool before = canSend();
    m_isSending = sending;
    Q_EMIT isSendingChanged();
    updateCanSend(before);
}

void FeedbackFormViewModel::setDidSend(bool sent)
{
    if (m_didSend == sent)
        return;
    m_didSend = sent;
    Q_EMIT didSendChanged();
}

void FeedbackFormViewModel::setError(const std::optional<LocalizedText> &error)
{
    m_error.set(error);
}

void FeedbackFormViewModel::updateCanSend(bool before)
{
    if (canSend() != before)
        Q_EMIT canSendChanged();
}
