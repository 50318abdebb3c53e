#include "ViewModels/App/HelpCommands.h"

#include "Platform/Logging.h"
#include "Platform/SharedInstance.h"
#include "Shared/AppTranslator.h"
#include "ViewModels/App/MacAppState.h"
#include "ViewModels/Help/HelpCenter.h"
#include "ViewModels/Help/HelpItem.h"
#include "ViewModels/Help/HelpSurface.h"
#include "ViewModels/Window/PresentedSheets.h"

#include <QVariantMap>

using namespace Qt::StringLiterals;

namespace {

SharedInstance<HelpCommands> &sharedCommands()
{
    static SharedInstance<HelpCommands> shared([] {
        return std::make_shared<HelpCommands>(HelpCommands::Dependencies {
                HelpCenter::shared(), MacAppState::shared(), PresentedSheets::main()});
    });
    return shared;
}

} // namespace

HelpCommands::HelpCommands(Dependencies dependencies, QObject *parent)
    : QObject(parent)
    , m_dependencies(std::move(dependencies))
{
    HelpCenter *help = m_dependencies.help.get();
    connect(help, &HelpCenter::visibleItemsChanged, this, &HelpCommands::entriesChanged);
    connect(help, &HelpCenter::enablementChanged, this, &HelpCommands::entriesChanged);
    connect(m_dependencies.appState.get(), &MacAppState::isMainWindowOpenChanged, this,
            &HelpCommands::entriesChanged);
    connect(m_dependencies.mainSheets, &PresentedSheets::depthChanged, this,
            &HelpCommands::entriesChanged);
    connect(AppTranslator::shared(), &AppTranslator::languageRevisionChanged, this,
            &HelpCommands::entriesChanged);
}

std::shared_ptr<HelpCommands> HelpCommands::shared()
{
    return sharedCommands().get();
}

void HelpCommands::setShared(std::shared_ptr<HelpCommands> commands)
{
    sharedCommands().set(std::move(commands));
}

QVariantList HelpCommands::entries() const
{
    const HelpCenter &help = *m_dependencies.help;
    const bool isMainWindowOpen = m_dependencies.appState->isMainWindowOpen();
    const int depth = m_dependencies.mainSheets->depth();
    QVariantList entries;
    for (const HelpItem item : help.visibleItems()) {
        entries.append(QVariantMap {
                {u"item"_s, int(item.value())},
                {u"name"_s, item.rawValue()},
                {u"title"_s, item.title()},
                {u"enabled"_s,
                 help.isEnabled(item.value(), HelpSurface::mainWindow, isMainWindowOpen, depth)},
        });
    }
    return entries;
}

void HelpCommands::perform(int item)
{
    if (item < HelpItem::support || item > HelpItem::ideaBoard) {
        qCWarning(lcUi) << "Ignoring an unknown help entry" << item;
        return;
    }
    m_dependencies.help->perform(HelpItem::Value(item), HelpSurface::mainWindow);
}
