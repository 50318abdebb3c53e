#include "App/AppDelegate.h"

#include "Platform/SignalStack.h"
#include "Platform/UserDefaults.h"
#include "Services/AnalyticsTracking.h"
#include "Services/AttributionTokenStore.h"
#include "Shared/AppColorScheme.h"
#include "Shared/CategoryName.h"
#include "Shared/SharedCategoryNames.h"
#include "Shared/SharedIdentifiers.h"

#include <QGuiApplication>
#include <QThreadPool>
#include <QTimer>

AppDelegate::AppDelegate(Dependencies dependencies, QObject *parent)
    : QObject(parent)
    , m_dependencies(std::move(dependencies))
{ }

AppDelegate *AppDelegate::forApplication(QObject *parent)
{
    auto *delegate
            = new AppDelegate({.state = MacAppState::shared(), .lock = AppLock::shared()}, parent);
    connect(qGuiApp, &QGuiApplication::applicationStateChanged, delegate,
            &AppDelegate::applicationStateChanged);
    return delegate;
}

void AppDelegate::finishLaunching()
{
    // The widgets learn the appearance from the suite; a choice older than the suite's copy of it
    // would otherwise reach them only when it next changes.
    AppColorScheme::share(*UserDefaults::standard(), *SharedIdentifiers::sharedDefaults());
    // The widgets have no catalogue: they name categories by the table the application shows.
    SharedCategoryNames::publish(CategoryName::ListedNames::shared(),
                                 *SharedIdentifiers::sharedDefaults());
    trackAnalyticsEvent(AnalyticsEvent::appOpened);
    // Off the main thread: a platform source of the token may take its time, and nothing waits
    // for it.
    QThreadPool::globalInstance()->start([] {
        SignalStack::ensureForCurrentThread();
        AttributionTokenStore::shared()->prefetch();
    });
}

void AppDelegate::startReopenLoop(int attempts)
{
    if (attempts > 0)
        QTimer::singleShot(m_dependencies.reopenInterval, this,
                           [this, attempts] { attemptReopen(attempts); });
}

void AppDelegate::attemptReopen(int attemptsLeft)
{
    if (m_dependencies.state->isMainWindowOpen())
        return;
    if (m_dependencies.state->reopenMainWindow())
        return;
    startReopenLoop(attemptsLeft - 1);
}

void AppDelegate::applicationStateChanged(Qt::ApplicationState state)
{
    if (state == Qt::ApplicationActive) {
        m_dependencies.state->setActive(true);
        m_dependencies.state->reopenMainWindow();
        m_dependencies.lock->lockIfAwayTooLong();
    } else {
        m_dependencies.state->setActive(false);
        m_dependencies.lock->noteLeftForeground();
    }
}

void AppDelegate::reopen()
{
    m_dependencies.state->reopenMainWindow();
}
