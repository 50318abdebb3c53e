/*
 * Connects the passkey list screen to its model. Actions arrive with an id, are looked up in the
 * current list and are started without being awaited.
 */
#include "ViewModels/Passkeys/PasskeysScreen.h"

#include "ViewModels/CppOwnership.h"
#include "ViewModels/QmlRecord.h"
#include "ViewModels/ScreenWiring.h"

#include <utility>

PasskeysScreen::PasskeysScreen(QObject *parent)
    : QObject(parent)
    , m_model(ScreenWiring<PasskeysScreen>::dependencies().model)
{
    keptByCpp(m_model.get());
}

PasskeysScreen::~PasskeysScreen() = default;

void PasskeysScreen::appear()
{
    m_screen.renew();
    // Dropping the task does not stop the coroutine; only the token does, so it is taken after
    // renew().
    auto loading = m_model->load(m_screen.token());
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
    // Passed on only when both the conversion and the value inside it are present.
    const auto given = recordFromQml<Passkey>(this, "added", passkey);
    if (given && *given)
        m_model->added(**given);
}
