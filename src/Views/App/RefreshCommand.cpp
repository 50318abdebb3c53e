/*
 * Answers each refresh request of the shared router by starting the model's reload, provided there
 * is a model and its screen is in the top layer. The reload runs on in a coroutine of its own,
 * which reports its end to the router.
 */
#include "Views/App/RefreshCommand.h"

#include "Platform/Logging.h"
#include "ViewModels/App/TabRouter.h"
#include "ViewModels/Window/PresentedSheets.h"
#include "ViewModels/Window/Refreshable.h"
#include "Views/Window/WindowLayout.h"

#include <QQmlInfo>
#include <QQuickWindow>

#include <exception>

namespace {

// Holds the router for as long as the reload runs, so that the count comes down whatever became
// of the screen.
QCoro::Task<> countWhileRunning(std::shared_ptr<TabRouter> router, QCoro::Task<> reload)
{
    // The caller drops this task, so a failure has to end here: it is logged, and control still
    // reaches endRefresh, without which the count would stay up.
    try {
        co_await std::move(reload);
    } catch (const std::exception &error) {
        qCWarning(lcUi) << "A refresh failed:" << error.what();
    } catch (...) {
        qCWarning(lcUi) << "A refresh failed";
    }
    router->endRefresh();
}

} // namespace

RefreshCommand::RefreshCommand(QQuickItem *parent)
    : QQuickItem(parent)
    , m_tabRouter(TabRouter::shared())
{
    connect(m_tabRouter.get(), &TabRouter::refreshRequestsChanged, this,
            &RefreshCommand::answerRequest);
}

void RefreshCommand::setRefreshable(QObject *refreshable)
{
    // Null passes without a warning and clears the model.
    if (refreshable && !dynamic_cast<Refreshable *>(refreshable)) {
        qmlWarning(this) << "RefreshCommand: a " << refreshable->metaObject()->className()
                         << " cannot refresh; a refreshable must implement Refreshable";
        refreshable = nullptr;
    }
    if (m_refreshable == refreshable)
        return;
    m_refreshable = refreshable;
    Q_EMIT refreshableChanged();
}

void RefreshCommand::answerRequest()
{
    // The pointer reads null once the model is destroyed, and the cast then gives null too.
    auto *model = dynamic_cast<Refreshable *>(m_refreshable.data());
    if (!model || !standsInTopLayer())
        return;
    // Counted before the reload starts, so the count never misses a reload that runs.
    m_tabRouter->beginRefresh();
    // The coroutine gets its own share of the router and nothing of this item, which may be
    // destroyed before the reload ends.
    countWhileRunning(m_tabRouter, model->refresh());
}

bool RefreshCommand::standsInTopLayer() const
{
    const QQuickWindow *shownIn = window();
    if (!isVisible() || !shownIn || !shownIn->isVisible())
        return false;
    // The true argument has the attached object created if the item has none yet.
    const auto *layout
            = qobject_cast<WindowLayout *>(qmlAttachedPropertiesObject<WindowLayout>(this, true));
    const PresentedSheets *sheets = layout->presentedSheets();
    // No sheets object counts as depth 0. With two sheets open, only a screen whose layout says 2
    // passes.
    return (sheets ? sheets->depth() : 0) == layout->sheetDepth();
}
