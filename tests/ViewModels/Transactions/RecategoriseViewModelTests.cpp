/*
 * Checks the rules for recategorising a transaction, from the choice on the sheet to the request
 * sent and the sentence shown afterwards. The first tests need no service: they ask the model what
 * may be saved, how the transaction is named and how the outcome is worded in two languages. The
 * later ones save through a real BankingService over a fake client, which records the PATCH
 * requests and can be scripted to refuse them. Outcomes are read both from the model and from the
 * shared TransactionChanges, which tells the rest of the program about an update or a replaced
 * transaction.
 */
#include "ViewModels/Transactions/RecategoriseViewModel.h"

#include "Models/TransactionChanges.h"
#include "Services/BankingService.h"
#include "Services/ClientOverFake.h"
#include "Shared/CategoryName.h"
#include "Shared/LanguageTest.h"
#include "TestSupport/QtPrinters.h"
#include "TestSupport/RunTask.h"
#include "TestSupport/VirtualClock.h"

#include <QSignalSpy>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <chrono>
#include <memory>
#include <vector>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;
using TestSupport::runTask;
using TestSupport::runUntil;
using Choice = RecategoriseViewModel::Choice;

namespace {

// The merchant has a default so that a rule is possible unless a test passes a blank or missing
// name.
Transaction recategoriseTransaction(const std::optional<QString> &category,
                                    bool isRecategorised = false,
                                    const std::optional<QString> &merchant = u"Blue Coffee"_s)
{
    return {.id = u"t-1"_s,
            .transactionDate = u"2025-03-10T12:00:00Z"_s,
            .amount = u"4.50"_s,
            .transactionType = u"debit"_s,
            .merchantName = merchant,
            .category = category,
            .isRecategorised = isRecategorised};
}

// A save needs a choice that changes something. Picking Groceries for a transaction already in
// Groceries is nothing to save, unless the switch also makes it a rule for the merchant. A rule in
// turn needs a merchant name that isn't blank, and the bank's own category can't be made into one.
TEST(RecategoriseRules, SaveAndRuleFollowThePickTheSwitchAndTheTransaction)
{
    struct Rule
    {
        const char *name;
        Transaction transaction;
        std::optional<Choice> choice;
        bool alwaysForMerchant;
        bool canSave;
        bool canSaveRule;
    };
    const Choice groceries {BudgetCategory::groceries};
    // The last two flags of a row are canSave and canSaveRule, in that order. The final row shows
    // that they are independent: going back to the bank's category can be saved with the switch
    // on, although no rule can.
    const Rule rules[] {
            {"nothing picked", recategoriseTransaction(u"Coffee shops"_s), std::nullopt, false,
             false, true},
            {"a category the transaction lacks", recategoriseTransaction(u"Coffee shops"_s),
             groceries, false, true, true},
            {"a transaction without category", recategoriseTransaction(std::nullopt), groceries,
             false, true, true},
            {"the category it has", recategoriseTransaction(u"Groceries"_s), groceries, false,
             false, true},
            {"the category it has, as a rule", recategoriseTransaction(u"Groceries"_s), groceries,
             true, true, true},
            {"the category it has, as a rule without a merchant",
             recategoriseTransaction(u"Groceries"_s, false, u"  \n"_s), groceries, true, false,
             false},
            {"the bank's own, never changed", recategoriseTransaction(u"Dining"_s),
             Choice::bankCategory(), false, false, false},
            {"the bank's own, changed before", recategoriseTransaction(u"Dining"_s, true),
             Choice::bankCategory(), true, true, false},
    };
    for (const Rule &rule : rules) {
        SCOPED_TRACE(rule.name);
        // The service and the announcer may be null here because nothing is saved; the rules
        // depend on the transaction, the choice and the switch.
        RecategoriseViewModel model(rule.transaction, nullptr, nullptr);
        model.setChoice(rule.choice);
        model.setAlwaysForMerchant(rule.alwaysForMerchant);
        EXPECT_EQ(model.canSave(), rule.canSave);
        EXPECT_EQ(model.canSaveRule(), rule.canSaveRule);
    }
}

// The match is case-sensitive: "groceries" is not taken for Groceries, so the sheet opens with
// nothing picked, just as it does for a transaction without a category.
TEST(RecategoriseRules, TheFirstPickIsTheTransactionsCategoryOnlyWhenNamedExactly)
{
    EXPECT_EQ(RecategoriseViewModel(recategoriseTransaction(u"Groceries"_s), nullptr, nullptr)
                      .choice(),
              Choice {BudgetCategory::groceries});
    EXPECT_EQ(RecategoriseViewModel(recategoriseTransaction(u"groceries"_s), nullptr, nullptr)
                      .choice(),
              std::nullopt);
    EXPECT_EQ(
            RecategoriseViewModel(recategoriseTransaction(std::nullopt), nullptr, nullptr).choice(),
            std::nullopt);
}

// Two labels come from the same text and part only when there is none: merchantLabel is then
// empty, while targetLabel gives words that still fit in a sentence.
TEST(RecategoriseRules, TheMerchantLabelFallsBackToTheStartOfTheDescription)
{
    struct Label
    {
        const char *name;
        std::optional<QString> merchant;
        std::optional<QString> description;
        QString label;
        QString target;
    };
    // 19 characters of text and 61 more make 80, well past the cut at fifty.
    const QString eighty = u"CARD PURCHASE 1234 "_s + QString(61, u'x');
    // Trimming happens after the cut as well as before it. In the fourth row the first fifty
    // characters are 45 letters and five blanks, so 45 remain.
    const Label labels[] {
            {"the merchant, trimmed", u"  Blue Coffee \n"_s, u"ignored"_s, u"Blue Coffee"_s,
             u"Blue Coffee"_s},
            {"a blank merchant gives way", u" \t"_s, u"\n POS 4411 "_s, u"POS 4411"_s,
             u"POS 4411"_s},
            {"a long description is cut at fifty characters", std::nullopt, eighty, eighty.left(50),
             eighty.left(50)},
            {"a cut that ends in blanks is trimmed", std::nullopt,
             QString(45, u'y') + u"      tail"_s, QString(45, u'y'), QString(45, u'y')},
            {"nothing to name it by", std::nullopt, u"   "_s, QString(), u"this transaction"_s},
    };
    for (const Label &label : labels) {
        SCOPED_TRACE(label.name);
        Transaction each = recategoriseTransaction(std::nullopt, false, label.merchant);
        each.description = label.description;
        EXPECT_EQ(RecategoriseViewModel::merchantLabel(each), label.label);
        EXPECT_EQ(RecategoriseViewModel::targetLabel(each), label.target);
    }
}

class RecategoriseNoteTest : public LanguageTest
{
protected:
    void TearDown() override
    {
        // The listed names are shared by the whole process, so they are emptied here to keep this
        // test's names out of the others.
        CategoryName::ListedNames::shared()->replace({});
        LanguageTest::TearDown();
    }
};

TEST_F(RecategoriseNoteTest, TheNoteTellsWhatElseTheChangeDidInEitherLanguage)
{
    // Lists one id only, so that "groceries" is shown by its name while "coffee", which isn't
    // listed, is shown as it stands.
    CategoryName::ListedNames::shared()->replace({{u"groceries"_s, u"Groceries"_s}});
    // Without a budget name leftSharedBudget stays unset, which is different from a budget with an
    // empty name: the note then leaves out the sentence about the budget.
    const auto response = [](std::optional<QString> budget, int others) {
        RecategoriseResponse answer;
        if (budget)
            answer.leftSharedBudget = LeftSharedBudget {u"sb-1"_s, *budget};
        answer.otherTransactionsUpdated = others;
        return answer;
    };
    struct Note
    {
        const char *name;
        RecategoriseResponse response;
        std::optional<QString> previous;
        std::optional<QString> english;
        std::optional<QString> spanish;
    };
    // The note has up to two sentences, one for the budget left and one for the other
    // transactions, and each appears only when it applies. With neither there is no note at all,
    // which is nullopt and not an empty string. A previous category that is present but empty is
    // worded like a missing one, as "its category changed".
    const Note notes[] {
            {"a budget left and others changed", response(u"Household"_s, 3), u"groceries"_s,
             u"Removed from Household, since it's no longer Groceries. Also changed 3 other "
             "transactions."_s,
             u"Se quitó de Household porque ya no es Groceries. También se cambiaron 3 "
             "movimientos más."_s},
            {"an unlisted previous category is named as it is", response(u"Trip"_s, 0), u"coffee"_s,
             u"Removed from Trip, since it's no longer coffee."_s,
             u"Se quitó de Trip porque ya no es coffee."_s},
            {"no previous category", response(u"Trip"_s, 0), QString(),
             u"Removed from Trip, since its category changed."_s,
             u"Se quitó de Trip porque cambió su categoría."_s},
            {"one other", response(std::nullopt, 1), std::nullopt,
             u"Also changed 1 other transaction."_s, u"También se cambió 1 movimiento más."_s},
            {"nothing else", response(std::nullopt, 0), u"groceries"_s, std::nullopt, std::nullopt},
    };
    for (const Note &note : notes) {
        SCOPED_TRACE(note.name);
        // The note is asked for again after each switch, so the same response is worded in both
        // languages within one pass.
        storeChoice(u"en"_s);
        EXPECT_EQ(RecategoriseViewModel::resultNote(note.response, note.previous), note.english);
        storeChoice(u"es"_s);
        EXPECT_EQ(RecategoriseViewModel::resultNote(note.response, note.previous), note.spanish);
    }
}

// Saves against the fake service's demo user, whose first transaction the fixture reads.
class RecategoriseSaveTest : public ::testing::Test
{
protected:
    // Takes one transaction from the fake so that its id is known there, then fixes the two fields
    // the tests rely on: a category other than Dining, so the choice made in model() is a real
    // change, and a merchant name, so a rule is possible.
    void SetUp() override
    {
        const auto page = runTask(m_service->fetchTransactions(1, 0, {}, {}));
        ASSERT_EQ(page.results.size(), 1);
        m_transaction = page.results.first();
        m_transaction.category = u"Coffee shops"_s;
        m_transaction.merchantName = u"Blue Coffee"_s;
    }

    // Makes a model that is ready to save, with Dining picked and a pause of 600 ms before a
    // second try. A test that wants to control the pause passes its own sleep.
    std::unique_ptr<RecategoriseViewModel> model(const Transaction &recategoriseTransaction,
                                                 Async::Sleep sleep = Async::sleep)
    {
        auto made = std::make_unique<RecategoriseViewModel>(
                recategoriseTransaction, m_service, m_changes, std::chrono::milliseconds(600),
                std::move(sleep));
        made->setChoice(Choice {BudgetCategory::dining});
        return made;
    }

    // Scripted answers are used up in order, one for each PATCH. Once they run out the fake
    // answers by itself, which is how a second try can succeed after one scripted refusal.
    void refuseNextPatch(const nlohmann::json &body, int status)
    {
        m_client.fake.script("PATCH", "bank/transactions/{id}/", Fake::Answer::json(body, status));
    }

    // The list covers the whole test, so a test that saves several times has to compare it with an
    // earlier count.
    std::vector<Fake::RecordedRequest> patches() const
    {
        return m_client.fake.requestsTo("PATCH", "bank/transactions/{id}/");
    }

    // The client must stay declared before the service, whose initialiser uses it; members are
    // built in the order they are declared.
    ClientOverFake m_client;
    std::shared_ptr<BankingService> m_service = std::make_shared<BankingService>(m_client.client());
    std::shared_ptr<TransactionChanges> m_changes = std::make_shared<TransactionChanges>();
    Transaction m_transaction;
};

// A refusal as busy leads to one more request after the pause, and its body is fixed when the save
// begins, not when it is sent again.
TEST_F(RecategoriseSaveTest, ABusyBankIsAskedOnceMoreAfterAPauseWithTheSameRequest)
{
    TestSupport::VirtualClock clock;
    std::vector<std::chrono::milliseconds> pauses;
    auto saving = model(m_transaction,
                        [&](std::chrono::milliseconds duration, Async::CancellationToken token) {
                            // Records the length of the pause and then waits on the virtual clock,
                            // so the save stands still until the test moves the time.
                            pauses.push_back(duration);
                            return clock.sleep()(duration, std::move(token));
                        });
    saving->setAlwaysForMerchant(true);
    QSignalSpy flags(saving.get(), &RecategoriseViewModel::isSavingChanged);
    refuseNextPatch({{"error", "transaction_busy"}, {"detail", "Busy."}}, 409);

    auto save = saving->save();
    // Runs the save up to its pause; changing the switch sooner would not show that the decision
    // was already made.
    ASSERT_TRUE(runUntil([&] { return !pauses.empty(); }));
    EXPECT_EQ(pauses, std::vector {std::chrono::milliseconds(600)});
    // The switch turned off during the pause changes nothing already decided.
    saving->setAlwaysForMerchant(false);
    clock.advance(pauses.front());
    runTask(std::move(save));

    const auto sent = patches();
    ASSERT_EQ(sent.size(), 2u);
    // The switch is off by now, yet both bodies still ask for the rule.
    EXPECT_EQ(sent[0].jsonBody(),
              (nlohmann::json {{"category", "Dining"}, {"alwaysForMerchant", true}}));
    EXPECT_EQ(sent[1].jsonBody(), sent[0].jsonBody());
    // On from the start to the end, through the pause.
    EXPECT_EQ(flags.count(), 2);
    EXPECT_FALSE(saving->isSaving());
    ASSERT_TRUE(saving->saved());
    EXPECT_EQ(saving->error(), std::nullopt);
    EXPECT_EQ(m_changes->updated(), saving->saved()->transaction);
    EXPECT_EQ(m_changes->updateCount(), 1);
}

// Only a conflict that means busy is tried again, which is why the first row expects two requests
// and the others one. Another conflict shows the service's own detail when there is one and a
// general sentence when there isn't, and a complaint about the rule field gets a sentence that
// says how to go on.
TEST_F(RecategoriseSaveTest, EveryRefusalEndsInItsSentence)
{
    struct Refusal
    {
        const char *name;
        std::vector<std::pair<nlohmann::json, int>> answers;
        std::size_t patches;
        QString error;
    };
    const Refusal refusals[] {
            {"still busy on the second try",
             {{{{"error", "retry_later"}}, 409}, {{{"error", "retry_later"}}, 409}},
             2,
             u"Your bank is still updating this transaction. Try again in a moment."_s},
            {"another conflict says what the service said",
             {{{{"error", "locked"}, {"detail", "This transaction is locked."}}, 409}},
             1,
             u"This transaction is locked."_s},
            {"another conflict without words",
             {{{{"error", "locked"}}, 409}},
             1,
             u"Couldn't change the category. Please try again."_s},
            {"a rule without a merchant",
             {{{{"alwaysForMerchant", {"No merchant."}}}, 400}},
             1,
             u"There is no merchant name to match, so a rule can't be saved. Turn off Always for "
             "this merchant and save again."_s},
    };
    for (const Refusal &refusal : refusals) {
        SCOPED_TRACE(refusal.name);
        // The fake keeps the requests of earlier rows, so each row counts from here.
        const auto before = patches().size();
        for (const auto &[body, status] : refusal.answers)
            refuseNextPatch(body, status);
        auto saving = model(m_transaction);

        runTask(saving->save());

        EXPECT_EQ(patches().size() - before, refusal.patches);
        EXPECT_EQ(saving->error(), refusal.error);
        EXPECT_FALSE(saving->isSaving());
        EXPECT_FALSE(saving->isStale());
        // After a refusal the choice still stands and the user can save again from the same sheet.
        EXPECT_TRUE(saving->canSave());
        EXPECT_EQ(saving->saved(), std::nullopt);
    }
    // Checked after the whole table: no refusal may announce an update or a replaced transaction.
    EXPECT_EQ(m_changes->updateCount(), 0);
    EXPECT_EQ(m_changes->replacedCount(), 0);
}

// When the service doesn't know the id, the sheet is finished: it turns stale, saving is blocked,
// and the old id is announced as replaced so that others can react. It is not announced as an
// update.
TEST_F(RecategoriseSaveTest, ATransactionTheBankReplacedTurnsTheSheetStale)
{
    Transaction unknown = m_transaction;
    unknown.id = u"no-such-transaction"_s;
    auto saving = model(unknown);

    runTask(saving->save());

    EXPECT_EQ(patches().size(), 1u);
    EXPECT_TRUE(saving->isStale());
    EXPECT_FALSE(saving->canSave());
    EXPECT_EQ(saving->error(),
              u"Your bank has updated this transaction, so it can't be changed from here. Close "
              "this and find it again in your list."_s);
    EXPECT_EQ(m_changes->replacedCount(), 1);
    EXPECT_EQ(m_changes->replacedID(), unknown.id);
    EXPECT_EQ(m_changes->updateCount(), 0);
}

// Going back to the bank's category is sent as an explicit null, not by leaving the field out. It
// can be saved even though the transaction has neither a merchant nor a usable description.
TEST_F(RecategoriseSaveTest, TheBanksCategoryIsAskedForAsNullWithoutARule)
{
    Transaction changedBefore = m_transaction;
    changedBefore.isRecategorised = true;
    changedBefore.merchantName = std::nullopt;
    changedBefore.description = u"   "_s;
    auto saving = model(changedBefore);
    saving->setChoice(Choice::bankCategory());
    // The switch is turned on to show that it is ignored here: the body still says
    // alwaysForMerchant is false.
    saving->setAlwaysForMerchant(true);

    runTask(saving->save());

    ASSERT_EQ(patches().size(), 1u);
    EXPECT_EQ(patches()[0].jsonBody(),
              (nlohmann::json {{"category", nullptr}, {"alwaysForMerchant", false}}));
    EXPECT_TRUE(saving->saved());
}

TEST_F(RecategoriseSaveTest, ASheetClosedDuringThePauseChangesNothing)
{
    auto saving = model(m_transaction);
    refuseNextPatch({{"error", "transaction_busy"}}, 409);
    auto save = saving->save();
    // Waits until the first request has reached the fake, so that the sheet is closed in the
    // middle of a save and not before it.
    ASSERT_TRUE(runUntil([&] { return patches().size() == 1; }));

    saving.reset();
    // The task outlives the model and is run to its end, which shows that it finishes without
    // touching the destroyed sheet, sending a second request or announcing anything.
    runTask(std::move(save));

    EXPECT_EQ(patches().size(), 1u);
    EXPECT_EQ(m_changes->updateCount(), 0);
    EXPECT_EQ(m_changes->replacedCount(), 0);
}

} // namespace
