#include "Views/Components/ScreenBuild.h"

#include "Views/Window/StackPlace.h"

#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QtQml/qqmlinfo.h>

ScreenBuild::Incubator::Incubator(ScreenBuild &build)
    : QQmlIncubator(Asynchronous)
    , m_build(build)
{ }

void ScreenBuild::Incubator::setInitialState(QObject *object)
{
    m_build.placeOnStack(object);
}

void ScreenBuild::Incubator::statusChanged(Status status)
{
    m_build.incubationChanged(status);
}

ScreenBuild::ScreenBuild(QObject *parent)
    : QObject(parent)
    , m_incubator(*this)
{ }

// What was made of a screen still being made goes with the incubator.
ScreenBuild::~ScreenBuild() = default;

void ScreenBuild::setStack(QQuickItem *stack)
{
    if (m_stack == stack)
        return;
    cancel();
    m_stack = stack;
    Q_EMIT stackChanged();
}

void ScreenBuild::start(QQmlComponent *component, const QVariantMap &properties)
{
    if (component && component == m_component && properties == m_properties)
        return;
    cancel();
    if (!component || !m_stack)
        return;
    QQmlContext *context = component->creationContext();
    if (!context)
        context = qmlContext(m_stack);
    m_component = component;
    m_properties = properties;
    Q_EMIT isBuildingChanged();
    m_incubator.setInitialProperties(properties);
    // Without an incubation controller the engine makes the screen here and now.
    component->create(m_incubator, context);
}

void ScreenBuild::cancel()
{
    QQmlComponent *component = m_component;
    if (!forget())
        return;
    m_incubator.clear();
    Q_EMIT dropped(component);
}

bool ScreenBuild::forget()
{
    if (!m_component)
        return false;
    m_component = nullptr;
    m_properties.clear();
    Q_EMIT isBuildingChanged();
    return true;
}

// Made as the stack would make it: in its place and with its size, so that the page is laid out
// as it is made rather than once more as it is pushed; hidden, so that it draws nothing, takes no
// key and is out of the accessibility tree until the stack shows it.
void ScreenBuild::placeOnStack(QObject *object)
{
    auto *screen = qobject_cast<QQuickItem *>(object);
    if (!screen || !m_stack)
        return;
    screen->setVisible(false);
    screen->setParentItem(m_stack);
    screen->bindableWidth().setBinding(m_stack->bindableWidth().makeBinding());
    screen->bindableHeight().setBinding(m_stack->bindableHeight().makeBinding());
}

void ScreenBuild::incubationChanged(QQmlIncubator::Status status)
{
    if (status == QQmlIncubator::Loading || status == QQmlIncubator::Null)
        return;
    QQmlComponent *component = m_component;
    if (status == QQmlIncubator::Error) {
        for (const QQmlError &error : m_incubator.errors())
            qmlWarning(m_stack, error);
        forget();
        m_incubator.clear();
        Q_EMIT dropped(component);
        return;
    }
    QObject *made = m_incubator.object();
    auto *screen = qobject_cast<QQuickItem *>(made);
    forget();
    m_incubator.clear();
    if (!screen || !m_stack) {
        delete made;
        Q_EMIT dropped(component);
        return;
    }
    QQmlEngine::setObjectOwnership(screen, QQmlEngine::CppOwnership);
    screen->setParent(m_stack);
    if (QObject *place = StackPlace::of(screen, m_stack))
        connect(place, SIGNAL(removed()), screen, SLOT(deleteLater()));
    Q_EMIT built(screen);
}
