// The state behind the add-a-passkey screen: its model, the security-key ceremony the model runs
// and the dialog that ceremony asks through, the resend countdown, and what the screen shows for
// the model's state: the body under the heading and the one button of the action bar, with when
// that button is busy, enabled and pressed by Return. Made once per pushed screen.
//
// The list load and the countdown belong to the screen and stop with it; the button actions
// (sending a code, creating the passkey) outlive it and keep the model alive until they end. A
// key dialog still open when the screen goes ends its ceremony as cancelled.
//
// Main thread only.
#pragma once

#include "Platform/CancellationToken.h"
#include "ViewModels/Passkeys/PasskeyAddViewModel.h"
#include "ViewModels/SignIn/ResendCountdown.h"
#include "ViewModels/SignIn/SecurityKeyDialogState.h"

#include <QObject>
#include <QVariant>

#include <functional>
#include <memory>

class SecurityKeyPrompt;

class PasskeyAddScreen : public QObject
{
    Q_OBJECT
    Q_PROPERTY(PasskeyAddViewModel *model READ model CONSTANT)
    Q_PROPERTY(SecurityKeyDialogState *keyDialog READ keyDialog CONSTANT)
    Q_PROPERTY(Body body READ body NOTIFY layoutChanged)
    Q_PROPERTY(Action action READ action NOTIFY layoutChanged)
    Q_PROPERTY(bool actionBusy READ actionBusy NOTIFY layoutChanged)
    Q_PROPERTY(bool actionEnabled READ actionEnabled NOTIFY layoutChanged)
    Q_PROPERTY(bool returnActs READ returnActs NOTIFY layoutChanged)
    Q_PROPERTY(bool showsResendLink READ showsResendLink NOTIFY layoutChanged)
    Q_PROPERTY(bool resendLinkEnabled READ resendLinkEnabled NOTIFY layoutChanged)

public:
    // Capitalised so that QML can read them (PasskeyAddScreen.CodeForm).
    enum class Body { Nothing, Progress, PasswordForm, CodeInvitation, CodeForm };
    Q_ENUM(Body)
    enum class Action { None, Done, CreatePasskey, EmailCode };
    Q_ENUM(Action)

    struct State
    {
        PasskeyAddViewModel::Phase phase = PasskeyAddViewModel::Phase::Loading;
        bool asksForCode = false;
        bool codeWasSent = false;
        bool canSubmit = false;
        int resendCooldown = 0;
    };

    struct Layout
    {
        Body body = Body::Nothing;
        Action action = Action::None;
        // Shows a spinner and does not respond.
        bool actionBusy = false;
        bool actionEnabled = false;
        // Return presses the button.
        bool returnActs = false;
        // The code form's "Send a new code" link in place of the countdown, and whether it
        // responds.
        bool showsResendLink = false;
        bool resendLinkEnabled = false;

        friend bool operator==(const Layout &, const Layout &) = default;
    };

    static Layout layoutFor(const State &state);

    // What a screen runs: its model, and how the dialog's Cancel ends the model's ceremony.
    struct Parts
    {
        std::shared_ptr<PasskeyAddViewModel> model;
        std::function<void()> cancelCeremony;
    };
    using MakeParts = std::function<Parts(std::shared_ptr<SecurityKeyPrompt> prompt)>;
    struct Dependencies
    {
        // Over the screen's own security-key dialog.
        MakeParts makeParts;
    };

    // Runs the parts of its installed wiring.
    explicit PasskeyAddScreen(QObject *parent = nullptr);
    ~PasskeyAddScreen() override;

    PasskeyAddViewModel *model() const { return m_parts.model.get(); }
    SecurityKeyDialogState *keyDialog() const { return m_keyDialog.get(); }
    ResendCountdown &countdown() { return m_countdown; }

    const Layout &layout() const { return m_layout; }
    Body body() const { return m_layout.body; }
    Action action() const { return m_layout.action; }
    bool actionBusy() const { return m_layout.actionBusy; }
    bool actionEnabled() const { return m_layout.actionEnabled; }
    bool returnActs() const { return m_layout.returnActs; }
    bool showsResendLink() const { return m_layout.showsResendLink; }
    bool resendLinkEnabled() const { return m_layout.resendLinkEnabled; }

    // The screen is shown: the passkey list is asked for again. A load still on its way from an
    // earlier appearance is dropped.
    Q_INVOKABLE void appear();
    // The action bar's button: "Done" says finished(); the others start their operation.
    Q_INVOKABLE void act();
    // Return outside a field: the button, where Return presses it.
    Q_INVOKABLE void submit();
    // Return in the password or code field, and "Send a new code".
    Q_INVOKABLE void create();
    Q_INVOKABLE void sendCode();
    // The passkey this screen registered, as a Passkey; null before.
    Q_INVOKABLE QVariant createdPasskey() const;

Q_SIGNALS:
    void layoutChanged();
    // "Done" was pressed; once per press.
    void finished();

private:
    void updateLayout();
    void followCooldown();

    const std::shared_ptr<SecurityKeyDialogState> m_keyDialog;
    const Parts m_parts;
    ResendCountdown m_countdown;
    Layout m_layout;
    // Last: its destruction stops the load while everything else still stands.
    Async::CancellationScope m_screen;
};
