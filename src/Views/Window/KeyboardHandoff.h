// Hands the keyboard that the screen around it receives as a whole on to `receiver`, before
// anything is heard of the screen. A navigation stack gives the keyboard to the screen it brings
// to the top; a screen has no accessible of its own, so a screen reader would announce the stack
// around it, an unnamed pane, before the control that matters. The screen is the item around the
// handoff that a StackView holds, as it stands once the handoff is made; outside a stack the
// handoff does nothing. The keyboard given to a control inside the screen stays where it was
// given.
#pragma once

#include <QObject>
#include <QPointer>
#include <QQmlParserStatus>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

class KeyboardHandoff
    : public QObject
    , public QQmlParserStatus
{
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    // Null, or hidden or disabled, leaves the keyboard on the screen.
    Q_PROPERTY(QQuickItem *receiver READ receiver WRITE setReceiver NOTIFY receiverChanged)

public:
    explicit KeyboardHandoff(QObject *parent = nullptr);
    ~KeyboardHandoff() override;

    QQuickItem *receiver() const { return m_receiver; }
    void setReceiver(QQuickItem *receiver);

    void classBegin() override { }
    void componentComplete() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

Q_SIGNALS:
    void receiverChanged();

private:
    QPointer<QQuickItem> m_screen;
    QPointer<QQuickItem> m_receiver;
};
