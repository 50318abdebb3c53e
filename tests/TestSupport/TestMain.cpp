// Test main: a QGuiApplication on the offscreen platform with the software Quick backend, so
// view and event-loop tests run without a display, and a session bus of the program's own, so
// that no test reaches the desktop's bus or starts a service the machine has installed.

#include "Platform/UserStorageIsolation.h"
#include "Platform/WorkerPool.h"
#include "TestSupport/PrivateSessionBus.h"

#include <QGuiApplication>

#include <gmock/gmock.h>

#include <cstdlib>

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_QUICK_BACKEND", "software");
    // Tests must not read or write the developer's own preferences or keyring.
    UserStorageIsolation::setOn(true);

    ::testing::InitGoogleMock(&argc, argv);
    QGuiApplication app(argc, argv);
    const int failed = RUN_ALL_TESTS();
    // What a test's work left on a worker ends here, while the application can still resume
    // the coroutine that waits for it.
    Async::finishWorkInFlight();
    return failed;
}
