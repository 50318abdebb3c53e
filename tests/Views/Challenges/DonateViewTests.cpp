/*
 * Runs the donate page against a fake server, from choosing a cause to a refused, cancelled or
 * failed outcome. The page gets no model from the tests: it reads through the shared signed-in
 * client, and `screen` digs its `DonateScreen` out of the loaded items. `show` loads the page
 * alone, while `showWithSheets` adds the host that the confirmation needs. `SetUp` must point the
 * shared client at the fake before either of them runs.
 */
#include "Services/ClientOverFake.h"
#include "Services/CoinStore.h"
#include "TestSupport/QtPrinters.h"
#include "TestSupport/RunTask.h"
#include "TestSupport/SignedInClient.h"
#include "ViewModels/Challenges/DonateScreen.h"
#include "Views/ViewHarness.h"
#include "Views/ViewTest.h"

#include <QQuickItem>
#include <QSignalSpy>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

using namespace Qt::StringLiterals;
using TestSupport::runUntil;

namespace DonateViewTests {

constexpr QSize donateSize {520, 900};

class DonateViewTest : public ViewTest
{
protected:
    void SetUp() override
    {
        ViewTest::SetUp();
        TestSupport::shareSignedInClient(m_fake.fake.baseUrl());
    }

    void TearDown() override
    {
        // The page is taken down while the fake is still there, as `m_fake` is destroyed only
        // after `TearDown` has run.
        m_view.clear();
        ViewTest::TearDown();
    }

    // Gives the page no `sheetHost`, so it suits tests that never press Donate.
    QQuickItem *show()
    {
        return m_view.load(u"DonateView"_s,
                           {{u"width"_s, donateSize.width()}, {u"height"_s, donateSize.height()}},
                           donateSize);
    }

    // With the window's sheets, for the confirmation.
    QQuickItem *showWithSheets()
    {
        // `SheetHost` is declared after the page because later siblings are drawn on top in Qt
        // Quick, and the confirmation has to cover the page. The size comes from the window
        // through the anchors, so no properties are passed.
        return m_view.loadSource(R"(
            import QtQuick
            import Pelfin
            Item {
                anchors.fill: parent
                DonateView {
                    anchors.fill: parent
                    sheetHost: host
                }
                SheetHost { id: host }
            })",
                                 {}, donateSize);
    }

    bool settledUntil(const std::function<bool()> &done)
    {
        return runUntil([&] {
            m_view.settle();
            return done();
        });
    }

    // Needs a loaded page, and the pointer is good only until the view is cleared or loaded again.
    DonateScreen *screen() { return m_view.find(u"donate"_s)->findChild<DonateScreen *>(); }

    ClientOverFake m_fake;
};

// Donate presents its confirmation from its own press, with the spend's model, and asks for no
// second while it stands; a refused donation closes it, says why, and leaves the keyboard on
// Donate.
TEST_F(DonateViewTest, AChosenCauseShowsItsAmountAndARefusalSaysSo)
{
    ASSERT_TRUE(showWithSheets());
    // The window has to be active for the keyboard check at the end.
    m_view.activate();
    // The total comes with the history, after the charities.
    ASSERT_TRUE(settledUntil([this] {
        return m_view.isShown(u"donate-charity-charity-coasts"_s)
                && m_view.isShown(u"donate-total"_s);
    }));
    // No cause is chosen yet, so there is nothing to set an amount for.
    EXPECT_FALSE(m_view.isShown(u"donate-amount"_s));
    screenshotAll(u"donate-none-chosen"_s);

    m_view.click(u"donate-charity-charity-coasts"_s);
    ASSERT_TRUE(settledUntil([this] { return m_view.isShown(u"donate-amount"_s); }));
    // The demo balance of 85 leaves only the minimum to give.
    EXPECT_TRUE(m_view.isShown(u"donate-minimum"_s));
    // A slider would have no range to move in when only the minimum can be given.
    EXPECT_FALSE(m_view.isShown(u"donate-slider"_s));
    EXPECT_EQ(screen()->dollarText(), u"$0.50"_s);
    screenshotAll(u"donate-chosen"_s);

    // Set before the confirmation is accepted, which is the step that posts the donation. Pressing
    // Donate only opens the sheet.
    m_fake.fake.script("POST", "user/donations/",
                       Fake::Answer::json({{"detail", "Not enough coins."}}, 400));
    QSignalSpy asked(screen(), &DonateScreen::spendConfirmationRequested);
    m_view.click(u"donate-button"_s);
    ASSERT_EQ(asked.count(), 1);
    // The sheet must hold the very object the signal carried, so that confirming acts on the spend
    // that was asked for.
    EXPECT_EQ(m_view.presentedSheetProperties().value(u"model"_s).value<QObject *>(),
              asked.first().first().value<QObject *>());
    // Calls the model directly, past the button, so the refusal of a second request has to come
    // from the model itself and not from a sheet lying over the button.
    screen()->requestDonation();
    EXPECT_EQ(asked.count(), 1) << "a second sheet asked for while the first stands";
    ASSERT_TRUE(m_view.waitFor(u"spend-confirmation"_s));
    m_view.click(u"spend-confirmation-confirm"_s);
    ASSERT_TRUE(settledUntil([this] { return m_view.isShown(u"donate-error"_s); }));
    // Waits for the closing separately from the error, so the test does not require both to happen
    // in the same moment.
    EXPECT_TRUE(settledUntil([this] { return !m_view.isShown(u"spend-confirmation"_s); }));
    EXPECT_TRUE(m_view.holdsKeyboard(m_view.find(u"donate-button"_s)));
    screenshotAll(u"donate-refused"_s);
}

// With the window's sheets, Donate asks first in a sheet naming the cause chosen at that moment;
// Cancel closes it and gives nothing.
TEST_F(DonateViewTest, DonateAsksInASheetNamingTheChosenCauseAndCancelGivesNothing)
{
    ASSERT_TRUE(showWithSheets());
    // The names expected below come from the same demo data that the fake serves, so the test
    // follows that data when it changes.
    const auto charities = m_fake.fake.demo("user-charities.json");
    for (const auto &charity : charities) {
        const QString id = QString::fromStdString(charity["id"].get<std::string>());
        SCOPED_TRACE(id.toStdString());
        ASSERT_TRUE(settledUntil([&] { return m_view.isShown(u"donate-charity-"_s + id); }));
        m_view.click(u"donate-charity-"_s + id);
        ASSERT_TRUE(settledUntil([this] { return m_view.isShown(u"donate-button"_s); }));
        m_view.click(u"donate-button"_s);
        ASSERT_TRUE(m_view.waitFor(u"spend-confirmation"_s));
        // The sheet is opened anew for each cause. A sheet that kept its first model would pass
        // for the first charity and fail here for the second.
        EXPECT_EQ(m_view.text(u"spend-confirmation-name"_s),
                  u"Donate to "_s + QString::fromStdString(charity["name"].get<std::string>()));

        m_view.click(u"spend-confirmation-cancel"_s);
        // The old sheet must be gone before the next cause is chosen, or the next `waitFor` could
        // find it and read its name.
        ASSERT_TRUE(settledUntil([this] { return !m_view.isShown(u"spend-confirmation"_s); }));
    }
    // Counted after the loop, so a donation sent on any of the cancelled rounds would show.
    EXPECT_EQ(m_fake.fake.requestCount("POST", "user/donations/"), 0u);
}

TEST_F(DonateViewTest, NothingLoadedShowsTheFailureWithoutATotal)
{
    m_fake.fake.script("GET", "user/charities/", Fake::Answer::json({{"detail", "down"}}, 500));
    m_fake.fake.script("GET", "user/donations/history/",
                       Fake::Answer::json({{"detail", "down"}}, 500));
    ASSERT_TRUE(show());
    // The total comes from the history, so its absence means something only after the history has
    // been asked for.
    ASSERT_TRUE(settledUntil(
            [this] { return m_fake.fake.requestCount("GET", "user/donations/history/") == 1U; }));
    ASSERT_TRUE(settledUntil([this] { return m_view.isShown(u"donate-state-failure"_s); }));
    EXPECT_FALSE(m_view.isShown(u"donate-total"_s));
    // `donate-error` tells of a refused donation. A page that could not load has its own failure
    // item, and the two must not appear together.
    EXPECT_FALSE(m_view.isShown(u"donate-error"_s));
    screenshotAll(u"donate-failed"_s);
}

} // namespace DonateViewTests
