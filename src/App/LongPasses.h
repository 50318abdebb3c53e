// The main thread's passes longer than a frame (16 ms), each printed as it ends, so that a walk of
// the running application can tell which of its steps stalled the window. A development build
// started with "-printLongPasses YES" prints them on the standard output, one line a pass:
//
//     long-pass 42.1 ms wall, 40.3 ms cpu, first UpdateRequest to QQuickWindowQmlImpl
//
// the last part naming the first event the pass delivered and the class of its receiver, and
// left out when the pass delivered none. Main thread only.
#pragma once

#include "Platform/MainThreadPasses.h"

#include <QByteArray>
#include <QObject>

#include <chrono>
#include <functional>
#include <optional>

class LongPasses final : public QObject
{
public:
    using Print = std::function<void(const QByteArray &line)>;

    static constexpr std::chrono::milliseconds frame {16};

    // Hands the line of each long pass to `print`.
    explicit LongPasses(Print print, QObject *parent = nullptr);

    // The long passes of this launch when the build and its arguments ask for them: a
    // development build given "-printLongPasses YES". None otherwise.
    static LongPasses *forApplication(QObject *parent);

    // The line of a pass longer than a frame; none for one within it.
    static std::optional<QByteArray> lineFor(const MainThreadPasses::Pass &pass);

private:
    MainThreadPasses m_passes;
};
