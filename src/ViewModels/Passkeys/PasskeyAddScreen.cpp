/*
 * Turns the state of a passkey model into one Layout value, and button presses back into calls on
 * that model. A model signal runs updateLayout(), which has layoutFor() compute the layout from
 * plain values and signals only a difference. act() and submit() decide from that stored layout,
 * so a press does what the screen shows. The countdown and the model's cooldown feed each other,
 * and comparing the two keeps that loop from restarting the count.
 */
#include "ViewModels/Passkeys/PasskeyAddScreen.h"

#include "ViewModels/CppOwnership.h"
#include "ViewModels/ScreenWiring.h"

#include <utility>

// m_keyDialog is declared before m_parts, and so exists when makeParts receives it as the prompt
// the ceremony asks through.
PasskeyAddScreen::PasskeyAddScreen(QObject *parent)
    : QObject(parent)
    , m_keyDialog(std::make_shared<SecurityKeyDialogState>())
    , m_parts(ScreenWiring<PasskeyAddScreen>::dependencies().makeParts(m_keyDialog))
{
    // Shared pointers own both objects, so QML's garbage collector must not take them over.
    keptByCpp(m_parts.model.get());
    keptByCpp(m_keyDialog.get());
    m_keyDialog->setCancelCeremony(m_parts.cancelCeremony);
    PasskeyAddViewModel *model = m_parts.model.get();
    for (const auto signal :
         {&PasskeyAddViewModel::phaseChanged, &PasskeyAddViewModel::proofKindChanged,
          &PasskeyAddViewModel::codeWasSentChanged, &PasskeyAddViewModel::canSubmitChanged,
          &PasskeyAddViewModel::resendCooldownChanged})
        connect(model, signal, this, &PasskeyAddScreen::updateLayout);
    connect(model, &PasskeyAddViewModel::resendCooldownChanged, this,
            &PasskeyAddScreen::followCooldown);
    // Each tick is copied to the model, whose change signal leads back into followCooldown();
    // there the two counts are equal, say 29 and 29, so the countdown is not restarted.
    connect(&m_countdown, &ResendCountdown::remainingChanged, this,
            [this] { m_parts.model->setResendCooldown(m_countdown.remaining()); });
    // No signal has announced the model's starting state to this object, so both are run once by
    // hand.
    updateLayout();
    followCooldown();
}

PasskeyAddScreen::~PasskeyAddScreen()
{
    // Nobody is left to answer the key dialog.
    m_keyDialog->cancel();
}

PasskeyAddScreen::Layout PasskeyAddScreen::layoutFor(const State &state)
{
    Layout layout;
    const bool showsCodeForm = state.asksForCode && state.codeWasSent;
    switch (state.phase) {
    case PasskeyAddViewModel::Phase::Loading:
        layout.body = Body::Progress;
        break;
    case PasskeyAddViewModel::Phase::Proof:
    case PasskeyAddViewModel::Phase::SendingCode:
    case PasskeyAddViewModel::Phase::Creating:
        // Without a code the proof is the password; with one, the form replaces the invitation
        // once a code has gone out.
        layout.body = !state.asksForCode ? Body::PasswordForm
                : showsCodeForm          ? Body::CodeForm
                                         : Body::CodeInvitation;
        break;
    case PasskeyAddViewModel::Phase::Done:
    case PasskeyAddViewModel::Phase::Unavailable:
        layout.body = Body::Nothing;
        break;
    }

    if (state.phase == PasskeyAddViewModel::Phase::Done) {
        layout.action = Action::Done;
        layout.actionEnabled = true;
        layout.returnActs = true;
    } else if (state.phase == PasskeyAddViewModel::Phase::Unavailable) {
        layout.action = Action::None;
    } else if (!state.asksForCode || state.codeWasSent) {
        layout.action = Action::CreatePasskey;
        layout.actionBusy = state.phase == PasskeyAddViewModel::Phase::Creating;
        // A busy button stays enabled even when canSubmit is false, while Return follows canSubmit
        // alone.
        layout.actionEnabled = state.canSubmit || layout.actionBusy;
        layout.returnActs = state.canSubmit;
    } else {
        // Also while a spent code's registration runs: the button waits, not busy, and the model
        // turns a press away until the phase is back to Proof.
        layout.action = Action::EmailCode;
        layout.actionBusy = state.phase == PasskeyAddViewModel::Phase::SendingCode;
        layout.actionEnabled = true;
        layout.returnActs
                = state.phase == PasskeyAddViewModel::Phase::Proof && state.resendCooldown == 0;
    }

    layout.showsResendLink = state.resendCooldown < 1;
    layout.resendLinkEnabled
            = state.phase == PasskeyAddViewModel::Phase::Proof && state.resendCooldown == 0;
    return layout;
}

void PasskeyAddScreen::appear()
{
    // Renewed before the token is taken: the other way round, the new load would be dropped
    // together with the old one.
    m_screen.renew();
    auto loading = m_parts.model->load(m_screen.token());
}

void PasskeyAddScreen::act()
{
    switch (m_layout.action) {
    case Action::Done:
        Q_EMIT finished();
        return;
    case Action::CreatePasskey:
        create();
        return;
    case Action::EmailCode:
        sendCode();
        return;
    case Action::None:
        return;
    }
}

void PasskeyAddScreen::submit()
{
    if (m_layout.returnActs)
        act();
}

void PasskeyAddScreen::create()
{
    // The operation keeps the model alive until it ends.
    auto creating = m_parts.model->create();
}

void PasskeyAddScreen::sendCode()
{
    auto sending = m_parts.model->sendCode();
}

QVariant PasskeyAddScreen::createdPasskey() const
{
    const std::optional<Passkey> &created = m_parts.model->created();
    return created ? QVariant::fromValue(*created) : QVariant();
}

void PasskeyAddScreen::updateLayout()
{
    const PasskeyAddViewModel &model = *m_parts.model;
    // The values are matched to State's members by position, and two swapped bools would still
    // compile.
    const Layout layout = layoutFor({model.phase(), model.asksForCode(), model.codeWasSent(),
                                     model.canSubmit(), model.resendCooldown()});
    // Several model signals can follow one change; those that leave the layout equal stop here.
    if (layout == m_layout)
        return;
    m_layout = layout;
    Q_EMIT layoutChanged();
}

void PasskeyAddScreen::followCooldown()
{
    // A new cooldown (a code went out) restarts the count; the count's own writes match it.
    const int cooldown = m_parts.model->resendCooldown();
    if (cooldown > 0 && cooldown != m_countdown.remaining())
        m_countdown.start(cooldown);
}
