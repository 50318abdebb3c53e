/*
 * Checks the form that creates or replans a budget, from its starting values through edits to the
 * request it sends. Each test makes a form over a shared GamificationViewModel, whose service
 * talks to an in-process fake. The tests script the fake's answers before save(), let the event
 * loop run until isSaving() falls, then compare the form's state with the body that was sent.
 * Suggestions and budgets are put into the view model directly, which an open form also follows.
 */
#include "ViewModels/Budgets/BudgetForm.h"

#include "Platform/UserDefaults.h"
#include "Services/CurrencyStore.h"
#include "Services/ReviewPromptStore.h"
#include "TestSupport/OfflineClient.h"
#include "TestSupport/QtPrinters.h"
#include "TestSupport/RecordingAnalyticsClient.h"
#include "TestSupport/RecordingWidgetCenter.h"
#include "TestSupport/RunTask.h"
#include "TestSupport/ScopedPreferences.h"
#include "ViewModels/Gamification/GameServiceOverFake.h"
#include "ViewModels/Gamification/GamificationViewModel.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>

#include <functional>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <clocale>
#include <memory>
#include <string>

using namespace Qt::StringLiterals;
using namespace nlohmann::literals;
using TestSupport::runUntil;

namespace {

// The same text scripts an answer and looks up what was sent, so both sides must use these
// constants.
constexpr auto budgetFormCreatePath = "user/budgets/";
constexpr auto budgetFormProfilePath = "user/gamification/";

// Only weekly and monthly figures are given. The case that changes to a fortnightly period relies
// on that gap to reach the scaling rule.
BudgetSuggestion budgetFormSuggestion(const QString &category, const QString &weekly,
                                      const QString &monthly)
{
    BudgetSuggestion made;
    made.category = category;
    made.suggestedAmounts = {{u"weekly"_s, weekly}, {u"monthly"_s, monthly}};
    return made;
}

// Alerts at 50 and 100 without the pace alert differ from the defaults on purpose: a replan that
// started from the defaults instead of the budget's own alerts would fail.
CategoryBudget budgetFormBudget(const QString &amount, const QString &period)
{
    CategoryBudget made;
    made.id = u"dining-budget"_s;
    made.category = u"Dining"_s;
    made.amount = amount;
    made.periodType = period;
    made.alertPoints = QList<qint64> {50, 100};
    made.paceAlert = false;
    return made;
}

// A form over a game model of a signed-in client of the in-process fake.
class BudgetFormTest : public ::testing::Test
{
protected:
    // Runs after the members are built, so m_review already exists when it becomes the shared
    // store, and before a test makes its first form.
    BudgetFormTest() { ReviewPromptStore::setShared(m_review); }

    // The form keeps a pointer to m_vm, which as a fixture member outlives the forms local to a
    // test. Each form's chips model also gets a tester that watches it through later changes; the
    // fixture holds the testers so they last as long as the test needs them.
    std::unique_ptr<BudgetForm> makeForm(std::optional<CategoryBudget> editing = std::nullopt,
                                         std::optional<BudgetSuggestion> prefill = std::nullopt)
    {
        auto form = std::make_unique<BudgetForm>(
                &m_vm, std::move(editing), std::move(prefill),
                BudgetForm::Dependencies {.coins = m_game.coins,
                                          .categories = nullptr,
                                          .currency = CurrencyStore::shared()});
        m_testers.push_back(std::make_unique<QAbstractItemModelTester>(form->suggestionChips()));
        return form;
    }

    // Readies the answer to the POST and the one to the profile GET. Tests that expect a save to
    // succeed call this before save().
    void answerCreation()
    {
        m_game.answer("POST", budgetFormCreatePath, m_game.demo("user-budget.json"));
        m_game.answer("GET", budgetFormProfilePath, m_game.demo("user-gamification-profile.json"));
    }

    // What the save sent, once it has ended.
    nlohmann::json savedBody(BudgetForm &form)
    {
        // EXPECT is used because ASSERT returns without a value and so cannot stand in a function
        // that returns one. After a timeout the body is still read, and the comparison may then
        // fail as well.
        EXPECT_TRUE(runUntil([&] { return !form.isSaving(); }));
        return m_game.lastBody("POST", budgetFormCreatePath);
    }

    TestSupport::OfflineClient m_offlineClient;
    TestSupport::ScopedPreferences m_preferences;
    // Declared before m_vm, which is built from its service: members are built in order of
    // declaration and destroyed in reverse, so the view model goes first.
    GameServiceOverFake m_game;
    std::shared_ptr<ReviewPromptStore> m_review = ReviewPromptStore::create(
            {ReviewPromptHistoryStore(UserDefaults::standard()), ReviewPromptPolicy(),
             [] { return false; }, [] { return QDateTime::currentDateTime(); },
             [](const AnalyticsSignal &) {}, std::chrono::milliseconds(0)});
    TestSupport::RecordingWidgetCenter m_widgets;
    TestSupport::RecordingAnalyticsClient::Installation m_analytics;
    GamificationViewModel m_vm {m_game.service};
    std::vector<std::unique_ptr<QAbstractItemModelTester>> m_testers;
};

} // namespace

TEST_F(BudgetFormTest, EachWayOfOpeningStartsFromItsOwnValues)
{
    // A fresh form starts on Housing, monthly, with no amount and the default alerts. Its reward
    // is 25 because the view model holds no budget yet.
    const auto fresh = makeForm();
    EXPECT_EQ(fresh->category(), u"Housing"_s);
    EXPECT_EQ(fresh->amountText(), u""_s);
    EXPECT_EQ(fresh->periodType(), u"monthly"_s);
    EXPECT_EQ(fresh->alerts()->settings(), BudgetAlertSettings::defaults());
    EXPECT_EQ(fresh->rewardAmount(), 25);

    // The form opens on the monthly period, so it takes 420.50 and not the weekly 97, and shows it
    // without the trailing zero.
    const auto suggested
            = makeForm(std::nullopt, budgetFormSuggestion(u"Groceries"_s, u"97"_s, u"420.50"_s));
    EXPECT_EQ(suggested->category(), u"Groceries"_s);
    EXPECT_EQ(suggested->amountText(), u"420.5"_s);

    const auto replan = makeForm(budgetFormBudget(u"250.00"_s, u"weekly"_s));
    EXPECT_TRUE(replan->isReplan());
    EXPECT_EQ(replan->amountText(), u"250"_s);
    EXPECT_EQ(replan->periodType(), u"weekly"_s);
    EXPECT_EQ(replan->alerts()->settings(), BudgetAlertSettings({50, 100}, false));
    EXPECT_EQ(replan->rewardAmount(), 10);

    // The fresh form is already open when a first budget appears, and its reward drops from 25 to
    // 10. The value is therefore worked out from the view model's present budgets, not fixed when
    // the form opens.
    m_vm.setBudgets({budgetFormBudget(u"1"_s, u"weekly"_s)});
    EXPECT_EQ(fresh->rewardAmount(), 10);
}

// An amount equal to the suggestion's figure for the old period is swapped for its figure for the
// new one; any other readable amount is scaled and rounded to a whole number.
TEST_F(BudgetFormTest, APeriodChangeFollowsATakenSuggestionElseScalesToAWholeNumber)
{
    m_vm.setSuggestions({budgetFormSuggestion(u"Housing"_s, u"50"_s, u"217.26"_s)});
    const struct
    {
        const char *name;
        QString category;
        // Compared with the suggestion as a number, so "50.00" counts as its weekly 50 and becomes
        // 217.26. A typed 60 does not match and is scaled by about 4.35 to 261.
        QString typed;
        QString from;
        QString to;
        // With no fortnightly figure to follow, 217.26 a month is scaled to about 99.9 and shown
        // as 100. Text that is no number stays untouched, so a slip in typing is not lost.
        QString shown;
    } cases[] = {
            {"no suggestion, weekly to monthly", u"Dining"_s, u"100"_s, u"weekly"_s, u"monthly"_s,
             u"435"_s},
            {"no suggestion, and back", u"Dining"_s, u"435"_s, u"monthly"_s, u"weekly"_s, u"100"_s},
            {"the suggestion's own figure", u"Housing"_s, u"50"_s, u"weekly"_s, u"monthly"_s,
             u"217.26"_s},
            {"the suggestion's figure with zeros", u"Housing"_s, u"50.00"_s, u"weekly"_s,
             u"monthly"_s, u"217.26"_s},
            {"another figure under a suggestion", u"Housing"_s, u"60"_s, u"weekly"_s, u"monthly"_s,
             u"261"_s},
            {"no figure for the new period", u"Housing"_s, u"217.26"_s, u"monthly"_s,
             u"fortnightly"_s, u"100"_s},
            {"letters stay", u"Dining"_s, u"abc"_s, u"weekly"_s, u"monthly"_s, u"abc"_s},
            {"empty stays", u"Dining"_s, u""_s, u"weekly"_s, u"monthly"_s, u""_s},
            {"a comma stays", u"Dining"_s, u"12,5"_s, u"weekly"_s, u"monthly"_s, u"12,5"_s},
            // A save reads it, so the period change must scale it too.
            {"blanks around scale", u"Dining"_s, u" 100\t"_s, u"weekly"_s, u"monthly"_s, u"435"_s},
    };
    for (const auto &test : cases) {
        SCOPED_TRACE(test.name);
        const auto form = makeForm();
        form->setCategory(test.category);
        // The starting period is set while the field is still empty, so this change has nothing to
        // scale and the typed text meets only the change under test.
        form->changePeriod(test.from);
        form->setAmountText(test.typed);
        form->changePeriod(test.to);
        EXPECT_EQ(form->amountText(), test.shown);
        EXPECT_EQ(form->periodType(), test.to);
    }
}

TEST_F(BudgetFormTest, AChipSetsItsCategoryAndItsFigureForTheFormsPeriod)
{
    m_vm.setSuggestions({budgetFormSuggestion(u"Housing"_s, u"50"_s, u"217.26"_s),
                         budgetFormSuggestion(u"Dining"_s, u"20"_s, u"86.90"_s)});
    const auto form = makeForm();
    ASSERT_EQ(form->suggestionChips()->count(), 2);
    // The first chip is selected without a tap because a fresh form starts on Housing, the
    // category of that suggestion.
    EXPECT_TRUE(form->suggestionChips()->get(0).value(u"isSelected"_s).toBool());

    // Chosen before the chip so that the weekly 20 is expected; a chip that always used the
    // monthly figure would give 86.9. Applying it leaves the period alone.
    form->changePeriod(u"weekly"_s);
    form->applySuggestion(u"Dining"_s);
    EXPECT_EQ(form->category(), u"Dining"_s);
    EXPECT_EQ(form->amountText(), u"20"_s);
    EXPECT_EQ(form->periodType(), u"weekly"_s);
    EXPECT_TRUE(form->suggestionChips()->get(1).value(u"isSelected"_s).toBool());
    EXPECT_FALSE(form->suggestionChips()->get(0).value(u"isSelected"_s).toBool());
}

// The refusal of an unreadable limit speaks of the field: it goes as soon as the field holds a
// limit that reads, whether typed or taken from a chip, and stays while it still does not read.
TEST_F(BudgetFormTest, TheRefusalOfALimitGoesOnceTheFieldHoldsOneThatReads)
{
    m_vm.setSuggestions({budgetFormSuggestion(u"Dining"_s, u"20"_s, u"86.90"_s)});
    const struct
    {
        const char *name;
        // Run on a form that already shows the refusal. Changing the text is not enough to clear
        // it: "1x" still does not read, so the message stays.
        std::function<void(BudgetForm &)> change;
        bool refusalStays;
    } cases[] = {
            {"a chip", [](BudgetForm &form) { form.applySuggestion(u"Dining"_s); }, false},
            {"a limit typed", [](BudgetForm &form) { form.setAmountText(u"12"_s); }, false},
            {"another unreadable text", [](BudgetForm &form) { form.setAmountText(u"1x"_s); },
             true},
    };
    for (const auto &test : cases) {
        SCOPED_TRACE(test.name);
        const auto form = makeForm();
        form->setAmountText(u"abc"_s);
        form->save();
        ASSERT_EQ(form->error(), u"Please enter a valid amount."_s);
        test.change(*form);
        EXPECT_EQ(form->error(), test.refusalStays ? u"Please enter a valid amount."_s : QString());
    }
}

TEST_F(BudgetFormTest, OnlyALimitOfACentOrMoreIsSentWithTwoDecimalsWhateverTheLocale)
{
    // Copied into a string because the pointer setlocale returns may be overwritten by the next
    // call.
    const std::string savedLocale = std::setlocale(LC_ALL, nullptr);
    // German writes decimals with a comma. Formatting through the C locale functions would then
    // send "12,50", and parsing through them could accept "12,5".
    std::setlocale(LC_ALL, "de_DE.UTF-8");
    const struct
    {
        const char *name;
        // Spaces and tabs around a number are ignored, but a no-break space makes it unreadable,
        // unlike in the alerts field, where it counts as a blank. "inf" and "nan" are listed
        // because parsers such as strtod accept them as numbers.
        QString typed;
        // None when the form refuses the limit and sends nothing.
        std::optional<QString> sent;
        // What the field shows once saved.
        QString shown;
    } cases[] = {
            {"blanks around", u" 12.5 "_s, u"12.50"_s, u" 12.5 "_s},
            {"a tab", u"\t7\t"_s, u"7.00"_s, u"\t7\t"_s},
            {"below the cent, shown rounded", u"12.345"_s, u"12.35"_s, u"12.35"_s},
            {"a comma", u"12,5"_s, std::nullopt, u"12,5"_s},
            {"zero", u"0"_s, std::nullopt, u"0"_s},
            {"below half a cent", u"0.004"_s, std::nullopt, u"0.004"_s},
            {"negative", u"-5"_s, std::nullopt, u"-5"_s},
            {"empty", u""_s, std::nullopt, u""_s},
            {"infinity", u"inf"_s, std::nullopt, u"inf"_s},
            {"too large for a number", u"1e400"_s, std::nullopt, u"1e400"_s},
            {"not a number", u"nan"_s, std::nullopt, u"nan"_s},
            {"a no-break space", u"\u00a012"_s, std::nullopt, u"\u00a012"_s},
    };
    for (const auto &test : cases) {
        SCOPED_TRACE(test.name);
        // The fake counts requests across all the cases, so a refusal is proved by an unchanged
        // count and not by a count of zero.
        const auto sentBefore = m_game.sent("POST", budgetFormCreatePath);
        if (test.sent)
            answerCreation();
        const auto form = makeForm();
        form->setAmountText(test.typed);
        form->save();
        if (test.sent) {
            // Read before the event loop runs again, so the rounded figure must be in the field by
            // the time save() returns.
            EXPECT_EQ(form->amountText(), test.shown) << "shown before it is sent";
            EXPECT_EQ(savedBody(*form)["amount"], test.sent->toStdString());
            EXPECT_EQ(form->error(), u""_s);
        } else {
            EXPECT_EQ(form->error(), u"Please enter a valid amount."_s);
            EXPECT_FALSE(form->isSaving());
            EXPECT_EQ(form->amountText(), test.shown);
            EXPECT_EQ(m_game.sent("POST", budgetFormCreatePath), sentBefore);
        }
    }
    // The locale belongs to the whole process, and later tests would otherwise run under the
    // German one.
    std::setlocale(LC_ALL, savedLocale.c_str());
}

TEST_F(BudgetFormTest, AlertKeysGoOnlyWhenTheyDifferFromWhereTheFormStarted)
{
    const struct
    {
        const char *name;
        std::optional<CategoryBudget> editing;
        std::function<void(BudgetAlertsEditor &)> edit;
        // What is left of the body once category, amount and period are taken out. Only the key
        // that changed is sent: removing 80 from the defaults sends alertPoints as [100] and no
        // paceAlert, and an untouched form sends neither.
        nlohmann::json alertKeys;
    } cases[] = {
            {"a new budget untouched", std::nullopt, [](BudgetAlertsEditor &) {}, "{}"_json},
            {"a new budget without 80", std::nullopt,
             [](BudgetAlertsEditor &alerts) { alerts.remove(80); },
             R"({"alertPoints": [100]})"_json},
            {"a new budget without the pace alert", std::nullopt,
             [](BudgetAlertsEditor &alerts) { alerts.setPaceAlert(false); },
             R"({"paceAlert": false})"_json},
            {"a replan with the budget's own alerts", budgetFormBudget(u"100"_s, u"weekly"_s),
             [](BudgetAlertsEditor &) {}, "{}"_json},
    };
    for (const auto &test : cases) {
        SCOPED_TRACE(test.name);
        answerCreation();
        const auto form = makeForm(test.editing);
        QSignalSpy saved(form.get(), &BudgetForm::saved);
        // The editor belongs to the form, so edits made here reach the save without being handed
        // over.
        test.edit(*form->alerts());
        form->setAmountText(u"100"_s);
        form->save();
        auto body = savedBody(*form);
        EXPECT_EQ(saved.count(), 1);
        EXPECT_EQ(body["amount"], "100.00");
        body.erase("category");
        body.erase("amount");
        body.erase("periodType");
        EXPECT_EQ(body, test.alertKeys);
    }
}

TEST_F(BudgetFormTest, AFailedSaveKeepsEverythingAndTheNextSaveClearsTheMessageFirst)
{
    m_game.fail("POST", budgetFormCreatePath);
    const auto form = makeForm();
    QSignalSpy saved(form.get(), &BudgetForm::saved);
    form->setAmountText(u"80"_s);
    form->save();
    // Saving is flagged before save() returns, which is what lets the second call be turned away;
    // the count of one request below confirms it.
    EXPECT_TRUE(form->isSaving());
    // A second press while the first runs sends nothing.
    form->save();
    ASSERT_TRUE(runUntil([&] { return !form->isSaving(); }));
    EXPECT_EQ(form->error(), u"Could not save budget. Please try again."_s);
    EXPECT_EQ(form->amountText(), u"80"_s);
    EXPECT_EQ(saved.count(), 0);
    EXPECT_EQ(m_game.sent("POST", budgetFormCreatePath), 1u);

    answerCreation();
    form->save();
    // Checked before the event loop runs, so the old message must go when the new attempt starts,
    // not when it succeeds.
    EXPECT_TRUE(form->error().isEmpty());
    ASSERT_TRUE(runUntil([&] { return saved.count() == 1; }));
}

// The service's words are shown for a 409 with a detail and for a 400 that names a field. An empty
// 400 has nothing to show, and the detail of a 503 is passed over because it speaks of the
// service's trouble, not of the budget.
TEST_F(BudgetFormTest, ARefusalIsShownInTheServicesWordsAndAnyOtherFailureInTheForms)
{
    const QString general = u"Could not save budget. Please try again."_s;
    const struct
    {
        const char *name;
        Fake::Answer answer;
        QString shown;
    } cases[] = {
            {"a refusal",
             Fake::Answer::json({{"detail", "You already have a Dining budget."}}, 409),
             u"You already have a Dining budget."_s},
            {"a refused field",
             Fake::Answer::json({{"amount", {"Ensure this value is at most 99999."}}}, 400),
             u"Ensure this value is at most 99999."_s},
            {"a refusal without words", Fake::Answer::json(nlohmann::json::object(), 400), general},
            {"the service's own trouble", Fake::Answer::json({{"detail", "down"}}, 503), general},
    };
    for (const auto &test : cases) {
        SCOPED_TRACE(test.name);
        m_game.over.fake.script("POST", budgetFormCreatePath, test.answer);
        const auto form = makeForm();
        form->setAmountText(u"80"_s);
        form->save();
        ASSERT_TRUE(runUntil([&] { return !form->isSaving(); }));
        EXPECT_EQ(form->error(), test.shown);
        EXPECT_EQ(form->amountText(), u"80"_s) << "nothing typed is lost";
    }
}

TEST_F(BudgetFormTest, ASaveGoesOnWhenTheFormIsClosed)
{
    answerCreation();
    auto form = makeForm();
    form->setAmountText(u"80"_s);
    form->save();
    // The form is destroyed while its request is still running, so the save must not depend on the
    // form being alive. The wait therefore watches the view model, where the new budget has to
    // arrive.
    form.reset();
    ASSERT_TRUE(runUntil([&] { return m_vm.budgets().size() == 1; }));
}
