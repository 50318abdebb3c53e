// The state behind the passkey button of the sign-in screen: the sign-in model of the button's
// life, the security-key ceremony it runs and the dialog state that ceremony asks through. Made
// once per button, so a redraw of the screen keeps the attempt.
//
// Main thread only.
#pragma once

#include "ViewModels/SignIn/SecurityKeyDialogState.h"

#include <QObject>
#include <QString>

#include <functional>
#include <memory>

class PasskeySignInViewModel;

class PasskeySignIn : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool isWorking READ isWorking NOTIFY isWorkingChanged)
    // Shown under the button; empty when there is none.
    Q_PROPERTY(QString error READ error NOTIFY errorChanged)
    Q_PROPERTY(SecurityKeyDialogState *keyDialog READ keyDialog CONSTANT)

public:
    // What a button runs: the sign-in model, and how the dialog's Cancel ends its ceremony.
    struct Parts
    {
        std::shared_ptr<PasskeySignInViewModel> model;
        std::function<void()> cancelCeremony;
    };
    using MakeParts = std::function<Parts(std::shared_ptr<SecurityKeyPrompt> prompt)>;
    struct Dependencies
    {
        // Over the button's own security-key dialog.
        MakeParts makeParts;
    };

    // Runs the parts of its installed wiring.
    explicit PasskeySignIn(QObject *parent = nullptr);
    // Ends a ceremony under way; an attempt past it finishes on its own.
    ~PasskeySignIn() override;

    bool isWorking() const;
    QString error() const;
    SecurityKeyDialogState *keyDialog() const { return m_keyDialog.get(); }

    // Starts an attempt; nothing while one runs.
    Q_INVOKABLE void signIn();

Q_SIGNALS:
    void isWorkingChanged();
    void errorChanged();

private:
    const std::shared_ptr<SecurityKeyDialogState> m_keyDialog;
    Parts m_parts;
};
