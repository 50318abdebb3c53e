/*
 * Drives the transaction detail and its change-category sheet through real view models and
 * services, with a fake standing in for the bank's server. Setup shares one service and one change
 * notifier between the stores and the sheet, then takes a transaction from the fake and gives it
 * known values. Tests show the detail or the sheet alone, pick a category, save with Return, and
 * compare the recorded PATCH requests with what the views show. Saving runs asynchronously, so its
 * results are waited for before they are checked.
 */
#include "Views/ViewTest.h"

#include "Models/TransactionChanges.h"
#include "Platform/UserDefaults.h"
#include "Services/BankingService.h"
#include "Services/CategoryStore.h"
#include "Services/ClientOverFake.h"
#include "Shared/CurrencyFormatting.h"
#include "TestSupport/RunTask.h"
#include "ViewModels/ScreenWiring.h"
#include "ViewModels/Transactions/ChangeCategory.h"
#include "ViewModels/Transactions/TransactionDetail.h"
#include "ViewModels/Window/PresentedSheets.h"

#include <QQuickItem>
#include <QSignalSpy>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

using namespace Qt::StringLiterals;
using TestSupport::runTask;
using TestSupport::runUntil;

namespace TransactionDetailViewTests {

// The detail in a window with its own sheet host, over the fake service.
class TransactionDetailViewTest : public ViewTest
{
protected:
    // The shared objects and the sheet's dependencies must be in place before a view loads, so
    // everything is installed here and each test shows its own view afterwards.
    void SetUp() override
    {
        ViewTest::SetUp();
        TransactionChanges::setShared(m_changes);
        m_categories = CategoryStore::create(
                {m_service, UserDefaults::standard(), [] { return u"en"_s; }, false});
        CategoryStore::setShared(m_categories);
        runTask(m_categories->fetchCategories());
        // The factory holds its own copy of the dependencies, so a ChangeCategory made by the
        // sheet works on the same service and notifier as the fixture.
        ScreenWiring<ChangeCategory>::install(
                [dependencies = ChangeCategory::Dependencies {
                         .service = m_service, .changes = m_changes}] { return dependencies; });
        // The fetched transaction keeps its id, which the fake knows, so a later save can succeed.
        // The fields set below are the ones the tests compare. The size check also guards the call
        // to first().
        const auto page = runTask(m_service->fetchTransactions(1, 0, {}, {}));
        ASSERT_EQ(page.results.size(), 1);
        m_transaction = page.results.first();
        m_transaction.transactionType = u"debit"_s;
        m_transaction.amount = u"12.50"_s;
        m_transaction.currency = u"AUD"_s;
        m_transaction.category = u"Coffee shops"_s;
        m_transaction.merchantName = u"Blue Coffee"_s;
    }

    // The view goes first: its QML holds a plain pointer to m_sheets, which dies with the fixture.
    void TearDown() override
    {
        m_view.clear();
        ViewTest::TearDown();
    }

    // The transaction is handed over as a copy, so changes to m_transaction must come before this
    // call. The request counter starts at 0, and a test raises it on the returned root to ask for
    // the sheet. The detail and the window layout sit beside one sheet host.
    QQuickItem *show(bool isInspector)
    {
        QQuickItem *root
                = m_view.loadSource(R"(
            import QtQuick
            import Pelfin
            Item {
                anchors.fill: parent
                property PresentedSheets sheets
                property var transaction
                property bool isInspector
                property int requests: 0
                WindowLayout.presentedSheets: sheets
                TransactionDetailView {
                    anchors.fill: parent
                    transaction: parent.transaction
                    isInspector: parent.isInspector
                    changeCategoryRequests: parent.requests
                    sheetHost: host
                }
                SheetHost { id: host }
            })",
                                    {{u"sheets"_s, QVariant::fromValue(&m_sheets)},
                                     {u"transaction"_s, QVariant::fromValue(m_transaction)},
                                     {u"isInspector"_s, isInspector}},
                                    {460, 720});
        m_view.settle();
        return root;
    }

    // Null when no detail is on screen. The model is found among the view's QObject children, not
    // by name.
    TransactionDetail *detail() const
    {
        QQuickItem *view = m_view.find(u"transaction-detail"_s);
        return view ? view->findChild<TransactionDetail *>() : nullptr;
    }

    // The category list of the sheet runs past the window's height.
    void pickInSheet(const QString &category)
    {
        // The pick goes straight to the sheet's model, so no row has to be scrolled into view. A
        // failed assertion ends this helper alone, and the calling test carries on.
        auto *change = m_view.find(u"change-category-sheet"_s)->findChild<ChangeCategory *>();
        ASSERT_TRUE(change);
        change->pick(category);
        m_view.settle();
    }

    // Counts every attempt to save, including those the fake refuses.
    std::vector<Fake::RecordedRequest> patches() const
    {
        return m_client.fake.requestsTo("PATCH", "bank/transactions/{id}/");
    }

    // Declared before the service, which is built from this client; members are created in this
    // order and destroyed in reverse.
    ClientOverFake m_client;
    std::shared_ptr<BankingService> m_service = std::make_shared<BankingService>(m_client.client());
    std::shared_ptr<TransactionChanges> m_changes = std::make_shared<TransactionChanges>();
    std::shared_ptr<CategoryStore> m_categories;
    PresentedSheets m_sheets;
    Transaction m_transaction;
};

TEST_F(TransactionDetailViewTest, ADebitShowsItsSignedAmountInThePrimaryColourAndItsType)
{
    // The sign comes from the debit type, not from the amount: "12.50" and "-12.50" both show one
    // minus before the formatted 12.5.
    for (const QString &amount : {u"12.50"_s, u"-12.50"_s}) {
        SCOPED_TRACE(amount.toStdString());
        m_transaction.amount = amount;
        ASSERT_TRUE(show(true));
        EXPECT_EQ(m_view.text(u"detail-amount"_s),
                  u"-"_s + CurrencyFormatting::formatCurrency(12.5, u"AUD"_s));
        EXPECT_EQ(m_view.find(u"detail-amount"_s)->property("color").value<QColor>(),
                  Theme::shared()->palette().text);
        EXPECT_EQ(m_view.text(u"detail-type-value"_s), u"Payment"_s);
        EXPECT_FALSE(m_view.isShown(u"detail-chrome-bar"_s)) << "the inspector has its own bar";
        m_view.clear();
    }
    // Description and account are filled in for the screenshots; no check reads them.
    m_transaction.description = u"CARD 1234 BLUE COFFEE"_s;
    m_transaction.accountName = u"Everyday"_s;
    ASSERT_TRUE(show(true));
    screenshotBothSchemes(u"TransactionDetail-inspector"_s);
    m_view.clear();
    ASSERT_TRUE(show(false));
    EXPECT_TRUE(m_view.isShown(u"detail-chrome-bar"_s));
    screenshotBothSchemes(u"TransactionDetail-pushed"_s);
    // The language changes while the detail is on screen, so the label must translate itself
    // without a reload.
    useLanguage(u"es"_s);
    EXPECT_EQ(m_view.text(u"detail-type-value"_s), u"Pago"_s);
    m_view.screenshot(u"TransactionDetail-pushed-es"_s);
}

TEST_F(TransactionDetailViewTest, ACounterChangeOpensTheSheetAndASaveUpdatesTheDetail)
{
    QQuickItem *root = show(true);
    ASSERT_TRUE(root);
    EXPECT_FALSE(m_view.isShown(u"change-category-sheet"_s)) << "not on the first value";

    // Moving the counter from 0 to 1 is the request; the value it had at load opened nothing.
    root->setProperty("requests", 1);
    // The request presents the sheet with the transaction shown before the event loop runs.
    EXPECT_EQ(m_view.presentedSheetProperties().value(u"transaction"_s).value<Transaction>().id,
              m_transaction.id);
    ASSERT_TRUE(m_view.waitFor(u"change-category-sheet"_s));
    m_view.screenshot(u"ChangeCategorySheet"_s);
    pickInSheet(u"Dining"_s);
    // Key presses go to the active window, so it is activated before Return triggers the save.
    m_view.activate();
    m_view.pressReturn();
    ASSERT_TRUE(runUntil([&] { return !m_view.isShown(u"change-category-sheet"_s); }));
    EXPECT_EQ(patches().size(), 1u);
    EXPECT_TRUE(m_view.presentedSheetProperties().isEmpty()) << "no sheet stands or waits";
    // Read from the detail's own model: m_transaction still says "Coffee shops", because the view
    // was given a copy.
    EXPECT_EQ(detail()->transaction().category, u"Dining"_s);
}

TEST_F(TransactionDetailViewTest, AReplacedTransactionStaysReadOnlyAndIgnoresLaterRequests)
{
    // The fake has no transaction with this id, so the save fails and the sheet shows its error.
    m_transaction.id = u"no-such-transaction"_s;
    QQuickItem *root = show(true);
    ASSERT_TRUE(root);
    m_view.click(u"change-category"_s);
    EXPECT_EQ(m_view.presentedSheetProperties().value(u"transaction"_s).value<Transaction>().id,
              m_transaction.id)
            << "presented with the transaction by the press";
    ASSERT_TRUE(m_view.waitFor(u"change-category-sheet"_s));
    pickInSheet(u"Dining"_s);
    m_view.activate();
    m_view.pressReturn();
    ASSERT_TRUE(runUntil([&] { return m_view.isShown(u"change-category-error"_s); }));
    m_view.screenshot(u"ChangeCategorySheet-failed"_s);
    m_view.click(u"sheet-close-button"_s);
    // The detail is waited for only after the sheet is closed, so the checks below see it with no
    // sheet in front.
    ASSERT_TRUE(runUntil([&] { return detail()->isReplaced(); }));
    m_view.settle();

    EXPECT_FALSE(m_view.find(u"change-category"_s)->isEnabled());
    EXPECT_TRUE(m_view.isShown(u"detail-replaced-notice"_s));
    // The sheet was opened by a click, so the counter is still 0 and this is a real change that
    // the detail has to ignore.
    root->setProperty("requests", 1);
    m_view.settle();
    EXPECT_TRUE(m_view.presentedSheetProperties().isEmpty()) << "no sheet stands or waits";
    EXPECT_FALSE(m_view.isShown(u"change-category-sheet"_s));
    screenshotBothSchemes(u"TransactionDetail-replaced"_s);
}

TEST_F(TransactionDetailViewTest, ABusyBankIsAskedAgainAndTheCallerHearsOfTheSaveOnce)
{
    // The script refuses the first PATCH with 409; the next one gets the fake's usual answer and
    // succeeds.
    m_client.fake.script("PATCH", "bank/transactions/{id}/",
                         Fake::Answer::json({{"error", "transaction_busy"}}, 409));
    // The sheet is presented without the detail, so its own signals can be watched directly.
    QQuickItem *sheet
            = presentSheet("ChangeCategorySheet {}",
                           {{u"transaction"_s, QVariant::fromValue(m_transaction)}}, {520, 760});
    ASSERT_TRUE(sheet);
    // The sheet is a QML type with no C++ signal to point to, so the spies name their signals as
    // text.
    QSignalSpy saved(sheet, SIGNAL(saved(QVariant)));
    QSignalSpy closes(sheet, SIGNAL(closeRequested()));
    pickInSheet(u"Dining"_s);
    m_view.pressReturn();
    // Waiting for the first PATCH makes sure the second Return lands while the save is still
    // running.
    ASSERT_TRUE(runUntil([&] { return patches().size() == 1; }));
    // Return while saving sends nothing more.
    m_view.pressReturn();
    m_view.screenshot(u"ChangeCategorySheet-saving"_s);

    ASSERT_TRUE(runUntil([&] { return closes.size() == 1; }));
    // One refused attempt and one repeat make two; a third would mean the extra Return had sent
    // its own.
    EXPECT_EQ(patches().size(), 2u);
    // Two attempts still give the caller one signal. The assertion also guards the front() calls,
    // which take the first argument of the first emission.
    ASSERT_EQ(saved.size(), 1);
    EXPECT_EQ(saved.front().front().value<RecategoriseResponse>().transaction.category,
              u"Dining"_s);
}

} // namespace TransactionDetailViewTests
