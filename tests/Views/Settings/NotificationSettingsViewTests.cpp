#include "Views/ViewTest.h"

#include "Networking/APIClient.h"
#include "Services/ClientOverFake.h"
#include "TestSupport/RunTask.h"
#include "TestSupport/ScopedPreferences.h"
#include "TestSupport/SignedInClient.h"

#include <QQuickItem>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace NotificationSettingsViewTestsFile {

// The Notifications tab over the fake service, whose preference answers the test scripts.
class NotificationSettingsViewTest : public ViewTest
{
protected:
    void SetUp() override
    {
        ViewTest::SetUp();
        TestSupport::shareSignedInClient(m_server.fake.baseUrl());
    }

    void TearDown() override
    {
        m_view.clear();
        ViewTest::TearDown();
    }

    QQuickItem *load()
    {
        return m_view.loadSource(R"(
            import QtQuick
            import Pelfin
            NotificationSettings { width: 492; height: 560 }
        )",
                                 {}, {492, 560});
    }
    // Every push switch shows on and none can be flipped.
    void expectSwitchesOnAndDisabled() const
    {
        for (const QString &kind :
             {u"spending_alert"_s, u"shared_budget_alert"_s, u"recurring_expense_reminder"_s,
              u"weekly_digest"_s, u"badge_earned"_s}) {
            QQuickItem *toggle = m_view.find(u"push-switch-"_s + kind + u"-toggle"_s);
            ASSERT_TRUE(toggle) << kind.toStdString();
            EXPECT_TRUE(toggle->property("checked").toBool()) << kind.toStdString();
            EXPECT_FALSE(toggle->isEnabled()) << kind.toStdString();
        }
    }

    TestSupport::ScopedPreferences m_preferences;
    ClientOverFake m_server;
};

TEST_F(NotificationSettingsViewTest, TheFirstLoadShowsDisabledSwitchesThenItsFailureWithTryAgain)
{
    m_server.fake.script("GET", "notifications/preferences/", Fake::Answer {.held = true});
    ASSERT_TRUE(load());
    const auto held = m_server.heldRequest();
    ASSERT_TRUE(held);
    ASSERT_TRUE(TestSupport::runUntil([&] {
        m_view.settle();
        return m_view.isShown(u"notification-loading"_s);
    }));
    expectSwitchesOnAndDisabled();
    screenshotAll(u"NotificationSettings-loading"_s);

    // An answer that reads as no preference list fails the load.
    m_server.fake.release(*held);
    ASSERT_TRUE(TestSupport::runUntil([&] {
        m_view.settle();
        return m_view.isShown(u"notification-load-error"_s);
    }));
    EXPECT_FALSE(m_view.isShown(u"notification-loading"_s));
    EXPECT_TRUE(m_view.isShown(u"notification-try-again"_s));
    expectSwitchesOnAndDisabled();
    screenshotAll(u"NotificationSettings-load-failed"_s);
}

} // namespace NotificationSettingsViewTestsFile
