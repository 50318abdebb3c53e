// Runs work in a pass of the main thread's event loop that holds nothing else: once the loop has
// run what was due and is about to wait, and only if the wake that follows brings no other work
// before it (a frame's timer, a socket's data, an event posted by another thread). A wake that
// brings some runs it, and the work waits for the loop's next wait. One piece of work runs in a
// pass, those asked for waiting in the order they were asked. What the work itself posts, or what
// another thread posts while it runs, still comes after it in its pass; and while those keep the
// loop from waiting, so does a timer that falls due meanwhile (the frame the work asked for).
//
// The plain event dispatcher runs a wake's sockets and timers, then its posted events: the work
// runs on an event posted from a timer of no delay, after all of them. GLib's runs the sources of
// an iteration in an order of its own; there the work's event comes in the iteration after its
// timer, so that a timer due in that one may still follow it.
//
// A loop that never waits (processEvents() without WaitForMoreEvents) never runs the work.
// Main thread only.
#pragma once

#include "Platform/CancellationToken.h"

#include <QCoroTask>
#include <QObject>

#include <functional>

class QuietPass final : public QObject
{
public:
    // Goes with `parent`, if one is given.
    explicit QuietPass(std::function<void()> work, QObject *parent = nullptr);
    ~QuietPass() override;

    // The work runs once in a quiet pass to come, however often it was asked for until then.
    void request();
    // The work asked for does not run.
    void cancel();

private:
    friend class QuietPasses;

    const std::function<void()> m_work;
};

namespace Async {

// Gives true in a pass of the main thread's event loop that holds nothing else (QuietPass), never
// at once, or false as soon as the token is cancelled: for work that should have a pass of its
// own, not one with a frame or another answer's landing.
QCoro::Task<bool> quietPass(CancellationToken token);

} // namespace Async
