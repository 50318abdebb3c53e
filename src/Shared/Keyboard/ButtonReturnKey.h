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
    // Listens to every window of the application from now on: one per process, made once the
    // application object exists.
    ButtonReturnKey();

    // The one of the process, installed by its composition before any window shows: asking
    // before one was installed stops the program.
    static std::shared_ptr<ButtonReturnKey> shared();
    // None uninstalls it.
    static void setShared(std::shared_ptr<ButtonReturnKey> returnKey);

    // Whether the key presses a focused button: Return or the keypad's Enter, without modifiers.
    static bool pressesButton(const QKeyEvent &key);

    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool pressWithSpace(QQuickItem *item, const QKeyEvent &key);

    bool m_offering = false;
};
