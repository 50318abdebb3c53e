// What the security-key dialog of the passkey button shows while a ceremony runs: a request to
// plug the key in, to touch it, or the key's PIN field. The ceremony asks through this object;
// the dialog reads `step` and answers through submitPin() and cancel().
//
// A PIN goes to the ceremony once, as UTF-8 bytes, and is not kept here.
//
// Main thread only.
#pragma once

#include "Platform/SecurityKeyPrompt.h"

#include <QByteArray>
#include <QObject>
#include <QString>

#include <functional>
#include <optional>

class SecurityKeyDialogState
    : public QObject
    , public SecurityKeyPrompt
{
    Q_OBJECT
    Q_PROPERTY(Step step READ step NOTIFY stepChanged)

public:
    // Capitalised so that QML can read them (SecurityKeyDialogState.EnterPin).
    enum class Step { Closed, InsertKey, TouchKey, EnterPin };
    Q_ENUM(Step)

    // Answers a PIN still asked for with none.
    ~SecurityKeyDialogState() override;

    // `cancelCeremony` ends the ceremony under way (the dialog's Cancel button).
    void setCancelCeremony(std::function<void()> cancelCeremony);

    Step step() const { return m_step; }

    void askToInsertKey() override;
    void askToTouchKey() override;
    QCoro::Task<std::optional<QByteArray>> askForPin() override;
    void finished() override;

    // The PIN as typed; an empty one counts as none.
    Q_INVOKABLE void submitPin(const QString &pin);
    // Ends the ceremony as cancelled: the button shows nothing.
    Q_INVOKABLE void cancel();

Q_SIGNALS:
    void stepChanged();
    // The PIN asked for was answered (or the question withdrawn).
    void pinAnswered();

private:
    void setStep(Step step);
    void answerPin(std::optional<QByteArray> pin);

    std::function<void()> m_cancelCeremony;
    Step m_step = Step::Closed;
    bool m_isAskingForPin = false;
    std::optional<QByteArray> m_pin;
};
