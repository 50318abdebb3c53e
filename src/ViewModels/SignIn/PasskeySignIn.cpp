#include "ViewModels/SignIn/PasskeySignIn.h"

#include "Services/PlatformPasskeyCeremony.h"
#include "ViewModels/SignIn/PasskeySignInViewModel.h"
#include "ViewModels/SignIn/SecurityKeyDialogState.h"

#include <utility>

namespace {

PasskeySignIn::MakeParts &installedPartsMaker()
{
    static PasskeySignIn::MakeParts make;
    return make;
}

PasskeySignIn::Parts makeParts(std::shared_ptr<SecurityKeyPrompt> prompt)
{
    if (const auto &make = installedPartsMaker())
        return make(std::move(prompt));
    auto ceremony = std::make_shared<PlatformPasskeyCeremony>(
            PlatformPasskeyCeremony::Dependencies {.prompt = std::move(prompt)});
    const std::weak_ptr<PlatformPasskeyCeremony> running = ceremony;
    return {PasskeySignInViewModel::create(std::move(ceremony)), [running] {
                if (const auto stillRunning = running.lock())
                    stillRunning->cancel();
            }};
}

} // namespace

PasskeySignIn::PasskeySignIn(QObject *parent)
    : QObject(parent)
    , m_keyDialog(std::make_shared<SecurityKeyDialogState>())
    , m_parts(makeParts(m_keyDialog))
{
    m_keyDialog->setCancelCeremony(m_parts.cancelCeremony);
    connect(m_parts.model.get(), &PasskeySignInViewModel::isWorkingChanged, this,
            &PasskeySignIn::isWorkingChanged);
    connect(m_parts.model.get(), &PasskeySignInViewModel::errorChanged, this,
            &PasskeySignIn::errorChanged);
}

PasskeySignIn::~PasskeySignIn()
{
    m_keyDialog->cancel();
}

void PasskeySignIn::setMakeParts(MakeParts make)
{
    installedPartsMaker() = std::move(make);
}

bool PasskeySignIn::isWorking() const
{
    return m_parts.model->isWorking();
}

QString PasskeySignIn::error() const
{
    return m_parts.model->errorText();
}

void PasskeySignIn::signIn()
{
    // The attempt keeps the model alive until it ends.
    auto signingIn = m_parts.model->signInWithPasskey();
}
