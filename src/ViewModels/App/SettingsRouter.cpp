/*
 * Keeps the wanted settings tab and the open request on one shared instance, and emits a signal
 * only when a value really changes.
 */
#include "ViewModels/App/SettingsRouter.h"

#include "Platform/SharedInstance.h"

namespace {

SharedInstance<SettingsRouter> &sharedSettingsRouter()
{
    static SharedInstance<SettingsRouter> shared("SettingsRouter");
    return shared;
}

} // namespace

SettingsRouter::SettingsRouter(QObject *parent)
    : QObject(parent)
{ }

std::shared_ptr<SettingsRouter> SettingsRouter::shared()
{
    return sharedSettingsRouter().get();
}

void SettingsRouter::setShared(std::shared_ptr<SettingsRouter> router)
{
    sharedSettingsRouter().set(std::move(router));
}

void SettingsRouter::clearForSignOut()
{
    const auto router = sharedSettingsRouter().ifInstalled();
    if (!router)
        return;
    // A fresh router supplies the tab, so the first-launch default is written only at the member's
    // declaration.
    router->setSelection(SettingsRouter().m_selection);
    router->setOpenRequested(false);
}

void SettingsRouter::setSelection(SettingsTab tab)
{
    if (m_selection == tab)
        return;
    m_selection = tab;
    Q_EMIT selectionChanged();
}

void SettingsRouter::requestOpen(std::optional<SettingsTab> tab)
{
    // The tab goes first: raising the request emits at once, and a directly connected handler must
    // already find the new selection.
    if (tab)
        setSelection(*tab);
    setOpenRequested(true);
}

bool SettingsRouter::takeOpenRequest()
{
    if (!m_isOpenRequested)
        return false;
    // Lowering emits as well; a handler that calls back in from that signal finds the request down
    // and gets false.
    setOpenRequested(false);
    return true;
}

void SettingsRouter::setOpenRequested(bool requested)
{
    if (m_isOpenRequested == requested)
        return;
    m_isOpenRequested = requested;
    Q_EMIT isOpenRequestedChanged();
}
