// The help hub behind the Help menu (which acts on the main window) and the settings window's
// help section: which entries to list and which can be used now, the sheet each window is asked
// to show, and the feature-ideas board (its availability, checked once per session by the
// settings window and every time by the main window, and its link, opened in the browser).
//
// The entries other than the support page need a usable application (signed in, onboarding
// done, not locked), the window to show them in, and no sheet already up in that window; the
// window gives its own facts (open or not, how many sheets it stacks), the router and the lock
// are watched. Sign-out forgets the sheet requests and that the board was checked; the board's
// last availability stays until the next check.
//
// Main thread only, but for clearForSignOut().
#pragma once

#include "Platform/CancellationToken.h"
#include "ViewModels/Help/HelpEntryRow.h"
#include "ViewModels/Help/HelpItem.h"
#include "ViewModels/Help/HelpSheetRequests.h"
#include "ViewModels/Help/HelpSurface.h"
#include "ViewModels/Help/IdeaBoardViewModel.h"

#include <QCoroTask>
#include <QList>
#include <QObject>
#include <QString>

#include <memory>

class AppLock;
class AppRouter;
class BrowserOpening;
class IdeaBoardProviding;

class HelpCenter
    : public QObject
    , public std::enable_shared_from_this<HelpCenter>
{
    Q_OBJECT
    Q_PROPERTY(IdeaBoardViewModel *ideaBoard READ ideaBoard CONSTANT)
    // The raw value of the sheet asked for on each surface; empty when none. Every write of the
    // requests notifies.
    Q_PROPERTY(QString mainWindowSheet READ mainWindowSheet NOTIFY sheetRequestsChanged)
    Q_PROPERTY(QString settingsWindowSheet READ settingsWindowSheet NOTIFY sheetRequestsChanged)
    // Where the idea board was last opened from: its error shows there.
    Q_PROPERTY(HelpSurface::Value ideaBoardSurface READ ideaBoardSurfaceValue NOTIFY
                       ideaBoardSurfaceChanged)
    Q_PROPERTY(bool hasLoadedIdeaBoard READ hasLoadedIdeaBoard NOTIFY hasLoadedIdeaBoardChanged)
    // Moves whenever something isEnabled() reads, other than the window's own facts, may have
    // changed: a binding that calls isEnabled() also reads this.
    Q_PROPERTY(int enablementRevision READ enablementRevision NOTIFY enablementChanged)

public:
    struct Dependencies
    {
        std::shared_ptr<IdeaBoardProviding> ideaBoardService;
        std::shared_ptr<AppRouter> router;
        std::shared_ptr<AppLock> lock;
        std::shared_ptr<BrowserOpening> browser;
    };

    static std::shared_ptr<HelpCenter> create(Dependencies dependencies);
    // Installed by the composition over an idea-board service of the shared client, the
    // application's router and lock, and the desktop's browser.
    static std::shared_ptr<HelpCenter> shared();
    // The composition and tests; none uninstalls it.
    static void setShared(std::shared_ptr<HelpCenter> center);

    IdeaBoardViewModel *ideaBoard() const { return m_ideaBoard.get(); }
    const HelpSheetRequests &sheetRequests() const { return m_sheetRequests; }
    QString mainWindowSheet() const;
    QString settingsWindowSheet() const;
    HelpSurface ideaBoardSurface() const { return m_ideaBoardSurface; }
    HelpSurface::Value ideaBoardSurfaceValue() const { return m_ideaBoardSurface.value(); }
    bool hasLoadedIdeaBoard() const { return m_hasLoadedIdeaBoard; }
    QList<HelpItem> visibleItems() const;
    int enablementRevision() const { return m_enablementRevision; }

    // Whether the entry can be used on the surface now. isMainWindowOpen counts only for the
    // main window; presentedSheetDepth is the number of sheets stacked in the surface's window.
    Q_INVOKABLE bool isEnabled(HelpItem::Value item, HelpSurface::Value surface,
                               bool isMainWindowOpen, int presentedSheetDepth) const;
    // The visible entries as the surface's window lists them, each enabled as isEnabled() says
    // for that window's facts.
    QList<HelpEntryRow> entries(HelpSurface::Value surface, bool isMainWindowOpen,
                                int presentedSheetDepth) const;
    // Carries the entry out on the surface: the support page and the board open in the browser
    // (the board in a task of its own), the sheets are asked for on that surface.
    Q_INVOKABLE void perform(HelpItem::Value item, HelpSurface::Value surface);
    // The same for the visible entry whose raw value is `item`; false, doing nothing, when no
    // visible entry has it.
    bool perform(const QString &item, HelpSurface::Value surface);
    // The surface's sheet went away.
    Q_INVOKABLE void dismissSheet(HelpSurface::Value surface);

    // Fetches the board's link and opens it; a failure is left in the board's error, to show on
    // this surface. A sign-out stops the fetch, which then opens nothing and leaves no error.
    QCoro::Task<> openIdeaBoard(HelpSurface surface);
    // Checks the board's availability, unless it was checked since the start or the last
    // sign-out and the check is not forced. A check whose token is cancelled, or that a
    // sign-out overtakes, does not count as done.
    QCoro::Task<> loadIdeaBoard(bool force, Async::CancellationToken token);
    // Forgets the sheet requests and that the board was checked.
    void reset();

    // Schedules reset() of the installed help centre, if one is, on the main thread and returns at
    // once.
    static void clearForSignOut();

Q_SIGNALS:
    void sheetRequestsChanged();
    void ideaBoardSurfaceChanged();
    void hasLoadedIdeaBoardChanged();
    void visibleItemsChanged();
    void enablementChanged();

private:
    explicit HelpCenter(Dependencies dependencies);

    bool isApplicationUsable() const;
    void requestSheet(HelpSurface surface, const std::optional<HelpSheet> &sheet);
    void setIdeaBoardSurface(HelpSurface surface);
    void setHasLoadedIdeaBoard(bool loaded);
    void noteEnablementChange();

    const Dependencies m_dependencies;
    const std::unique_ptr<IdeaBoardViewModel> m_ideaBoard;
    HelpSheetRequests m_sheetRequests;
    HelpSurface m_ideaBoardSurface = HelpSurface::mainWindow;
    bool m_hasLoadedIdeaBoard = false;
    int m_enablementRevision = 0;
    // Renewed at every sign-out: board answers of the previous session count for nothing.
    Async::CancellationScope m_session;
};
