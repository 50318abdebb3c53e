// What a screen shows of what it asked the service for, as the one value its view switches on:
// loading while nothing has come, failed when the attempt failed before any answer (with the
// failure's message and "Try again"), empty for an answer with nothing in it, ready for an answer
// to show. A figure, an empty list or a zero is stated only from an answer, so a failure never
// reads as one.
//
// Once an answer came, a later failure leaves it on screen: the phase stays, and the failure is
// the screen's own banner to tell. A new attempt after a failure shows the loader again; one
// after an answer keeps the answer on screen unless the screen asks for the loader over it, or
// drops the answer because it asks for something else now (another period, another filter).
//
// Main thread only; owned by the screen whose load it tells.
#pragma once

#include "Shared/LocalizedMessage.h"
#include "ViewModels/Components/AnswerState.h"

#include <QObject>
#include <QString>

#include <functional>

class ScreenState : public QObject
{
    Q_OBJECT
    Q_PROPERTY(Phase phase READ phase NOTIFY phaseChanged)
    // Why the attempt failed, while the phase is Failed, in the chosen language; empty otherwise.
    Q_PROPERTY(QString message READ message NOTIFY messageChanged)

public:
    enum class Phase { Loading, Failed, Empty, Ready };
    Q_ENUM(Phase)
    // What an answer already shown does while a new attempt runs: it stays, the loader covers
    // it, or it goes for good because it answers what the screen no longer asks, so that the
    // attempt's failure shows as a first one's.
    enum class Held { Shown, Covered, Dropped };

    // `retry` starts the screen's load again; "Try again" calls it through retry().
    explicit ScreenState(std::function<void()> retry, QObject *parent = nullptr);

    Phase phase() const { return m_phase; }
    QString message() const { return m_message.textOrEmpty(); }

    // A new attempt is on its way.
    void setAsking(Held held = Held::Shown);
    // The attempt ended without an answer, for the reason `cause` words.
    void setFailed(const LocalizedText &cause);
    // The attempt failed and took with it the answer that was shown, which the screen no longer
    // holds: the failure shows as a first one's.
    void setFailedLosingAnswer(const LocalizedText &cause);
    // An answer came; `isEmpty` when it holds nothing to show. Told again whenever what the
    // answer holds changes.
    void setAnswered(bool isEmpty);

    Q_INVOKABLE void retry();

Q_SIGNALS:
    void phaseChanged();
    void messageChanged();

private:
    void show(AnswerState answer, bool isEmpty, bool covered,
              const std::optional<LocalizedText> &cause);

    const std::function<void()> m_retry;
    AnswerState m_answer = AnswerState::waiting;
    bool m_isEmpty = false;
    Phase m_phase = Phase::Loading;
    LocalizedMessage m_message {this, &ScreenState::messageChanged};
};
