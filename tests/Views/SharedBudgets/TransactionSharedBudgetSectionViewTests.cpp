/*
 * Loads a transaction's shared-budget block for a made-up debit and checks the forms it can take:
 * one budget offered by a button, several offered by a chooser, and a debit already linked. `show`
 * builds the transaction, hands it to the QML block and waits until the block has something to
 * show. The category and the optional budget id passed to it decide which form appears.
 */
#include "Views/SharedBudgets/SharedBudgetViewTest.h"

#include "Models/Transaction.h"
#include "Models/TransactionChanges.h"
#include "Services/BankingService.h"
#include "Services/ClientOverFake.h"
#include "Services/SharedBudgetService.h"
#include "TestSupport/RunTask.h"
#include "ViewModels/SharedBudgets/SharedBudgetScreenServices.h"
#include "ViewModels/SharedBudgets/TransactionSharedBudgetScreen.h"

#include <QQuickItem>

#include <gtest/gtest.h>

#include <optional>

using namespace Qt::StringLiterals;
using TestSupport::runUntil;

namespace TransactionSharedBudgetSectionViewTests {

// A transaction's shared-budget block over the fake service's demo user, whose budgets are
// "Household groceries" (Groceries) and two of Dining.
class TransactionSharedBudgetSectionViewTest : public SharedBudgetViewTest
{
protected:
    // The block for a debit of that category, once its budgets are loaded.
    TransactionSharedBudgetScreen *show(const QString &category,
                                        const std::optional<QString> &sharedBudgetId = {})
    {
        // The id belongs to no transaction the fake knows, so what the block shows comes from the
        // fields given here and the loaded budgets.
        const Transaction transaction {.id = u"not-in-the-ledger"_s,
                                       .amount = u"-12.50"_s,
                                       .transactionType = u"debit"_s,
                                       .category = category,
                                       .sharedBudgetId = sharedBudgetId};
        QQuickItem *root = m_view.loadSource(R"(
            import QtQuick
            import Pelfin
            Item {
                id: root
                property var transaction
                TransactionSharedBudgetSection {
                    width: 420
                    transaction: root.transaction
                }
            })",
                                             {{u"transaction"_s, QVariant::fromValue(transaction)}},
                                             {440, 320});
        auto *section = root ? root->findChild<TransactionSharedBudgetScreen *>() : nullptr;
        // The block shows itself only after its budgets have come, so null means that either the
        // block was not found or it stayed hidden.
        if (!section || !runUntil([section] { return section->showsSection(); }))
            return nullptr;
        m_view.settle();
        return section;
    }
};

TEST_F(TransactionSharedBudgetSectionViewTest, OneBudgetOffersAButtonAndARefusedLinkSaysWhy)
{
    // Lower case on purpose: "groceries" must still match the budget's "Groceries".
    auto *section = show(u"groceries"_s);
    ASSERT_TRUE(section);
    EXPECT_EQ(section->offerTitle(), u"Add to Household groceries"_s);
    EXPECT_EQ(section->offerCount(), 1);
    screenshotAll(u"TransactionSharedBudgetSection-offer"_s);

    // The answer is held so that the second click falls while the first link is still on its way.
    // Only after that is the refusal released.
    m_server.fake.script("POST", "shared-budgets/{id}/links/",
                         Fake::Answer {.status = 400,
                                       .body = R"({"error": "category_mismatch"})",
                                       .held = true});
    m_view.click(u"link-shared-budget"_s);
    const auto held = m_server.heldRequest();
    ASSERT_TRUE(held);
    m_view.click(u"link-shared-budget"_s);
    m_server.fake.release(*held);
    ASSERT_TRUE(runUntil([section] { return !section->error().isEmpty(); }));
    // One request for two clicks shows that the second was ignored while the first was pending.
    EXPECT_EQ(m_server.fake.requestCount("POST", "shared-budgets/{id}/links/"), 1u);
    EXPECT_TRUE(section->linkText().isEmpty());
    m_view.settle();
    screenshotAll(u"TransactionSharedBudgetSection-error"_s);
}

TEST_F(TransactionSharedBudgetSectionViewTest, SeveralBudgetsOfferAChooser)
{
    // Two budgets fit this category, so a single button could not say which one is meant.
    auto *section = show(u"Dining"_s);
    ASSERT_TRUE(section);
    EXPECT_EQ(section->offerCount(), 2);
    EXPECT_TRUE(m_view.isShown(u"choose-shared-budget"_s));
    EXPECT_TRUE(m_view.isShown(u"shared-budget-choice-note"_s));
    screenshotAll(u"TransactionSharedBudgetSection-choice"_s);
}

TEST_F(TransactionSharedBudgetSectionViewTest, ALinkedDebitCountsInItsBudgetWithRemove)
{
    // The budget id marks the debit as linked, so Remove takes the place of the offer.
    auto *section = show(u"Groceries"_s, u"sb-household"_s);
    ASSERT_TRUE(section);
    EXPECT_EQ(section->linkText(), u"Counts in Household groceries"_s);
    EXPECT_TRUE(m_view.isShown(u"unlink-shared-budget"_s));
    EXPECT_FALSE(m_view.isShown(u"link-shared-budget"_s));
    screenshotAll(u"TransactionSharedBudgetSection-linked"_s);
}

} // namespace TransactionSharedBudgetSectionViewTests
