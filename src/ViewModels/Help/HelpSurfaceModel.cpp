/*
 * Keeps one window's view of the help centre current. Changes in the visible entries, their
 * enablement, the main window, the sheet depth or the language lead to updateEntries(), which
 * recomputes the rows. Sheet and alert changes are only passed on as signals, and the getters then
 * read the centre afresh. perform() and sheetDismissed() go the other way, handing the centre this
 * model's surface.
 */
#include "ViewModels/Help/HelpSurfaceModel.h"

#include "Shared/AppTranslator.h"
#include "ViewModels/App/AppRouter.h"
#include "ViewModels/App/MacAppState.h"
#include "ViewModels/Help/HelpCenter.h"
#include "ViewModels/Window/PresentedSheets.h"

#include <QtQml/qqmlinfo.h>

#include <utility>

namespace {

HelpSurface helpSurface(HelpSurfaceModel::Surface surface)
{
    return surface == HelpSurfaceModel::Surface::MainWindow ? HelpSurface::mainWindow
                                                            : HelpSurface::settingsWindow;
}

} // namespace

HelpSurfaceModel::HelpSurfaceModel(QObject *parent)
    : HelpSurfaceModel(HelpCenter::shared(), parent)
{ }

HelpSurfaceModel::HelpSurfaceModel(std::shared_ptr<HelpCenter> help, QObject *parent)
    : QObject(parent)
    , m_help(std::move(help))
{
    HelpCenter *center = m_help.get();
    connect(center, &HelpCenter::visibleItemsChanged, this, &HelpSurfaceModel::updateEntries);
    connect(center, &HelpCenter::enablementChanged, this, &HelpSurfaceModel::updateEntries);
    connect(center, &HelpCenter::sheetRequestsChanged, this, &HelpSurfaceModel::sheetChanged);
    // The alert depends on two things, the board's error and the surface it belongs to, so a
    // change of either announces it.
    connect(center, &HelpCenter::ideaBoardSurfaceChanged, this, &HelpSurfaceModel::alertChanged);
    connect(center->ideaBoard(), &IdeaBoardViewModel::errorChanged, this,
            &HelpSurfaceModel::alertChanged);
    connect(MacAppState::shared().get(), &MacAppState::isMainWindowOpenChanged, this,
            &HelpSurfaceModel::updateEntries);
    // The titles read in the language of the moment.
    connect(AppTranslator::shared().get(), &AppTranslator::languageRevisionChanged, this,
            &HelpSurfaceModel::updateEntries);
    watchWindowSheets();
    // Fills the list for the default main window; a settings window gets its own rows once
    // setSurface() runs.
    updateEntries();
}

HelpSurfaceModel::~HelpSurfaceModel() = default;

void HelpSurfaceModel::setSurface(Surface surface)
{
    if (m_surface == surface)
        return;
    m_surface = surface;
    // Moves the depth connection to the new window and refreshes the rows before the signals, so
    // that their listeners find the new state.
    watchWindowSheets();
    updateEntries();
    Q_EMIT surfaceChanged();
    Q_EMIT sheetChanged();
    Q_EMIT alertChanged();
}

PresentedSheets *HelpSurfaceModel::windowSheets() const
{
    return m_surface == Surface::MainWindow ? PresentedSheets::main()
                                            : PresentedSheets::secondary();
}

void HelpSurfaceModel::watchWindowSheets()
{
    // Without this, the window left behind would go on triggering updates. On the first call the
    // connection is empty and nothing is disconnected.
    disconnect(m_depthConnection);
    m_depthConnection = connect(windowSheets(), &PresentedSheets::depthChanged, this,
                                &HelpSurfaceModel::updateEntries);
}

void HelpSurfaceModel::updateEntries()
{
    m_entries.replace(m_help->entries(helpSurface(m_surface).value(),
                                      MacAppState::shared()->isMainWindowOpen(),
                                      windowSheets()->depth()));
}

QString HelpSurfaceModel::sheet() const
{
    const std::optional<HelpSheet> &sheet = m_help->sheetRequests().on(helpSurface(m_surface));
    return sheet ? sheet->rawValue() : QString();
}

QString HelpSurfaceModel::alertMessage() const
{
    // The error is shared by both surfaces, so the one that did not open the board reports no
    // message.
    if (m_help->ideaBoardSurface() != helpSurface(m_surface))
        return {};
    return m_help->ideaBoard()->errorText();
}

void HelpSurfaceModel::appeared()
{
    // The main window passes true to force the check. The task is not awaited here; the token of
    // m_lifetime is what stops it.
    auto checking = m_help->loadIdeaBoard(m_surface == Surface::MainWindow, m_lifetime.token());
}

void HelpSurfaceModel::perform(const QString &item)
{
    // False means that no visible entry has this raw value, as with "ideaBoard" while the board is
    // not offered.
    if (!m_help->perform(item, helpSurface(m_surface).value()))
        qmlWarning(this) << "no help entry named" << item;
}

void HelpSurfaceModel::sheetDismissed()
{
    m_help->dismissSheet(helpSurface(m_surface).value());
}

void HelpSurfaceModel::clearAlert()
{
    m_help->ideaBoard()->clearError();
}

void HelpSurfaceModel::followLinkInMainWindow(const QUrl &link)
{
    // The surface is fixed here rather than taken from m_surface, so a sheet asked for on the main
    // window stays.
    m_help->dismissSheet(HelpSurface::settingsWindow);
    MacAppState::shared()->reopenMainWindow();
    AppRouter::shared()->handleIncomingURL(link);
}
