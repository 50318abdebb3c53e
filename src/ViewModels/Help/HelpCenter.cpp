/*
 * Decides which help entries are offered, which are enabled, and what choosing one does. An entry
 * leads to a browser page or to a sheet request kept per surface, which is read back as a raw
 * value. Enablement is computed on demand from the router, the lock and the idea board; their
 * signals only raise a revision. Idea board requests hang on the session's cancellation scope,
 * which reset() renews while it clears the sheet requests and the loaded flag.
 */
#include "ViewModels/Help/HelpCenter.h"

#include "Platform/BrowserOpening.h"
#include "Platform/SharedInstance.h"
#include "Shared/MakerPages.h"
#include "ViewModels/App/AppLock.h"
#include "ViewModels/App/AppRouter.h"

#include <QMetaObject>

#include <utility>

namespace {

SharedInstance<HelpCenter> &sharedCenter()
{
    static SharedInstance<HelpCenter> instance("HelpCenter");
    return instance;
}

QString rawValueOf(const std::optional<HelpSheet> &sheet)
{
    return sheet ? sheet->rawValue() : QString();
}

} // namespace

HelpCenter::HelpCenter(Dependencies dependencies)
    : m_dependencies(std::move(dependencies))
    , m_ideaBoard(std::make_unique<IdeaBoardViewModel>(m_dependencies.ideaBoardService))
{
    // These signals cover the router values that isApplicationUsable() depends on. A condition
    // added there needs its signal here, or entries keep a stale enabled state.
    const AppRouter *router = m_dependencies.router.get();
    for (const auto signal : {&AppRouter::isAuthenticatedChanged, &AppRouter::needsIntroChanged,
                              &AppRouter::isResolvingArmChanged, &AppRouter::bankStepOwedChanged,
                              &AppRouter::hasBankConnectionChanged})
        connect(router, signal, this, &HelpCenter::noteEnablementChange);
    connect(m_dependencies.lock.get(), &AppLock::isLockedChanged, this,
            &HelpCenter::noteEnablementChange);
    connect(m_ideaBoard.get(), &IdeaBoardViewModel::isOpeningChanged, this,
            &HelpCenter::noteEnablementChange);
    connect(m_ideaBoard.get(), &IdeaBoardViewModel::isAvailableChanged, this,
            &HelpCenter::visibleItemsChanged);
}

std::shared_ptr<HelpCenter> HelpCenter::create(Dependencies dependencies)
{
    // Owned by a shared_ptr from the start: perform() calls shared_from_this(), which throws
    // without such an owner.
    return std::shared_ptr<HelpCenter>(new HelpCenter(std::move(dependencies)));
}

std::shared_ptr<HelpCenter> HelpCenter::shared()
{
    return sharedCenter().get();
}

void HelpCenter::setShared(std::shared_ptr<HelpCenter> center)
{
    sharedCenter().set(std::move(center));
}

QString HelpCenter::mainWindowSheet() const
{
    return rawValueOf(m_sheetRequests.mainWindow);
}

QString HelpCenter::settingsWindowSheet() const
{
    return rawValueOf(m_sheetRequests.settingsWindow);
}

QList<HelpItem> HelpCenter::visibleItems() const
{
    return HelpItem::visibleItems(m_ideaBoard->isAvailable());
}

bool HelpCenter::isApplicationUsable() const
{
    const AppRouter &router = *m_dependencies.router;
    return router.isAuthenticated() && !router.needsIntro() && !router.needsBankStep()
            && !router.isResolvingArm() && !m_dependencies.lock->isLocked();
}

bool HelpCenter::isEnabled(HelpItem::Value item, HelpSurface::Value surface, bool isMainWindowOpen,
                           int presentedSheetDepth) const
{
    // Support only opens a web page, so it needs neither a session nor a window and stays enabled
    // while the application is locked.
    if (item == HelpItem::support)
        return true;
    // The settings window counts as a window by itself. In a usable application with the main
    // window closed and no sheet presented, feedback is enabled from settingsWindow but not from
    // another surface; at sheet depth 1 it is enabled from neither.
    const bool hasWindow = surface == HelpSurface::settingsWindow || isMainWindowOpen;
    if (!isApplicationUsable() || !hasWindow || presentedSheetDepth != 0)
        return false;
    return item != HelpItem::ideaBoard || !m_ideaBoard->isOpening();
}

QList<HelpEntryRow> HelpCenter::entries(HelpSurface::Value surface, bool isMainWindowOpen,
                                        int presentedSheetDepth) const
{
    QList<HelpEntryRow> entries;
    for (const HelpItem &item : visibleItems()) {
        entries.append({item.rawValue(), item.title(),
                        isEnabled(item.value(), surface, isMainWindowOpen, presentedSheetDepth)});
    }
    return entries;
}

bool HelpCenter::perform(const QString &item, HelpSurface::Value surface)
{
    // Only entries on show can match: an item that visibleItems() leaves out does nothing and
    // gives false.
    for (const HelpItem &entry : visibleItems()) {
        if (entry.rawValue() == item) {
            perform(entry.value(), surface);
            return true;
        }
    }
    return false;
}

void HelpCenter::perform(HelpItem::Value item, HelpSurface::Value surface)
{
    switch (item) {
    case HelpItem::support:
        // What the desktop does with the page is its own business.
        m_dependencies.browser->openInBrowser(MakerPages::supportPageURL());
        return;
    case HelpItem::whatsNew:
        requestSheet(surface, HelpSheet::whatsNew);
        return;
    case HelpItem::feedback:
        requestSheet(surface, HelpSheet::feedback);
        return;
    case HelpItem::ideaBoard:
        // Not awaited: the menu returns at once; the task keeps the help centre alive.
        [](std::shared_ptr<HelpCenter> self, HelpSurface from) -> QCoro::Task<> {
            // self and from are parameters, not captures: parameters are copied into the
            // coroutine's frame, while captures would live in the lambda object, which is gone
            // once this statement ends.
            auto opening = self->openIdeaBoard(from);
            co_await opening;
        }(shared_from_this(), surface);
        return;
    }
}

void HelpCenter::dismissSheet(HelpSurface::Value surface)
{
    requestSheet(surface, std::nullopt);
}

QCoro::Task<> HelpCenter::openIdeaBoard(HelpSurface surface)
{
    // Set before the request starts, so whoever reacts to isOpening already finds the surface that
    // asked.
    setIdeaBoardSurface(surface);
    // The board's link is signed for the user who asked for it: a sign-out stops its request.
    auto taking = m_ideaBoard->takeBoardLink(m_session.token());
    if (const std::optional<QUrl> link = co_await taking)
        m_dependencies.browser->openInBrowser(*link);
}

QCoro::Task<> HelpCenter::loadIdeaBoard(bool force, Async::CancellationToken token)
{
    if (!force && m_hasLoadedIdeaBoard)
        co_return;
    // One scope joins both reasons to stop, the caller's token and the end of the session, and
    // lives in the coroutine's frame for the whole wait.
    Async::CancellationScope check;
    check.link(token);
    check.link(m_session.token());
    auto checking = m_ideaBoard->checkAvailability(check.token());
    co_await checking;
    // A cancelled check leaves the flag as it is, so the next unforced call asks again and an
    // answer arriving after reset() cannot mark the new session as loaded.
    if (!check.isCancelled())
        setHasLoadedIdeaBoard(true);
}

void HelpCenter::reset()
{
    // Renewed first, so the old session's requests are cancelled before the state they could write
    // is cleared.
    m_session.renew();
    setHasLoadedIdeaBoard(false);
    m_sheetRequests = {};
    Q_EMIT sheetRequestsChanged();
}

void HelpCenter::clearForSignOut()
{
    // The help centre of the session that ends, taken now: by the time the reset runs, the client
    // and the help centre over it may be gone. The walk may run while a new router is made,
    // before the help centre over that router is installed; that one starts clear. The reset
    // runs on the main thread once the walk is over, and goes with its help centre if that goes
    // first.
    const auto center = sharedCenter().ifInstalled();
    if (!center)
        return;
    // The raw pointer does not prolong the help centre's life. It cannot dangle when used, because
    // Qt discards a queued call whose context object has been destroyed.
    QMetaObject::invokeMethod(
            center.get(), [target = center.get()] { target->reset(); }, Qt::QueuedConnection);
}

void HelpCenter::requestSheet(HelpSurface surface, const std::optional<HelpSheet> &sheet)
{
    // Each surface has its own slot, but one signal serves them all, and it is sent even when the
    // same sheet is requested again.
    m_sheetRequests.on(surface) = sheet;
    Q_EMIT sheetRequestsChanged();
}

void HelpCenter::setIdeaBoardSurface(HelpSurface surface)
{
    if (m_ideaBoardSurface == surface)
        return;
    m_ideaBoardSurface = surface;
    Q_EMIT ideaBoardSurfaceChanged();
}

void HelpCenter::setHasLoadedIdeaBoard(bool loaded)
{
    if (m_hasLoadedIdeaBoard == loaded)
        return;
    m_hasLoadedIdeaBoard = loaded;
    Q_EMIT hasLoadedIdeaBoardChanged();
}

void HelpCenter::noteEnablementChange()
{
    // isEnabled() takes arguments and so has no change signal of its own; a reader that watches
    // this counter knows when to ask again.
    ++m_enablementRevision;
    Q_EMIT enablementChanged();
}
