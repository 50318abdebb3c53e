// Test main: a QGuiApplication on the offscreen platform with the software Quick backend, so
// view and event-loop tests run without a display.

#include "Platform/UserStorageIsolation.h"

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
    return RUN_ALL_TESTS();
}
