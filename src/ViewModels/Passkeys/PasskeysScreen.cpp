#include "ViewModels/Passkeys/PasskeysScreen.h"

#include "Services/PasskeyService.h"
#include "ViewModels/CppOwnership.h"
#include "ViewModels/QmlRecord.h"

#include <utility>

namespace {

PasskeysScreen::MakeModel &installedPasskeysModelMaker()
{
    static PasskeysScreen::MakeModel make;
    return make;
}

std::shared_ptr<PasskeysViewModel> makePasskeysModel()
{
    if (const auto &make = installedPasskeysModelMaker())
        return make();
    return PasskeysViewModel::create(
            {.service = std::make_shared<PasskeyService>(),
             .forgetDevicePasskey = &PasskeysViewModel::forgetDevicePasskeyOfSignedInUser});
}

} // namespace

PasskeysScreen::PasskeysScreen(QObject *parent)
    : QObject(parent)
    , m_model(makePasskeysModel())
    , m_state([this] { appear(); })
{
    keptByCpp(m_model.get());
}

PasskeysScreen::~PasskeysScreen() = default;

void PasskeysScreen::setMakeModel(MakeModel make)
{
    installedPasskeysModelMaker() = std::move(make);
}

void PasskeysScreen::appear()
{
    m_screen.renew();
    auto loading = load(m_screen.token());
}

QCoro::Task<> PasskeysScreen::load(Async::CancellationToken token)
{
    m_state.setAsking();
    auto loading = m_model->load(token);
    co_await loading;
    if (token.isCancelled())
        co_return;
    if (m_model->phase() == PasskeysViewModel::Phase::Failed && m_model->errorCause())
        m_state.setFailed(*m_model->errorCause());
    else
        m_state.setAnswered(false);
}

void PasskeysScreen::rename(const QString &id, const QString &typed)
{
    if (const std::optional<Passkey> passkey = m_model->passkey(id))
        auto renaming = m_model->rename(*passkey, typed);
}

void PasskeysScreen::remove(const QString &id)
{
    if (const std::optional<Passkey> passkey = m_model->passkey(id))
        auto removing = m_model->remove(*passkey);
}

void PasskeysScreen::added(const QVariant &passkey)
{
    const auto given = recordFromQml<Passkey>(this, "added", passkey);
    if (given && *given)
        m_model->added(**given);
}
