// The test program's own session bus, in place before any test runs, so that nothing reaches the
// user's desktop: the process keeps the first session bus it opens, and any suite may be the first
// to open it. The test main includes this, so every test program has the one bus; a suite
// includes it to reach the bus's address.
#pragma once

#include "TestSupport/PrivateBus.h"

#include <QByteArray>
#include <QString>
#include <QtGlobal>

#include <gtest/gtest.h>

#include <memory>

namespace TestSupport {

class PrivateSessionBus final : public ::testing::Environment
{
public:
    // Empty before the first test, or when dbus-daemon did not start.
    static QString address() { return QString::fromUtf8(s_address); }

    void SetUp() override
    {
        // A wrapper that started the program on a bus of the tests' own (one with a throw-away
        // keyring) says so, and that bus stays.
        if (qEnvironmentVariableIsSet("PELFIN_TEST_SESSION_BUS")) {
            s_address = qgetenv("DBUS_SESSION_BUS_ADDRESS");
            return;
        }
        s_previousAddress = qgetenv("DBUS_SESSION_BUS_ADDRESS");
        s_bus = std::make_unique<PrivateBus>();
        s_address = s_bus->address().toUtf8();
        qputenv("DBUS_SESSION_BUS_ADDRESS", s_address);
    }

    void TearDown() override
    {
        if (!s_bus)
            return;
        s_bus.reset();
        if (s_previousAddress.isEmpty())
            qunsetenv("DBUS_SESSION_BUS_ADDRESS");
        else
            qputenv("DBUS_SESSION_BUS_ADDRESS", s_previousAddress);
    }

private:
    static inline std::unique_ptr<PrivateBus> s_bus;
    static inline QByteArray s_address;
    static inline QByteArray s_previousAddress;
};

[[maybe_unused]] inline ::testing::Environment *const privateSessionBus
        = ::testing::AddGlobalTestEnvironment(new PrivateSessionBus);

} // namespace TestSupport
