/*
 * Checks how a BudgetSetupViewModel turns suggestions into editable budget rows and turns those
 * rows back into create requests. Three table tests call its static amount functions directly. The
 * fixture tests drive loading, edits, toggles and saveAll against one fake service, whose
 * suggestions have to be filled before the load that reads them. The fake's list of sent budgets
 * and the fixture's counter then show what a save did. Tasks are run to their end, except where a
 * test has to act while one is still waiting. The last test covers the period choices, whose
 * titles follow the app's language and not the model's locale.
 */
#include "ViewModels/Onboarding/BudgetSetupViewModel.h"

#include "Shared/AppTranslator.h"
#include "Shared/LanguageTest.h"
#include "TestSupport/FakeBudgetSuggesting.h"
#include "TestSupport/QtPrinters.h"
#include "TestSupport/RunTask.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

using TestSupport::FakeBudgetSuggesting;
using TestSupport::SentBudget;

using TestSupport::budgetSuggestion;

// German writes a decimal comma and groups thousands with a point, the reverse of the English
// locale below, so a mixed-up locale shows in the expected text.
const QLocale german(QLocale::German, QLocale::Germany);
const QLocale budgetSetupEnglish(QLocale::English, QLocale::Australia);

class BudgetSetupViewModelTest : public ::testing::Test
{
protected:
    // Builds a model that has not loaded yet. All models of one test share the fixture's service
    // and counter, so their requests and finished steps add up.
    std::shared_ptr<BudgetSetupViewModel> makeModel(const QLocale &locale)
    {
        return BudgetSetupViewModel::create({
                .service = service,
                .markBudgetsSetUp = [this] { ++markedDone; },
                .locale = locale,
                .displayCurrency = [] { return u"AUD"_s; },
        });
    }

    // Returns only when the load has ended, so the suggestions and failsToSuggest must be set
    // before this call.
    std::shared_ptr<BudgetSetupViewModel> loadedModel(const QLocale &locale)
    {
        auto model = makeModel(locale);
        TestSupport::runTask(model->load());
        return model;
    }

    std::shared_ptr<FakeBudgetSuggesting> service = std::make_shared<FakeBudgetSuggesting>();
    int markedDone = 0;
};

TEST(BudgetSetupAmountText, ShowsDecimalsInTheLocaleAndLeavesOtherTextAlone)
{
    // The input is decimal text with a point. 300 gains no decimals, 1234.5 gains a group
    // separator, and 12.999 rounds up to 13 without trailing zeros. Text that is not a plain
    // number, even a 5 with a space before it, comes back unchanged.
    const struct
    {
        QLocale locale;
        QString decimal;
        QString shown;
    } cases[] = {
            {budgetSetupEnglish, u"812.5"_s, u"812.5"_s},
            {german, u"812.5"_s, u"812,5"_s},
            {QLocale(QLocale::Spanish, QLocale::Spain), u"812.5"_s, u"812,5"_s},
            {budgetSetupEnglish, u"300"_s, u"300"_s},
            {budgetSetupEnglish, u"1234.5"_s, u"1,234.5"_s},
            {german, u"1234.5"_s, u"1.234,5"_s},
            {budgetSetupEnglish, u"12.999"_s, u"13"_s},
            {budgetSetupEnglish, u"abc"_s, u"abc"_s},
            {budgetSetupEnglish, u" 5"_s, u" 5"_s},
            {budgetSetupEnglish, u""_s, u""_s},
    };
    for (const auto &c : cases) {
        // All rows share one assertion, so the trace says which locale and input failed.
        SCOPED_TRACE(c.locale.name().toStdString() + " " + c.decimal.toStdString());
        EXPECT_EQ(BudgetSetupViewModel::displayAmountText(c.decimal, c.locale), c.shown);
    }
}

TEST(BudgetSetupAmountText, SendsOnlyFinitePositiveAmountsWithTwoDecimalsAndAPoint)
{
    // The wire form has a point, two decimals and no grouping in whatever locale it was typed:
    // German 1.234,5 becomes 1234.50. German 812.50 is still read as 812.50, not 81250, because a
    // point before two digits cannot be a thousands separator. What counts is the rounded amount:
    // 0.015 gives 0.02, while 0.004 would give 0.00 and is refused. 1e400 is beyond the range of a
    // double.
    const struct
    {
        QLocale locale;
        QString typed;
        // Without a value the text must not be sent; saveAll stops when an included row has such
        // an amount.
        std::optional<QString> wire;
    } cases[] = {
            {german, u"812,5"_s, u"812.50"_s},
            {budgetSetupEnglish, u"812.5"_s, u"812.50"_s},
            {german, u"1.234,5"_s, u"1234.50"_s},
            {budgetSetupEnglish, u"1,234.5"_s, u"1234.50"_s},
            {german, u"812.50"_s, u"812.50"_s},
            {budgetSetupEnglish, u"0.015"_s, u"0.02"_s},
            {budgetSetupEnglish, u""_s, std::nullopt},
            {budgetSetupEnglish, u"abc"_s, std::nullopt},
            {budgetSetupEnglish, u"12abc"_s, std::nullopt},
            {budgetSetupEnglish, u"0"_s, std::nullopt},
            {budgetSetupEnglish, u"0.004"_s, std::nullopt},
            {german, u"-5"_s, std::nullopt},
            {budgetSetupEnglish, u"inf"_s, std::nullopt},
            {budgetSetupEnglish, u"nan"_s, std::nullopt},
            {budgetSetupEnglish, u"1e400"_s, std::nullopt},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.locale.name().toStdString() + " " + c.typed.toStdString());
        EXPECT_EQ(BudgetSetupViewModel::wireAmountText(c.typed, c.locale), c.wire);
    }
}

TEST(BudgetSetupAmountText, ShowsEditedAmountsAsCurrencyTextInTheLocale)
{
    const QLocale unitedStates(QLocale::English, QLocale::UnitedStates);
    const struct
    {
        QLocale locale;
        QString edited;
        QString shown;
    } cases[] = {
            {german, u"812,5"_s, u"812,50\u00A0$"_s},
            {unitedStates, u"812.5"_s, u"$812.50"_s},
            {german, u"1.234,5"_s, u"1.234,50\u00A0$"_s},
            {unitedStates, u"1,234.5"_s, u"$1,234.50"_s},
            {german, u"812.50"_s, u"812,50\u00A0$"_s},
            {german, u"0"_s, u"0,00\u00A0$"_s},
            {unitedStates, u"12.999"_s, u"$13.00"_s},
            {unitedStates, u"12abc"_s, u"12abc"_s},
            {german, u""_s, u""_s},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.locale.name().toStdString() + " " + c.edited.toStdString());
        EXPECT_EQ(BudgetSetupViewModel::amountCurrencyText(c.edited, c.locale, u"AUD"_s), c.shown);
    }
}

TEST_F(BudgetSetupViewModelTest, LoadMakesIncludedMonthlyRowsInTheServiceOrder)
{
    // Transport has only a weekly suggestion, so its row starts as monthly with an empty amount
    // instead of borrowing the weekly 40.
    service->suggestions = {
            budgetSuggestion(u"groceries"_s,
                             {{u"monthly"_s, u"812.5"_s}, {u"weekly"_s, u"187.5"_s}}),
            budgetSuggestion(u"transport"_s, {{u"weekly"_s, u"40"_s}}),
    };
    const auto model = makeModel(german);
    // The model counts as loading from its creation, before load is even called.
    EXPECT_TRUE(model->isLoadingSuggestions());

    TestSupport::runTask(model->load());

    EXPECT_FALSE(model->isLoadingSuggestions());
    ASSERT_EQ(model->rows().size(), 2);
    EXPECT_EQ(model->rows()[0].suggestion.category, u"groceries"_s);
    EXPECT_EQ(model->rows()[0].amount, u"812,5"_s);
    EXPECT_EQ(model->rows()[1].amount, QString());
    for (const BudgetRow &row : model->rows()) {
        EXPECT_EQ(row.periodType, u"monthly"_s);
        EXPECT_TRUE(row.isIncluded);
    }
    // Edits find their row by id. The category could not serve for that, since two suggestions may
    // share one, as in the save test below.
    EXPECT_NE(model->rows()[0].id, model->rows()[1].id);
    // The row itself keeps the editable text 812,5; this role gives the same number as currency
    // text.
    EXPECT_EQ(model->data(model->index(0), BudgetSetupViewModel::AmountTextRole).toString(),
              u"812,50\u00A0$"_s);
    EXPECT_EQ(model->data(model->index(0), BudgetSetupViewModel::TypicalSpendTextRole).toString(),
              u"410\u00A0$"_s)
            << "in the locale the amounts are in";
}

// A failure is no answer: telling it as "No spending data yet" would say the user has none.
TEST_F(BudgetSetupViewModelTest, AFailedLoadIsToldWithTryAgainNeverAsNoSuggestions)
{
    service->suggestions = {budgetSuggestion(u"groceries"_s, {{u"monthly"_s, u"812.5"_s}})};
    service->failsToSuggest = true;
    const auto model = loadedModel(budgetSetupEnglish);
    // The same state object reports the failure, starts the retry and reports its result, so one
    // pointer serves the whole test.
    ScreenState *state = model->suggestionsState();
    EXPECT_FALSE(model->isLoadingSuggestions());
    EXPECT_EQ(state->phase(), ScreenState::Phase::Failed);
    EXPECT_EQ(state->message(), u"Could not load your budget suggestions."_s);
    EXPECT_TRUE(model->error().isEmpty()) << "the footer is the save's";

    service->failsToSuggest = false;
    // retry does not hand back a task to wait for, so the event loop is run until the phase leaves
    // Loading.
    state->retry();
    ASSERT_TRUE(
            TestSupport::runUntil([&] { return state->phase() != ScreenState::Phase::Loading; }));
    EXPECT_EQ(state->phase(), ScreenState::Phase::Ready);
    EXPECT_EQ(state->message(), QString());
    ASSERT_EQ(model->rows().size(), 1);
}

TEST_F(BudgetSetupViewModelTest, AnAnswerWithoutSuggestionsIsEmptyAndSoIsOneWhoseRowsWereAllCreated)
{
    // The fake has no suggestions at this point, which is a successful answer without rows and not
    // a failure.
    const auto none = loadedModel(budgetSetupEnglish);
    EXPECT_EQ(none->suggestionsState()->phase(), ScreenState::Phase::Empty);

    service->suggestions = {budgetSuggestion(u"groceries"_s, {{u"monthly"_s, u"812.5"_s}})};
    const auto model = loadedModel(budgetSetupEnglish);
    EXPECT_EQ(model->suggestionsState()->phase(), ScreenState::Phase::Ready);
    // A created budget leaves the list, so saving the only row moves the phase from Ready to Empty
    // without another load.
    EXPECT_TRUE(TestSupport::runTask(model->saveAll()));
    EXPECT_EQ(model->suggestionsState()->phase(), ScreenState::Phase::Empty);
}

TEST_F(BudgetSetupViewModelTest, EditsChangeOneRowAndAPeriodChangeBringsItsSuggestion)
{
    service->suggestions = {budgetSuggestion(
            u"groceries"_s, {{u"monthly"_s, u"812.5"_s}, {u"weekly"_s, u"187.5"_s}})};
    const auto model = loadedModel(budgetSetupEnglish);
    const QString id = model->rows()[0].id;
    // Fetches a fresh copy on each call, so no assertion looks at the row as it was before an
    // edit.
    const auto row = [&] {
        return model->rows()[0];
    };

    model->updateAmount(id, u"90"_s);
    // Picking the period already set is no change, so the typed 90 must not give way to the
    // suggested 812.5.
    model->updatePeriod(id, u"monthly"_s);
    EXPECT_EQ(row().amount, u"90"_s);

    // A real change replaces the amount with the new period's suggestion: 187.5 for weekly,
    // nothing for fortnightly, which has none and drops the typed 99, then 812.5 for monthly
    // again.
    model->updatePeriod(id, u"weekly"_s);
    EXPECT_EQ(row().amount, u"187.5"_s);
    model->updateAmount(id, u"99"_s);
    model->updatePeriod(id, u"fortnightly"_s);
    EXPECT_EQ(row().amount, QString());
    model->updatePeriod(id, u"monthly"_s);
    EXPECT_EQ(row().amount, u"812.5"_s);

    model->updateAmount(id, u"70"_s);
    model->toggle(id);
    model->toggle(id);
    EXPECT_TRUE(row().isIncluded);
    EXPECT_EQ(row().amount, u"70"_s);
    EXPECT_EQ(row().periodType, u"monthly"_s);

    // An unknown id must leave the existing row alone.
    model->toggle(u"no such row"_s);
    model->updateAmount(u"no such row"_s, u"1"_s);
    EXPECT_EQ(row().amount, u"70"_s);
}

TEST_F(BudgetSetupViewModelTest, APeriodNoPickerOffersChangesNothingEvenWithASuggestionForIt)
{
    // Quarterly has a suggestion, so looking only for a matching suggestion would let it through;
    // the key has to be checked against the offered periods.
    service->suggestions = {budgetSuggestion(
            u"groceries"_s, {{u"monthly"_s, u"812.5"_s}, {u"quarterly"_s, u"2400"_s}})};
    const auto model = loadedModel(budgetSetupEnglish);
    const QString id = model->rows()[0].id;
    QSignalSpy changed(model.get(), &QAbstractItemModel::dataChanged);

    // The capital in Weekly shows that keys are compared by case, and the empty key that no
    // default steps in.
    for (const QString &key : {u"quarterly"_s, u"Weekly"_s, u""_s}) {
        SCOPED_TRACE(key.toStdString());
        model->updatePeriod(id, key);
        EXPECT_EQ(model->rows()[0].periodType, u"monthly"_s);
        EXPECT_EQ(model->rows()[0].amount, u"812.5"_s);
    }
    EXPECT_EQ(changed.count(), 0);
}

TEST_F(BudgetSetupViewModelTest, SaveSendsIncludedRowsInWireFormAndMarksTheStepDone)
{
    // Two rows share a category and both must be sent, so a save cannot merge rows by category.
    // The dining amount would stop the save if its row were not switched off below.
    service->suggestions = {
            budgetSuggestion(u"groceries"_s, {{u"monthly"_s, u"812.5"_s}}),
            budgetSuggestion(u"groceries"_s, {{u"monthly"_s, u"1234.5"_s}}),
            budgetSuggestion(u"dining"_s, {{u"monthly"_s, u"not a number"_s}}),
    };
    const auto model = loadedModel(german);
    // Makes sure the row holds grouped German text before the save, so 1234.50 in the request
    // proves the way back.
    ASSERT_EQ(model->rows()[1].amount, u"1.234,5"_s);
    model->toggle(model->rows()[2].id);

    EXPECT_TRUE(TestSupport::runTask(model->saveAll()));

    EXPECT_EQ(service->sent,
              (QList<SentBudget> {{u"groceries"_s, u"812.50"_s, u"monthly"_s},
                                  {u"groceries"_s, u"1234.50"_s, u"monthly"_s}}));
    EXPECT_EQ(markedDone, 1);
    EXPECT_FALSE(model->isSaving());
    EXPECT_TRUE(model->error().isEmpty());
}

TEST_F(BudgetSetupViewModelTest, NothingToCreateStillFinishesTheStep)
{
    service->suggestions = {budgetSuggestion(u"groceries"_s, {{u"monthly"_s, u"812.5"_s}})};
    const auto withRows = loadedModel(budgetSetupEnglish);
    // This model has a row but none to send, while withoutRows is never loaded and has no row at
    // all.
    withRows->toggle(withRows->rows()[0].id);
    service->suggestions.clear();
    const auto withoutRows = makeModel(budgetSetupEnglish);

    for (const auto &model : {withRows, withoutRows})
        EXPECT_TRUE(TestSupport::runTask(model->saveAll()));
    EXPECT_TRUE(service->sent.isEmpty());
    EXPECT_EQ(markedDone, 2);
}

TEST_F(BudgetSetupViewModelTest, AnUnusableAmountSendsNothingAndKeepsWhatWasTyped)
{
    service->suggestions = {
            budgetSuggestion(u"groceries"_s, {{u"monthly"_s, u"812.5"_s}}),
            budgetSuggestion(u"dining"_s, {{u"monthly"_s, u"100"_s}}),
    };
    const auto model = loadedModel(budgetSetupEnglish);
    model->updateAmount(model->rows()[1].id, u"12abc"_s);

    EXPECT_FALSE(TestSupport::runTask(model->saveAll()));

    // The groceries row comes first and is valid, so an empty list proves that the amounts are
    // checked before the first request goes out.
    EXPECT_TRUE(service->sent.isEmpty());
    EXPECT_EQ(markedDone, 0);
    EXPECT_EQ(model->error(), u"Enter an amount above zero for DINING."_s);
    EXPECT_FALSE(model->isSaving());
    ASSERT_EQ(model->rows().size(), 2);
    EXPECT_EQ(model->rows()[1].amount, u"12abc"_s);
}

TEST_F(BudgetSetupViewModelTest, AFailedCreationKeepsItsRowForAnotherTryWithoutRepeatingTheRest)
{
    service->suggestions = {
            budgetSuggestion(u"groceries"_s, {{u"monthly"_s, u"812.5"_s}}),
            budgetSuggestion(u"dining"_s, {{u"monthly"_s, u"100"_s}}),
    };
    // Only dining is refused: groceries is created and leaves the list, and dining stays with its
    // edited 120.
    service->refusedCategories = {u"dining"_s};
    const auto model = loadedModel(budgetSetupEnglish);
    model->updateAmount(model->rows()[1].id, u"120"_s);

    EXPECT_FALSE(TestSupport::runTask(model->saveAll()));

    EXPECT_EQ(markedDone, 0);
    EXPECT_FALSE(model->error().isEmpty());
    ASSERT_EQ(model->rows().size(), 1);
    EXPECT_EQ(model->rows()[0].suggestion.category, u"dining"_s);
    EXPECT_EQ(model->rows()[0].amount, u"120"_s);

    service->refusedCategories.clear();
    // Emptied so that a second groceries request would show up in the comparison below.
    service->sent.clear();
    EXPECT_TRUE(TestSupport::runTask(model->saveAll()));
    EXPECT_EQ(service->sent, (QList<SentBudget> {{u"dining"_s, u"120.00"_s, u"monthly"_s}}));
    EXPECT_EQ(markedDone, 1);
    EXPECT_TRUE(model->error().isEmpty());
}

TEST_F(BudgetSetupViewModelTest, ASaveFinishesAfterTheScreenLetsGoOfTheModel)
{
    service->suggestions = {budgetSuggestion(u"groceries"_s, {{u"monthly"_s, u"812.5"_s}})};
    // The fake gets only the address of this local, so the save must be past the gate before the
    // test ends.
    TestSupport::Gate gate;
    service->creationGate = &gate;
    auto model = loadedModel(budgetSetupEnglish);
    std::optional<bool> finished;
    // The model and the outcome are passed as parameters because a coroutine keeps its parameters
    // in its frame. Captures would be gone with the temporary lambda once this statement ends.
    auto saving = [](std::shared_ptr<BudgetSetupViewModel> saved,
                     std::optional<bool> *outcome) -> QCoro::Task<> {
        auto running = saved->saveAll();
        saved.reset();
        *outcome = co_await running;
    }(model, &finished);
    EXPECT_TRUE(model->isSaving());

    // Drops the test's last reference while the save waits at the gate, so the save must hold the
    // model itself or it would resume on a destroyed object.
    model.reset();
    gate.open();
    TestSupport::runUntil([&] { return finished.has_value(); });

    // A save that never ended leaves finished empty, and this comparison fails.
    EXPECT_EQ(finished, true);
    EXPECT_EQ(markedDone, 1);
}

// Puts the language choice back after each test, because the translator is shared and Spanish
// would carry over into later tests.
class BudgetPeriodChoicesTest : public LanguageTest
{
protected:
    void TearDown() override
    {
        storeChoice(u"system"_s);
        AppTranslator::shared()->refresh();
        LanguageTest::TearDown();
    }
};

TEST_F(BudgetPeriodChoicesTest, EveryPeriodKeyIsOfferedUnderItsLabelInTheChosenLanguage)
{
    const auto model = BudgetSetupViewModel::create({
            .service = std::make_shared<FakeBudgetSuggesting>(),
            .markBudgetsSetUp = [] {},
            .locale = budgetSetupEnglish,
            .displayCurrency = [] { return u"AUD"_s; },
    });
    auto *choices = model->periodChoices();
    QAbstractItemModelTester tester(choices, QAbstractItemModelTester::FailureReportingMode::Fatal);
    QSignalSpy reset(choices, &QAbstractItemModel::modelReset);
    // Joins key and title, so a label under the wrong key fails the comparison too.
    const auto offered = [&] {
        QStringList shown;
        for (const BudgetPeriodChoice &choice : choices->rows())
            shown.append(choice.key + u' ' + choice.title);
        return shown;
    };
    EXPECT_EQ(
            offered(),
            QStringList({u"weekly Weekly"_s, u"fortnightly Fortnightly"_s, u"monthly Monthly"_s}));

    // The model keeps its Australian English locale, so Spanish titles can come only from the
    // app's language.
    storeChoice(u"es"_s);
    AppTranslator::shared()->refresh();

    EXPECT_EQ(offered(),
              QStringList({u"weekly Semanal"_s, u"fortnightly Quincenal"_s, u"monthly Mensual"_s}));
    EXPECT_EQ(reset.count(), 0) << "the segments keep their place while their titles change";
}

} // namespace
