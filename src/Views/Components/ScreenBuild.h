// The making of the screen a navigation stack pushes next, in the background: the engine's
// asynchronous incubation makes it a slice in each pass of the event loop, as the views'
// incubation controller hands out the passes, in the stack's place but hidden and sized with the
// stack, so that the page a push shows is whole before it is drawn and no pass holds the main
// thread for all of it. One screen at a time: asked again for the screen it is making it goes
// on; asked for another it drops the first. Once `built`, the screen is the stack's to push: it
// goes with the stack, or as the stack takes it off. A screen dropped before it was whole goes
// with what was made of it, and `dropped` names its component, so that its opener can forget
// that it asked.
#pragma once

#include <QObject>
#include <QPointer>
#include <QQmlIncubator>
#include <QQuickItem>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

class QQmlComponent;

class ScreenBuild : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem *stack READ stack WRITE setStack NOTIFY stackChanged)
    Q_PROPERTY(bool isBuilding READ isBuilding NOTIFY isBuildingChanged)

public:
    explicit ScreenBuild(QObject *parent = nullptr);
    ~ScreenBuild() override;

    // The navigation stack the screens are made for.
    QQuickItem *stack() const { return m_stack; }
    void setStack(QQuickItem *stack);
    bool isBuilding() const { return m_component != nullptr; }

    // Starts making the screen `component` makes with `properties`, its required ones among
    // them, in the context the component was declared in.
    Q_INVOKABLE void start(QQmlComponent *component, const QVariantMap &properties);
    // Drops the screen being made, if one is.
    Q_INVOKABLE void cancel();

Q_SIGNALS:
    void stackChanged();
    void isBuildingChanged();
    // The screen is whole, hidden on the stack's place: the stack is to push it now.
    void built(QQuickItem *screen);
    // The screen `component` was making will not come: dropped, or it failed to be made.
    void dropped(QQmlComponent *component);

private:
    class Incubator final : public QQmlIncubator
    {
    public:
        explicit Incubator(ScreenBuild &build);

    protected:
        void setInitialState(QObject *object) override;
        void statusChanged(Status status) override;

    private:
        ScreenBuild &m_build;
    };

    void placeOnStack(QObject *object);
    void incubationChanged(QQmlIncubator::Status status);
    // Forgets the screen asked for; true when one was.
    bool forget();

    QPointer<QQuickItem> m_stack;
    Incubator m_incubator;
    QPointer<QQmlComponent> m_component;
    QVariantMap m_properties;
};
