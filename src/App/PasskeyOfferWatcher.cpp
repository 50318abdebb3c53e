/*
 * Turns changes in the main window's state into settling runs of the prompt store. The connected
 * signals all lead to reconsider(), which samples the owed flag and the clearance check as one
 * pair, drops the pair if it equals the last one, and otherwise lets the store settle when the
 * pair calls for it. The store built here and the watcher use the same clearance check, so they
 * judge the window alike.
 */
#include "App/PasskeyOfferWatcher.h"

#include "App/PasskeyPromptClearance.h"
#include "Services/PasskeyPromptStore.h"
#include "Services/PasskeyService.h"
#include "Services/ReviewPromptStore.h"
#include "Services/UserService.h"
#include "Services/WhatsNewStore.h"
#include "ViewModels/App/AppRouter.h"
#include "ViewModels/Window/PresentedSheets.h"

#include <utility>

namespace {

bool mainWindowIsClear()
{
    return passkeyPromptIsClear(PresentedSheets::main()->depth());
}

} // namespace

PasskeyOfferWatcher::PasskeyOfferWatcher(std::shared_ptr<PasskeyPromptStore> store,
                                         std::function<bool()> isClear, QObject *parent)
    : QObject(parent)
    , m_store(std::move(store))
    , m_isClear(std::move(isClear))
{
    // Covers only the owed half of the trigger. Whoever constructs a watcher directly has to call
    // reconsider() when the answer of isClear may have changed, as watchMainWindow() does.
    connect(m_store.get(), &PasskeyPromptStore::isOwedChanged, this,
            &PasskeyOfferWatcher::reconsider);
}

std::shared_ptr<PasskeyPromptStore> PasskeyOfferWatcher::makeMainWindowStore()
{
    const auto users = std::make_shared<UserService>();
    // The closure owns the user service, and its lookup takes a token that never cancels.
    return PasskeyPromptStore::create({
            .history = PasskeyPromptHistoryStore(),
            .policy = PasskeyPromptPolicy(),
            .service = std::make_shared<PasskeyService>(),
            .signedInUserID
            = [users] { return users->currentUserID(Async::CancellationToken::never()); },
            .canPresentNow = &mainWindowIsClear,
            .isOffered = [] { return true; },
            .now = &QDateTime::currentDateTimeUtc,
    });
}

PasskeyOfferWatcher *PasskeyOfferWatcher::watchMainWindow(QObject *parent)
{
    auto *watcher
            = new PasskeyOfferWatcher(PasskeyPromptStore::shared(), &mainWindowIsClear, parent);
    const auto reconsider = [watcher] {
        watcher->reconsider();
    };
    connect(WhatsNewStore::shared().get(), &WhatsNewStore::sheetChanged, watcher, reconsider);
    connect(ReviewPromptStore::shared().get(), &ReviewPromptStore::isPresentedChanged, watcher,
            reconsider);
    connect(PresentedSheets::main(), &PresentedSheets::depthChanged, watcher, reconsider);
    const auto router = AppRouter::shared();
    connect(router.get(), &AppRouter::needsIntroChanged, watcher, reconsider);
    connect(router.get(), &AppRouter::needsBankStepChanged, watcher, reconsider);
    connect(router.get(), &AppRouter::isResolvingArmChanged, watcher, reconsider);
    // The signals report changes only, so an offer already owed in a clear window would otherwise
    // wait for the next one.
    watcher->reconsider();
    return watcher;
}

void PasskeyOfferWatcher::reconsider()
{
    const PasskeyOfferTrigger trigger {m_store->isOwed(), m_isClear()};
    // An empty m_last equals no trigger, so the first call gets through. Later, owed and clear,
    // then covered by a sheet, then clear again makes three different steps, and the last one
    // settles anew.
    if (m_last == trigger)
        return;
    // Kept before settling, so a signal that settling raises is compared with this trigger and not
    // with the older one.
    m_last = trigger;
    if (trigger.shouldSettle())
        // The settling keeps the store alive until it ends.
        auto settling = m_store->settle();
}
