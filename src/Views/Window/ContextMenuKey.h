// The keyboard's way to a context menu, as GNOME and KDE give it: the Menu key, or Shift+F10 on
// a keyboard without one. While `target` or an item inside it has the keyboard, either key gives
// `pressed` and goes no further; every other key passes by untouched. A row that opens a menu on
// a secondary click opens the same menu on `pressed`. The key reaches `target` only when nothing
// inside it took it first, so the row nearest the focused control answers.
#pragma once

#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

class ContextMenuKey : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem *target READ target WRITE setTarget NOTIFY targetChanged)
    Q_PROPERTY(bool enabled READ isEnabled WRITE setEnabled NOTIFY enabledChanged)

public:
    explicit ContextMenuKey(QObject *parent = nullptr);
    ~ContextMenuKey() override;

    // Whether `key` with `modifiers` asks for the context menu; the keypad modifier is no
    // modifier here.
    static bool opensContextMenu(int key, Qt::KeyboardModifiers modifiers);

    QQuickItem *target() const { return m_target; }
    void setTarget(QQuickItem *target);
    bool isEnabled() const { return m_enabled; }
    void setEnabled(bool enabled);

    bool eventFilter(QObject *watched, QEvent *event) override;

Q_SIGNALS:
    void pressed();
    void targetChanged();
    void enabledChanged();

private:
    QPointer<QQuickItem> m_target;
    bool m_enabled = true;
};
