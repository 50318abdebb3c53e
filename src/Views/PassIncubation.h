// Drives the engine's asynchronous builds (a section's Loader, a layout built the first time it
// shows) a little in each pass of the main thread's event loop: in what a pass's budget leaves
// once the pass's own work (a frame, an answer from the service) has run, and not at all in a
// pass that has spent it. A screen being built then holds the main thread no longer than the
// budget and the build's longest single step (one object made, one binding, one completion).
// Without a controller the engine builds every asynchronous component at once; Qt's window
// controller, which an engine made apart from its window never gets, gives each build a fixed
// 10 ms at 60 Hz, on top of the frame drawn in the same pass.
#pragma once

#include <QBasicTimer>
#include <QElapsedTimer>
#include <QObject>
#include <QQmlIncubationController>

#include <chrono>

class PassIncubation final
    : public QObject
    , public QQmlIncubationController
{
public:
    // The most of a pass that its work and a build's share together take.
    static constexpr std::chrono::milliseconds passBudget {5};

    // Builds in the passes of the event loop of the thread it is made in; goes with `parent`, the
    // engine it drives.
    explicit PassIncubation(QObject *parent);

protected:
    bool event(QEvent *event) override;
    void incubatingObjectCountChanged(int incubatingObjectCount) override;
    void timerEvent(QTimerEvent *event) override;

private:
    void awaitNextPass();
    void runSlice();

    QBasicTimer m_nextPass;
    // Since the timer was started, then since it fired.
    QElapsedTimer m_sinceStarted;
    QElapsedTimer m_sinceFired;
    // What the pass had run before the timer fired: as long as the timer fired late.
    std::chrono::nanoseconds m_spentBeforeTimer {};
    bool m_slicePosted = false;
};
