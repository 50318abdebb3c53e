// Return and Enter press the button the keyboard has chosen, as Space does: on a desktop the
// keyboard presses the control its focus ring is on with either key, and Qt Quick's buttons
// answer Space alone. A button that answers Return itself keeps its own answer, and while the
// ring is on a button a screen's shortcut on Return (the default action of a form) waits, as a
// desktop's default button gives way to the focused one. A button focused by a click has no ring
// and leaves Return to the form; the entry a pop-up's list or calendar has focused takes it.
#pragma once

#include <QObject>

#include <memory>

class QKeyEvent;
class QQuickItem;

class ButtonReturnKey : public QObject
{
    Q_OBJECT

public:
    // Made on first use, listening to every window from then on.
    static std::shared_ptr<ButtonReturnKey> shared();

    // Whether the key presses a focused button: Return or the keypad's Enter, without modifiers.
    static bool pressesButton(const QKeyEvent &key);

    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    explicit ButtonReturnKey(QObject *parent);
    bool pressWithSpace(QQuickItem *item, const QKeyEvent &key);

    bool m_offering = false;
};
