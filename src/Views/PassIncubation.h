// Drives the engine's asynchronous builds (a section's Loader, a layout built the first time it
// shows) a little at a time, each piece in a pass of the main thread's event loop of its own: once
// the loop has run what was due (a frame, an answer from the service) and is about to wait, and
// not at all in a pass that brings other work first (QuietPass). A screen being built then holds
// the main thread no longer than the budget and the build's longest single step (one object
// made, one binding, one completion), and never in the pass of a frame or an answer's landing.
// Without a controller the engine builds every asynchronous component at once; Qt's window
// controller, which an engine made apart from its window never gets, gives each build a fixed
// 10 ms at 60 Hz, on top of the frame drawn in the same pass.
#pragma once

#include "Platform/QuietPass.h"

#include <QObject>
#include <QQmlIncubationController>

#include <chrono>

class PassIncubation final
    : public QObject
    , public QQmlIncubationController
{
public:
    // The most a piece of a build takes of its pass.
    static constexpr std::chrono::milliseconds passBudget {5};

    // Builds in the passes of the main thread's event loop; goes with `parent`, the engine it
    // drives.
    explicit PassIncubation(QObject *parent);

protected:
    void incubatingObjectCountChanged(int incubatingObjectCount) override;

private:
    void runSlice();

    QuietPass m_nextSlice;
};
