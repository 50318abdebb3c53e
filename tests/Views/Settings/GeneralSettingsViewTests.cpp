/*
 * Loads the general settings tab and the display currency screen from inline QML and checks what
 * they show while a fake profile service is answered by hand. The fixture shares its stores before
 * a screen is loaded, and keeps the same service object it gave the currency store, so a test can
 * count the store's calls and answer or fail them by index. A call has to be recorded before it
 * can be answered, which is why the fetch count is asserted first. Answers reach the screen
 * asynchronously, so their effects are polled for, with the view settled in each round.
 */
#include "Models/TransactionChanges.h"
#include "Services/CurrencyStore.h"
#include "Services/FakeProfileService.h"
#include "TestSupport/FakeIdeaBoard.h"
#include "TestSupport/QtPrinters.h"
#include "TestSupport/RecordingBrowser.h"
#include "TestSupport/RecordingWidgetCenter.h"
#include "TestSupport/RunTask.h"
#include "TestSupport/TestSession.h"
#include "ViewModels/App/AppLock.h"
#include "ViewModels/App/AppRouter.h"
#include "ViewModels/Help/HelpCenter.h"
#include "Views/ViewTest.h"

#include <QFont>
#include <QQuickItem>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using namespace Qt::StringLiterals;

namespace GeneralSettingsViewTestsFile {

// The General tab over a currency store and help centre of the test's own.
class GeneralSettingsViewTest : public ViewTest
{
protected:
    void SetUp() override
    {
        ViewTest::SetUp();
        m_router = TestSupport::makeRouter();
        // The QML in load() is handed only a flag and no store, so the shared objects have to be
        // in place before a test loads anything.
        AppRouter::setShared(m_router);
        AppLock::setShared(TestSupport::makeLock());
        // The help centre gets the router shared just above, so m_router has to be made before
        // this call.
        HelpCenter::setShared(HelpCenter::create(
                {std::make_shared<TestSupport::FakeIdeaBoard>(), m_router, TestSupport::makeLock(),
                 std::make_shared<TestSupport::RecordingBrowser>()}));
        TransactionChanges::setShared(m_changes);
        CurrencyStore::setShared(m_store);
    }

    void TearDown() override
    {
        // The loaded items are dropped while the stores they show are still alive: the fixture's
        // members are destroyed only after TearDown.
        m_view.clear();
        ViewTest::TearDown();
    }

    // The flag is used twice and both uses must agree: inside the QML it sets the tab's height,
    // and here the size of the view, 540 with the currency row and 440 without it.
    QQuickItem *load(bool showsCurrency)
    {
        return m_view.loadSource(R"(
            import QtQuick
            import Pelfin
            GeneralSettings { width: 540; height: showsCurrency ? 540 : 440 }
        )",
                                 {{u"showsCurrency"_s, showsCurrency}},
                                 {540, showsCurrency ? 540 : 440});
    }

    // Reads the text the closed picker displays, not the store's value. The picker must already
    // exist, since the found item is used unchecked.
    QString shownCurrency() const
    {
        return m_view.find(u"currency-picker"_s)->property("displayText").toString();
    }

    // The entries are waited for after the click that opens the picker. A missing entry ends only
    // this helper, as a gtest ASSERT returns from the function it stands in; the test is marked
    // failed but runs on.
    void pickCurrency(const QString &code)
    {
        m_view.click(u"currency-picker"_s);
        QQuickItem *entry = m_view.waitFor(u"currency-"_s + code);
        ASSERT_TRUE(entry) << "no entry " << code.toStdString();
        m_view.click(entry);
        m_view.settle();
    }

    TestSupport::RecordingWidgetCenter m_widgets;
    std::shared_ptr<AppRouter> m_router;
    std::shared_ptr<TransactionChanges> m_changes = std::make_shared<TransactionChanges>();
    std::shared_ptr<FakeProfileService> m_service = std::make_shared<FakeProfileService>();
    // Must stay below m_service: members are initialised in the order they are declared, and the
    // store is built from the service.
    std::shared_ptr<CurrencyStore> m_store = CurrencyStore::create(m_service);
};

TEST_F(GeneralSettingsViewTest, WithoutFullAccessThereIsNoCurrencyRowAndNothingLoads)
{
    ASSERT_TRUE(load(false));
    EXPECT_FALSE(m_view.isShown(u"currency-picker"_s));
    EXPECT_FALSE(m_view.isShown(u"currency-conversion-note"_s));
    EXPECT_TRUE(m_view.isShown(u"appearance-picker"_s));
    EXPECT_TRUE(m_view.isShown(u"language-picker"_s));
    EXPECT_TRUE(m_view.isShown(u"help-settings-section"_s));
    // Every section is headed alike, whichever feature fills it.
    const std::function<const QQuickItem *(const QQuickItem *, const QString &)> heading
            = [&heading](const QQuickItem *item, const QString &title) -> const QQuickItem * {
        // Searches depth first and returns the first visible text item with this title, or null.
        // The class is matched by its name as a string, which needs no private Qt header.
        if (item->isVisible() && item->inherits("QQuickText")
            && item->property("text").toString() == title)
            return item;
        for (const QQuickItem *child : item->childItems()) {
            if (const QQuickItem *found = heading(child, title))
                return found;
        }
        return nullptr;
    };
    const QQuickItem *privacy = heading(m_view.window().contentItem(), u"Privacy"_s);
    const QQuickItem *help = heading(m_view.window().contentItem(), u"Help"_s);
    ASSERT_TRUE(privacy && help);
    EXPECT_EQ(help->property("font").value<QFont>(), privacy->property("font").value<QFont>());
    // x() is measured from each item's own parent, so this compares the indent inside the
    // sections, not a place in the window.
    EXPECT_EQ(help->x(), privacy->x());
    EXPECT_TRUE(m_view.text(u"settings-version"_s).startsWith(u"Orvanta v"_s));
    // A load by the shared store would be counted here, so zero shows that hiding the row also
    // keeps the request from being made.
    EXPECT_EQ(m_service->fetches.count(), 0);
    screenshotAll(u"GeneralSettings-signed-out"_s);
    // The language changes while the tab stays loaded, so the help entry has to update its text in
    // place.
    useLanguage(u"es"_s);
    EXPECT_EQ(m_view.text(u"help-entry-support"_s), u"Ayuda de Orvanta"_s)
            << "the help entries follow the language";
}

TEST_F(GeneralSettingsViewTest, APickedCurrencyShowsAtOnceAndARefusalRaisesTheAlertUntilDismissed)
{
    ASSERT_TRUE(load(true));
    // Asserted, not expected, because answer(0) below needs this first fetch to exist.
    ASSERT_EQ(m_service->fetches.count(), 1) << "full access loads the currency";
    m_service->fetches.answer(0, profileWithDisplayCurrency(u"NZD"_s));
    ASSERT_TRUE(TestSupport::runUntil([&] {
        m_view.settle();
        return shownCurrency() == u"New Zealand Dollar (NZD)"_s;
    }));
    EXPECT_TRUE(m_view.isShown(u"currency-conversion-note"_s));
    screenshotAll(u"GeneralSettings-full"_s);

    pickCurrency(u"EUR"_s);
    // The update is still unanswered at this point, so the picker shows the choice itself and not
    // a confirmed value.
    EXPECT_EQ(shownCurrency(), u"Euro (EUR)"_s);
    EXPECT_FALSE(m_view.find(u"currency-picker"_s)->isEnabled())
            << "no second pick while the change runs";
    ASSERT_EQ(m_service->sentChanges.size(), 1);

    // Index 0 is the EUR update, the first one sent in this test.
    m_service->updates.fail(0);
    QQuickItem *alert = m_view.waitFor(u"currency-not-changed-alert-title"_s);
    ASSERT_TRUE(alert);
    EXPECT_EQ(m_view.text(u"currency-not-changed-alert-title"_s), u"Currency not changed"_s);
    EXPECT_EQ(m_view.text(u"currency-not-changed-alert-message"_s),
              u"Couldn't change your currency. Please try again."_s);
    // After the refusal the picker goes from EUR back to NZD, the last currency the service gave.
    EXPECT_EQ(shownCurrency(), u"New Zealand Dollar (NZD)"_s);
    screenshotAll(u"GeneralSettings-currency-refused"_s);

    m_view.click(u"currency-not-changed-ok"_s);
    ASSERT_TRUE(TestSupport::runUntil([&] {
        m_view.settle();
        return !m_view.isShown(u"currency-not-changed-alert-title"_s);
    }));
    // Pressing OK does more than hide the alert: the store's error is cleared as well.
    EXPECT_EQ(m_store->lastError(), std::nullopt);
    EXPECT_TRUE(m_view.find(u"currency-picker"_s)->isEnabled());
}

TEST_F(GeneralSettingsViewTest, TheCurrencyScreenMarksTheShownCurrencyAndRaisesARefusal)
{
    ASSERT_TRUE(m_view.loadSource(R"(
            import QtQuick
            import Pelfin
            DisplayCurrencyView { width: 540; height: 540 }
        )",
                                  {}, {540, 540}));
    ASSERT_EQ(m_service->fetches.count(), 1) << "the screen loads the currency when shown";
    m_service->fetches.answer(0, profileWithDisplayCurrency(u"NZD"_s));
    ASSERT_TRUE(TestSupport::runUntil([&] {
        m_view.settle();
        // The check is looked up inside the NZD row because the row parts are named alike; a
        // search of the whole view could not tell which row is marked.
        QQuickItem *check = TestSupport::ViewHarness::findIn(m_view.find(u"currency-row-NZD"_s),
                                                             u"currency-row-check"_s);
        return check && check->isVisible();
    }));
    screenshotAll(u"DisplayCurrency"_s);

    // Both rows are clicked before the service answers. Only GBP is sent; the USD click adds no
    // second change while the first is running.
    m_view.click(u"currency-row-GBP"_s);
    m_view.click(u"currency-row-USD"_s);
    EXPECT_EQ(m_service->sentChanges.size(), 1);
    m_view.settle();
    EXPECT_TRUE(TestSupport::ViewHarness::findIn(m_view.find(u"currency-row-GBP"_s),
                                                 u"currency-row-spinner"_s)
                        ->isVisible());
    screenshotAll(u"DisplayCurrency-changing"_s);
    m_service->updates.fail(0);
    ASSERT_TRUE(m_view.waitFor(u"currency-not-changed-alert-title"_s));
    screenshotAll(u"DisplayCurrency-refused"_s);
    m_view.click(u"currency-not-changed-ok"_s);
    EXPECT_EQ(m_store->lastError(), std::nullopt);
}

} // namespace GeneralSettingsViewTestsFile
