/*
 * The setters turn each event of a load into an answer state, an emptiness flag and perhaps a
 * cause, and all pass through show(). It derives the phase from these, so phase and message are
 * not set anywhere else.
 */
#include "ViewModels/Components/ScreenState.h"

#include <utility>

namespace {

ScreenState::Phase phaseOf(AnswerState answer, bool isEmpty, bool covered)
{
    // Tested first, so the loader hides even a received answer; the answer state itself is kept.
    if (covered)
        return ScreenState::Phase::Loading;
    switch (answer) {
    case AnswerState::waiting:
        return ScreenState::Phase::Loading;
    case AnswerState::failed:
        return ScreenState::Phase::Failed;
    case AnswerState::received:
        break;
    }
    return isEmpty ? ScreenState::Phase::Empty : ScreenState::Phase::Ready;
}

} // namespace

ScreenState::ScreenState(std::function<void()> retry, QObject *parent)
    : QObject(parent)
    , m_retry(std::move(retry))
{ }

void ScreenState::setAsking(Held held)
{
    // Dropping resets to waiting, which makes a following failure count as a first one. The old
    // m_isEmpty is passed on, so a kept answer that was empty still shows as Empty.
    const AnswerState answer = held == Held::Dropped ? AnswerState::waiting : afterAsking(m_answer);
    show(answer, m_isEmpty, held == Held::Covered, std::nullopt);
}

void ScreenState::setFailed(const LocalizedText &cause)
{
    const AnswerState answer = afterAttempt(m_answer, false);
    // The cause is kept only when the phase becomes Failed; otherwise the message is cleared.
    show(answer, m_isEmpty, false,
         answer == AnswerState::failed ? std::optional(cause) : std::nullopt);
}

void ScreenState::setFailedLosingAnswer(const LocalizedText &cause)
{
    show(AnswerState::failed, m_isEmpty, false, cause);
}

void ScreenState::setAnswered(bool isEmpty)
{
    show(AnswerState::received, isEmpty, false, std::nullopt);
}

void ScreenState::retry()
{
    m_retry();
}

void ScreenState::show(AnswerState answer, bool isEmpty, bool covered,
                       const std::optional<LocalizedText> &cause)
{
    m_answer = answer;
    m_isEmpty = isEmpty;
    const Phase phase = phaseOf(answer, isEmpty, covered);
    const bool phaseChanges = phase != m_phase;
    // Stored before the signal, so handlers read the new phase.
    m_phase = phase;
    if (phaseChanges)
        Q_EMIT phaseChanged();
    // Says messageChanged() itself when the cause is another one.
    m_message.set(cause);
}
