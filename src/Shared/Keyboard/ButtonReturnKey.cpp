#include "Shared/Keyboard/ButtonReturnKey.h"

#include "Platform/SharedInstance.h"
#include "Shared/Keyboard/KeyboardFocus.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QQuickItem>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

// The button the keyboard chose, with its ring on: a button a click left focused is no choice
// of the keyboard's, and Return stays the form's. In a pop-up, the entry that has the focus is
// the keyboard's however it came there: the arrows move it, and Return takes it.
QQuickItem *focusedButton(QObject *watched)
{
    auto *item = qobject_cast<QQuickItem *>(watched);
    if (!item || !item->hasActiveFocus() || !item->isEnabled() || !item->isVisible()
        || !item->inherits("QQuickAbstractButton"))
        return nullptr;
    return item == KeyboardFocus::shared()->item() || KeyboardFocus::isInPopup(item) ? item
                                                                                     : nullptr;
}

SharedInstance<ButtonReturnKey> &sharedReturnKey()
{
    static SharedInstance<ButtonReturnKey> shared("ButtonReturnKey");
    return shared;
}

} // namespace

std::shared_ptr<ButtonReturnKey> ButtonReturnKey::shared()
{
    return sharedReturnKey().get();
}

void ButtonReturnKey::setShared(std::shared_ptr<ButtonReturnKey> returnKey)
{
    sharedReturnKey().set(std::move(returnKey));
}

ButtonReturnKey::ButtonReturnKey()
{
    // The focused item hears its keys, and the shortcut map asks it first whether it wants one,
    // through the application: its filter hears both in every window.
    QCoreApplication::instance()->installEventFilter(this);
}

bool ButtonReturnKey::pressesButton(const QKeyEvent &key)
{
    const Qt::KeyboardModifiers held = key.modifiers() & ~Qt::KeypadModifier;
    return (key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter) && held == Qt::NoModifier;
}

bool ButtonReturnKey::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    if (m_offering || (type != QEvent::ShortcutOverride && type != QEvent::KeyPress))
        return QObject::eventFilter(watched, event);
    const auto &key = *static_cast<QKeyEvent *>(event);
    QQuickItem *button = pressesButton(key) ? focusedButton(watched) : nullptr;
    if (!button)
        return QObject::eventFilter(watched, event);
    if (type == QEvent::ShortcutOverride) {
        // Taken by the button, so no shortcut of the window answers it.
        event->accept();
        return true;
    }
    return pressWithSpace(button, key);
}

bool ButtonReturnKey::pressWithSpace(QQuickItem *item, const QKeyEvent &key)
{
    const QPointer<QQuickItem> button = item;
    // The button's own handler of Return, when it has one, answers first.
    const std::unique_ptr<QKeyEvent> offered(static_cast<QKeyEvent *>(key.clone()));
    offered->setAccepted(false);
    m_offering = true;
    QCoreApplication::sendEvent(button, offered.get());
    m_offering = false;
    if (offered->isAccepted() || key.isAutoRepeat() || !button)
        return true;
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, u" "_s);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_Space, Qt::NoModifier, u" "_s);
    QCoreApplication::sendEvent(button, &press);
    if (button)
        QCoreApplication::sendEvent(button, &release);
    return true;
}
