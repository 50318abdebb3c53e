/*
 * Checks the general settings tab's model against fakes: a profile service whose requests a test
 * answers by index, a scripted owner authentication and a widget center that counts reloads. The
 * fixture's model sits on a currency store and an app lock that further models or a currency
 * screen can share, so the tests can show which state belongs to the store or the lock and not to
 * one model. Answers are delivered asynchronously, so a test answers or fails a request and then
 * waits in runUntil for the state it expects. Nothing is fetched until the currency row or the
 * currency screen is shown.
 */
#include "ViewModels/Settings/GeneralSettingsModel.h"

#include "Models/TransactionChanges.h"
#include "Platform/UserDefaults.h"
#include "Services/CurrencyStore.h"
#include "Services/FakeProfileService.h"
#include "Shared/AppColorScheme.h"
#include "Shared/LanguageTest.h"
#include "Shared/SharedIdentifiers.h"
#include "Shared/WidgetSettings.h"
#include "TestSupport/FakeOwnerAuthentication.h"
#include "TestSupport/QtPrinters.h"
#include "TestSupport/RecordingWidgetCenter.h"
#include "TestSupport/RunTask.h"
#include "TestSupport/TestSession.h"
#include "ViewModels/App/AppLock.h"
#include "ViewModels/Settings/DisplayCurrencyModel.h"
#include "ViewModels/Settings/LockToggle.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using TestSupport::runUntil;

namespace {

// Members are built in the order they stand here, which the fixture relies on: the service comes
// before the store, the authentication before the lock, and both the store and the lock before the
// model. All of them exist before SetUp runs.
class GeneralSettingsModelTest : public LanguageTest
{
protected:
    void SetUp() override
    {
        LanguageTest::SetUp();
        // A new object for each test, since gtest builds a new fixture every time; changes
        // announced in one test do not reach the next through the shared instance.
        TransactionChanges::setShared(m_changes);
    }

    TestSupport::RecordingWidgetCenter m_widgets;
    std::shared_ptr<TransactionChanges> m_changes = std::make_shared<TransactionChanges>();
    std::shared_ptr<FakeProfileService> m_service = std::make_shared<FakeProfileService>();
    std::shared_ptr<CurrencyStore> m_store = CurrencyStore::create(m_service);
    std::shared_ptr<TestSupport::FakeOwnerAuthentication> m_authentication
            = std::make_shared<TestSupport::FakeOwnerAuthentication>();
    std::shared_ptr<AppLock> m_lock = TestSupport::makeLock(m_authentication);
    GeneralSettingsModel m_model {m_store, m_lock};
    // Both testers watch their list for the whole test and abort on a broken item model rule. They
    // stand after m_model so that they are destroyed before the lists they watch.
    QAbstractItemModelTester m_appearanceTester {
            m_model.appearanceOptions(), QAbstractItemModelTester::FailureReportingMode::Fatal};
    QAbstractItemModelTester m_currencyTester {
            m_model.currencyOptions(), QAbstractItemModelTester::FailureReportingMode::Fatal};
};

TEST_F(GeneralSettingsModelTest, TheCurrencyLoadsOnlyWhileTheRowShows)
{
    EXPECT_EQ(m_service->fetches.count(), 0) << "a tab without full access loads nothing";
    m_model.setShowsCurrency(true);
    ASSERT_EQ(m_service->fetches.count(), 1);
    m_service->fetches.answer(0, profileWithDisplayCurrency(u"EUR"_s));
    ASSERT_TRUE(runUntil([&] { return m_store->isLoaded(); }));
    // EUR sits at index 4 of the seven options; AUD is 0, GBP is 3 and SGD is 6.
    EXPECT_EQ(m_model.currencyIndex(), 4);

    // Hiding the row sends nothing, so the count stays at 1. Showing it again fetches a second
    // time although the store is already loaded.
    m_model.setShowsCurrency(false);
    EXPECT_EQ(m_service->fetches.count(), 1);
    m_model.setShowsCurrency(true);
    EXPECT_EQ(m_service->fetches.count(), 2) << "showing the row again loads again";
    m_service->fetches.answer(1, profileWithDisplayCurrency(u"EUR"_s));
    ASSERT_TRUE(runUntil([&] { return m_service->fetches.count() == 2; }));
}

TEST_F(GeneralSettingsModelTest, CurrencyOptionsNameEachCodeInTheChosenLanguage)
{
    const QList<SettingsPickerOption> &options = m_model.currencyOptions()->rows();
    ASSERT_EQ(options.size(), 7);
    EXPECT_EQ(options[0].id, u"AUD"_s);
    EXPECT_EQ(options[0].text, u"Australian Dollar (AUD)"_s);
    EXPECT_EQ(options[6].id, u"SGD"_s);
    EXPECT_EQ(m_model.currencyIndex(), 0) << "AUD until the store has loaded";
}

TEST_F(GeneralSettingsModelTest, APickShowsUntilTheStoreAnswersAndARefusalWaitsForDismissal)
{
    // The pick shows at once: the index moves to 3, GBP, before the service has answered. The
    // second pick, USD, is dropped rather than queued, so one change is all the service ever sees.
    m_model.pickCurrency(u"GBP"_s);
    EXPECT_TRUE(m_model.isCurrencyPending());
    EXPECT_EQ(m_model.currencyIndex(), 3);
    m_model.pickCurrency(u"USD"_s);
    EXPECT_EQ(m_service->sentChanges.size(), 1) << "a pick while a change runs sends nothing";

    // Attached after the picks, so the single signal counted below comes from the refused change.
    QSignalSpy errors(&m_model, &GeneralSettingsModel::currencyErrorChanged);
    m_service->updates.fail(0);
    ASSERT_TRUE(runUntil([&] { return !m_model.isCurrencyPending(); }));
    EXPECT_EQ(m_model.currencyIndex(), 0) << "the picker returns to the shown currency";
    EXPECT_EQ(m_model.currencyError(), u"Couldn't change your currency. Please try again."_s);
    EXPECT_EQ(errors.count(), 1);

    // This model is built after the failure and still reports it, because the error is kept in the
    // store both models share.
    GeneralSettingsModel otherScreen(m_store, m_lock);
    EXPECT_EQ(otherScreen.currencyError(), m_model.currencyError());
    m_model.dismissCurrencyError();
    EXPECT_TRUE(m_model.currencyError().isEmpty());
    EXPECT_TRUE(otherScreen.currencyError().isEmpty()) << "dismissing one clears both";
}

// Stored for the application and, for the widget host, in the suite shared with the widgets.
TEST_F(GeneralSettingsModelTest, AppearanceStoresOnlyKnownSchemes)
{
    struct Case
    {
        QString chosen;
        QString stored;
        int index;
    };
    // Matching is case-sensitive: "Dark" does not select row 2, and light at row 1 is what stands
    // after it and after a null string. The cases run in order on one model, so each starts from
    // what the case before it stored.
    const Case cases[] {
            {u"dark"_s, u"dark"_s, 2},  {u"light"_s, u"light"_s, 1},   {u"Dark"_s, u"light"_s, 1},
            {QString(), u"light"_s, 1}, {u"system"_s, u"system"_s, 0},
    };
    for (const Case &row : cases) {
        SCOPED_TRACE(row.chosen.toStdString());
        m_model.chooseAppearance(row.chosen);
        EXPECT_EQ(UserDefaults::standard()->string(AppColorScheme::defaultsKey.toString()),
                  row.stored);
        EXPECT_EQ(
                SharedIdentifiers::sharedDefaults()->string(AppColorScheme::defaultsKey.toString()),
                row.stored);
        EXPECT_EQ(m_model.appearanceIndex(), row.index);
    }
}

TEST_F(GeneralSettingsModelTest, TheLockSwitchMovesOnlyWhenTheOwnerAgrees)
{
    EXPECT_EQ(m_model.lockToggle()->title(), u"Lock with your password"_s);
    ASSERT_TRUE(runUntil([&] { return m_model.lockToggle()->isAvailable(); }));
    // A second model on the same lock adds no probe. The answer about availability is held by the
    // lock, not asked for by each model.
    GeneralSettingsModel secondTab(m_store, m_lock);
    EXPECT_EQ(m_authentication->probes.count(), 1) << "the desktop is asked once per run";

    m_authentication->outcome = OwnerAuthentication::Outcome::cancelled;
    m_model.lockToggle()->set(true);
    // A cancelled prompt leaves the switch as it was, so there is no change to wait for; the
    // prompt count is what tells that the owner has been asked.
    ASSERT_TRUE(runUntil([&] { return m_authentication->prompts.count() == 1; }));
    EXPECT_FALSE(m_model.lockToggle()->isOn());

    m_authentication->outcome = OwnerAuthentication::Outcome::authenticated;
    m_model.lockToggle()->set(true);
    ASSERT_TRUE(runUntil([&] { return m_model.lockToggle()->isOn(); }));
}

TEST_F(GeneralSettingsModelTest, WithoutAnOwnerToAskThereIsNoLockSwitch)
{
    m_authentication->evaluable = false;
    // The fixture's own lock was made while the fake could still be asked, so this case needs a
    // lock made after evaluable was turned off.
    const auto lock = TestSupport::makeLock(m_authentication);
    GeneralSettingsModel tab(m_store, lock);
    EXPECT_FALSE(tab.lockToggle()->isAvailable());
}

TEST_F(GeneralSettingsModelTest, TheWidgetsFollowTheLockUntilTheUserChooses)
{
    UserDefaults *const shared = SharedIdentifiers::sharedDefaults();
    EXPECT_TRUE(m_model.widgetShowsAmounts()) << "nothing stored and no lock";
    auto enabling = m_lock->enable();
    ASSERT_TRUE(runUntil([&] { return m_lock->isEnabled(); }));
    EXPECT_FALSE(m_model.widgetShowsAmounts()) << "the default follows the lock";

    // Counted from here, so reloads from turning the lock on do not matter; the choice itself must
    // add exactly one.
    const int reloads = m_widgets.reloads.load();
    m_model.setWidgetShowsAmounts(true);
    EXPECT_EQ(shared->boolValue(WidgetSettings::showsAmountsKey), true);
    EXPECT_EQ(m_widgets.reloads.load(), reloads + 1);
    // Off and on again brings back the condition that gave false above. With true now stored, the
    // lock no longer decides.
    auto disabling = m_lock->disable();
    ASSERT_TRUE(runUntil([&] { return !m_lock->isEnabled(); }));
    auto enablingAgain = m_lock->enable();
    ASSERT_TRUE(runUntil([&] { return m_lock->isEnabled(); }));
    EXPECT_TRUE(m_model.widgetShowsAmounts()) << "a stored choice stands whatever the lock";
}

TEST_F(GeneralSettingsModelTest, TheCurrencyScreenLoadsEachTimeItShowsAndMarksThePendingRow)
{
    DisplayCurrencyModel screen(m_store);
    QAbstractItemModelTester tester(screen.rows(),
                                    QAbstractItemModelTester::FailureReportingMode::Fatal);
    // Flattens the rows to texts in list order, so one comparison covers which rows are marked and
    // that no others are.
    const auto marks = [&] {
        QStringList marked;
        for (const DisplayCurrencyRow &row : screen.rows()->rows()) {
            if (row.isCurrent)
                marked.append(row.id + u" current"_s);
            if (row.isPending)
                marked.append(row.id + u" pending"_s);
        }
        return marked;
    };
    EXPECT_EQ(marks(), QStringList {u"AUD current"_s}) << "the store's start value";
    // The loop counter is also the index of the fetch to answer: 0 for the first appearance, 1 for
    // the second.
    for (int shown = 0; shown < 2; ++shown) {
        screen.appear();
        ASSERT_EQ(m_service->fetches.count(), shown + 1) << "every appearance loads again";
        m_service->fetches.answer(shown, profileWithDisplayCurrency(u"EUR"_s));
        ASSERT_TRUE(runUntil([&] { return m_store->displayCurrency() == u"EUR"_s; }));
    }
    EXPECT_EQ(marks(), QStringList {u"EUR current"_s});

    screen.choose(u"GBP"_s);
    screen.choose(u"USD"_s);
    EXPECT_EQ(m_service->sentChanges.size(), 1) << "a pick while a change runs sends nothing";
    // GBP precedes EUR because it comes earlier in the list. The current mark stays on EUR while
    // GBP is pending, unlike the tab's picker, whose index jumps to the pick.
    EXPECT_EQ(marks(), (QStringList {u"GBP pending"_s, u"EUR current"_s}));
    m_service->updates.fail(0);
    ASSERT_TRUE(runUntil([&] { return marks() == QStringList {u"EUR current"_s}; }));
    // m_model made no pick in this test; it shows the same error because it reads the same store.
    EXPECT_EQ(screen.currencyError(), m_model.currencyError());
    screen.dismissCurrencyError();
    EXPECT_TRUE(m_model.currencyError().isEmpty()) << "dismissing one clears both";
}

} // namespace
