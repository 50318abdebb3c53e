// The landing screen's entry for a code from the user's assistant, on its own.
#include "Views/ViewTest.h"

#include "Platform/UserDefaults.h"
#include "Services/HandoffCodeStore.h"
#include "Services/HandoffRedeemer.h"
#include "TestSupport/QtPrinters.h"
#include "TestSupport/RunTask.h"

#include <QQuickItem>

#include <gtest/gtest.h>

#include <memory>
#include <optional>

using namespace Qt::StringLiterals;

namespace {

class HandoffCodeEntryTest : public ViewTest
{
protected:
    void SetUp() override
    {
        ViewTest::SetUp();
        // Without a client none is installed: one over this test's preferences, redeeming nothing.
        HandoffRedeemer::setShared(std::make_shared<HandoffRedeemer>(
                HandoffCodeStore(UserDefaults::standard()), nullptr));
        m_entry = m_view.load(u"HandoffCodeEntry"_s, {}, {420, 200});
        ASSERT_TRUE(m_entry);
        // As wide as the landing screen's column makes it.
        m_entry->setWidth(420);
        m_view.settle();
    }
    void TearDown() override
    {
        m_view.clear();
        ViewTest::TearDown();
    }
    // Waits until what the entry shows has finished giving way to what it shows now.
    void waitUntilStill()
    {
        ASSERT_TRUE(TestSupport::runUntil(
                [this] { return !m_entry->property("isChanging").toBool(); }));
    }

    QQuickItem *m_entry = nullptr;
};

// Return in the field saves like the button; the saved entry keeps only its banner, which reads
// as one sentence.
TEST_F(HandoffCodeEntryTest, ReturnSavesAWellFormedCodeAndOnlyTheBannerStays)
{
    UserDefaults::standard()->set(u"pendingHandoffAttempts"_s, 2);
    m_view.click(u"handoff-prompt"_s);
    EXPECT_TRUE(m_entry->property("isOpen").toBool());
    waitUntilStill();
    EXPECT_FALSE(m_view.isShown(u"handoff-prompt"_s));
    m_view.type(u"handoff-code"_s, u"x7kq2l"_s);
    screenshotAll(u"HandoffCodeEntry-open"_s);

    m_view.pressReturn();
    waitUntilStill();
    EXPECT_EQ(UserDefaults::standard()->string(u"pendingHandoffCode"_s),
              std::optional(u"X7KQ21"_s));
    EXPECT_FALSE(UserDefaults::standard()->contains(u"pendingHandoffAttempts"_s));
    EXPECT_TRUE(m_view.isShown(u"handoff-saved"_s));
    EXPECT_FALSE(m_view.isShown(u"handoff-code"_s));
    EXPECT_FALSE(m_view.isShown(u"handoff-prompt"_s));
    EXPECT_EQ(m_view.accessibleName(u"handoff-saved"_s),
              u"Code saved. We will use it when you sign in."_s);
    screenshotAll(u"HandoffCodeEntry-saved"_s);
}

} // namespace
