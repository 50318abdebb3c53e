/*
 * Keeps the Help menu's rows in step with what they depend on: the help centre, whether the main
 * window is open, its sheet depth and the language. A change signal from one of these makes
 * updateEntries() ask the help centre for the whole list again. A chosen row goes back to the help
 * centre through perform().
 */
#include "ViewModels/App/HelpCommands.h"

#include "Platform/Logging.h"
#include "Platform/SharedInstance.h"
#include "Shared/AppTranslator.h"
#include "ViewModels/App/MacAppState.h"
#include "ViewModels/Help/HelpCenter.h"
#include "ViewModels/Help/HelpSurface.h"
#include "ViewModels/Window/PresentedSheets.h"

namespace {

SharedInstance<HelpCommands> &sharedHelpCommands()
{
    static SharedInstance<HelpCommands> shared("HelpCommands");
    return shared;
}

} // namespace

HelpCommands::HelpCommands(Dependencies dependencies, QObject *parent)
    : QObject(parent)
    , m_dependencies(std::move(dependencies))
{
    // Filled once here, because the connections below bring only later changes.
    updateEntries();
    HelpCenter *help = m_dependencies.help.get();
    connect(help, &HelpCenter::visibleItemsChanged, this, &HelpCommands::updateEntries);
    connect(help, &HelpCenter::enablementChanged, this, &HelpCommands::updateEntries);
    connect(m_dependencies.appState.get(), &MacAppState::isMainWindowOpenChanged, this,
            &HelpCommands::updateEntries);
    connect(m_dependencies.mainSheets, &PresentedSheets::depthChanged, this,
            &HelpCommands::updateEntries);
    connect(AppTranslator::shared().get(), &AppTranslator::languageRevisionChanged, this,
            &HelpCommands::updateEntries);
}

std::shared_ptr<HelpCommands> HelpCommands::shared()
{
    return sharedHelpCommands().get();
}

void HelpCommands::setShared(std::shared_ptr<HelpCommands> commands)
{
    sharedHelpCommands().set(std::move(commands));
}

void HelpCommands::perform(const QString &item)
{
    // A false answer is only logged; the rows stay as they are.
    if (!m_dependencies.help->perform(item, HelpSurface::mainWindow))
        qCWarning(lcUi) << "Ignoring an unknown help entry" << item;
}

void HelpCommands::updateEntries()
{
    // mainSheets is a plain pointer that is null by default and read here unchecked, first from
    // the constructor, so the creator has to set it and keep its target alive while rows can still
    // be rebuilt.
    m_entries.replace(m_dependencies.help->entries(HelpSurface::mainWindow,
                                                   m_dependencies.appState->isMainWindowOpen(),
                                                   m_dependencies.mainSheets->depth()));
}
