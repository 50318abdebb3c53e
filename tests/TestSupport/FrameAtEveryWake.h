// A frame due at every wake of the main thread's event loop, as while a screen animates: while it
// runs, no pass of the loop holds nothing else, so work that waits for a quiet pass (QuietPass)
// does not run. The passes are run and counted with runPasses (LoopPasses.h).
#pragma once

#include <QTimer>

namespace TestSupport {

class FrameAtEveryWake
{
public:
    FrameAtEveryWake()
    {
        // A timer of no delay is due at every wake; its event is the pass's work.
        m_frames.start(0);
    }

    void stop() { m_frames.stop(); }

private:
    QTimer m_frames;
};

} // namespace TestSupport
