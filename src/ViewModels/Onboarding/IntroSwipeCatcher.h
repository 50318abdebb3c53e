// Turns the intro's pages from its window's own input: the left and right arrow keys without a
// modifier, and a horizontal two-finger swipe that reaches IntroSwipeTracker's threshold. Each
// qualifying key press or gesture becomes one step, +1 for the next page or -1 for the previous;
// keeping the page in range is the intro's business.
//
// Watches one window through an event filter, so the input of any other window passes untouched.
// A key press that steps is consumed; a swipe still reaches the items under the pointer. Scrolls
// without gesture phases (a classic wheel, or a platform that reports none) never step: keys and
// the page dots still work there.
#pragma once

#include "ViewModels/Onboarding/IntroSwipeTracker.h"

#include <QObject>
#include <QPointer>
#include <QWindow>

class QKeyEvent;
class QWheelEvent;

class IntroSwipeCatcher : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    QWindow *window() const { return m_window; }
    // Stops watching the previous window; null watches none.
    void setWindow(QWindow *window);

    bool eventFilter(QObject *watched, QEvent *event) override;

Q_SIGNALS:
    void stepped(int step);

private:
    bool handleKey(const QKeyEvent &event);
    bool handleWheel(const QWheelEvent &event);

    QPointer<QWindow> m_window;
    IntroSwipeTracker m_tracker;
};
