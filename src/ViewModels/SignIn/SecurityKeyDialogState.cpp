/*
 * Stands between a security-key ceremony and its dialog. The ceremony's calls move the step the
 * dialog shows, and askForPin() suspends until answerPin() stores an answer and emits pinAnswered.
 * Submitting, cancelling, finishing, asking anew and destruction all answer through answerPin(),
 * so an open question gets exactly one answer.
 */
#include "ViewModels/SignIn/SecurityKeyDialogState.h"

#include <QCoroSignal>

#include <utility>

SecurityKeyDialogState::~SecurityKeyDialogState()
{
    answerPin(std::nullopt);
}

void SecurityKeyDialogState::setCancelCeremony(std::function<void()> cancelCeremony)
{
    m_cancelCeremony = std::move(cancelCeremony);
}

void SecurityKeyDialogState::askToInsertKey()
{
    setStep(Step::InsertKey);
}

void SecurityKeyDialogState::askToTouchKey()
{
    setStep(Step::TouchKey);
}

QCoro::Task<std::optional<QByteArray>> SecurityKeyDialogState::askForPin()
{
    // A question still open belongs to an ended ceremony.
    answerPin(std::nullopt);
    m_isAskingForPin = true;
    setStep(Step::EnterPin);
    co_await qCoro(this, &SecurityKeyDialogState::pinAnswered);
    // Moves the PIN out and leaves none behind, so the next question cannot pick up an old one.
    co_return std::exchange(m_pin, std::nullopt);
}

void SecurityKeyDialogState::finished()
{
    answerPin(std::nullopt);
    setStep(Step::Closed);
}

void SecurityKeyDialogState::submitPin(const QString &pin)
{
    // Without an open question, a late submit must not move the step to TouchKey.
    if (!m_isAskingForPin)
        return;
    if (pin.isEmpty()) {
        answerPin(std::nullopt);
        return;
    }
    answerPin(pin.toUtf8());
    // The ceremony says what comes next (a touch); until then the PIN field is gone.
    setStep(Step::TouchKey);
}

void SecurityKeyDialogState::cancel()
{
    answerPin(std::nullopt);
    if (m_cancelCeremony)
        m_cancelCeremony();
    setStep(Step::Closed);
}

void SecurityKeyDialogState::setStep(Step step)
{
    if (m_step == step)
        return;
    m_step = step;
    Q_EMIT stepChanged();
}

void SecurityKeyDialogState::answerPin(std::optional<QByteArray> pin)
{
    if (!m_isAskingForPin)
        return;
    m_isAskingForPin = false;
    m_pin = std::move(pin);
    Q_EMIT pinAnswered();
}
