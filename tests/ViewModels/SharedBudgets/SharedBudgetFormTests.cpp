/*
 * Checks the form that creates a shared budget or edits one, from the typed text to the request
 * that reaches the fake service. Creating goes through the list model and editing through the
 * detail model, which the form loads again when the edit starts. Names are trimmed and limits are
 * read in the form's locale, then sent as plain numbers. An edit sends just the fields that
 * differ, and the split starts again when the people in the budget change.
 */
#include "ViewModels/SharedBudgets/SharedBudgetForm.h"

#include "Models/SharedBudgetSplitDrafts.h"
#include "Models/TransactionChanges.h"
#include "Services/CurrencyStore.h"
#include "Services/FakeProfileService.h"
#include "TestSupport/QtPrinters.h"
#include "TestSupport/RunTask.h"
#include "ViewModels/Components/CategoryPickerTest.h"
#include "ViewModels/SharedBudgets/FakeSharedBudgetService.h"
#include "ViewModels/SharedBudgets/SharedBudgetDetailViewModel.h"
#include "ViewModels/SharedBudgets/SharedBudgetsViewModel.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using TestSupport::runUntil;

namespace SharedBudgetFormTests {

// Everyone made here is active and so belongs to the split; the id doubles as the shown name.
SharedBudgetMember person(const QString &id, int percent)
{
    return {.id = id, .displayName = id, .isActive = true, .splitPercent = percent};
}

SharedBudgetDetail household(QList<SharedBudgetMember> members)
{
    return {.id = u"b1"_s,
            .name = u"Household"_s,
            .category = u"Groceries"_s,
            .currency = u"AUD"_s,
            .limit = u"100.00"_s,
            .period = u"monthly"_s,
            .isOwner = true,
            .split = {.mode = SharedBudgetSplitMode::equal},
            .members = std::move(members)};
}

// Over a category store of the test's own, in English.
class SharedBudgetFormTest : public CategoryPickerTest
{
protected:
    // The form is made last, once the shared currency store and the English catalogue are in
    // place. The category a new budget starts with, Housing, comes from that catalogue.
    void SetUp() override
    {
        CategoryPickerTest::SetUp();
        CurrencyStore::setShared(CurrencyStore::create(std::make_shared<FakeProfileService>()));
        replaceCatalogue(englishCatalogue());
        m_form = std::make_unique<SharedBudgetForm>();
    }

    // Open requests are failed while the form still exists, and the form goes before the base
    // class takes down what it set up.
    void TearDown() override
    {
        m_budgets->failUnanswered();
        m_form.reset();
        CategoryPickerTest::TearDown();
    }

    // An edit form over a model that holds the budget; the form's own reload is answered with
    // `reloaded`.
    void startEditing(const SharedBudgetDetail &held, const SharedBudgetDetail &reloaded)
    {
        auto loading = m_detail->load();
        m_budgets->details.answer(0, held);
        TestSupport::runTask(std::move(loading));
        // The load above took request 0 and startEdit sends request 1 itself, so the next load in
        // a test that calls this is request 2.
        m_form->startEdit(m_detail);
        m_budgets->details.answer(1, reloaded);
        ASSERT_TRUE(runUntil([&] { return !m_detail->isLoading(); }));
    }

    std::shared_ptr<FakeSharedBudgetService> m_budgets
            = std::make_shared<FakeSharedBudgetService>();
    std::shared_ptr<SharedBudgetDetailViewModel> m_detail = SharedBudgetDetailViewModel::create(
            u"b1"_s, m_budgets, std::make_shared<TransactionChanges>());
    std::unique_ptr<SharedBudgetForm> m_form;
};

TEST_F(SharedBudgetFormTest, SaveNeedsANameAUsableLimitAndAValidSplit)
{
    SharedBudgetsViewModel list(m_budgets);
    m_form->setLocale(QLocale(QLocale::English, QLocale::UnitedStates));
    m_form->startCreate(&list);
    EXPECT_EQ(m_form->category(), u"Housing"_s);
    EXPECT_EQ(m_form->period(), u"monthly"_s);
    const struct
    {
        QString name;
        QString limit;
        // Saving needs a name of 1 to 40 characters that is not just spaces and a limit above 0,
        // so 0, -5, "abc" and an empty limit all block it.
        bool canSave;
        // An empty name blocks saving without a message, while a name of spaces is told what is
        // missing. A bad limit does not show up here.
        QString nameMessage;
    } cases[] = {
            {u""_s, u"50"_s, false, u""_s},
            {u"   "_s, u"50"_s, false, u"Give the budget a name."_s},
            {QString(41, u'a'), u"50"_s, false, u"Use 40 characters or fewer."_s},
            {QString(40, u'a'), u"50"_s, true, u""_s},
            {u"Food"_s, u"0"_s, false, u""_s},
            {u"Food"_s, u"-5"_s, false, u""_s},
            {u"Food"_s, u"abc"_s, false, u""_s},
            {u"Food"_s, u""_s, false, u""_s},
            {u"Food"_s, u"12.5"_s, true, u""_s},
    };
    for (const auto &c : cases) {
        m_form->setName(c.name);
        m_form->setLimitText(c.limit);
        EXPECT_EQ(m_form->canSave(), c.canSave)
                << c.name.toStdString() << " " << c.limit.toStdString();
        EXPECT_EQ(m_form->nameMessage(), c.nameMessage) << c.name.toStdString();
    }
    m_form->setName(u"Food"_s);
    m_form->setLimitText(u"abc"_s);
    m_form->save();
    EXPECT_TRUE(m_budgets->creates.isEmpty()) << "invalid input sends nothing";
}

TEST_F(SharedBudgetFormTest, ALimitIsReadInTheSystemLocaleAndSentPlain)
{
    SharedBudgetsViewModel list(m_budgets);
    m_form->setLocale(QLocale(QLocale::German, QLocale::Germany));
    m_form->startCreate(&list);
    m_form->setName(u"  Food "_s);
    // In German the point groups thousands and the comma marks decimals, so this is 1234.5. Read
    // the English way it would be another amount or none at all.
    m_form->setLimitText(u"1.234,5"_s);
    // The spies are attached before save, because a spy does not record signals sent before it
    // exists.
    QSignalSpy closed(m_form.get(), &SharedBudgetForm::closeRequested);
    QSignalSpy created(m_form.get(), &SharedBudgetForm::created);
    m_form->save();
    ASSERT_EQ(m_budgets->creates.size(), 1);
    EXPECT_EQ(m_budgets->creates.at(0).limit, u"1234.5"_s);
    EXPECT_EQ(m_budgets->creates.at(0).category, u"Housing"_s);
    m_budgets->created.answer(0, household({person(u"me"_s, 100)}));
    ASSERT_TRUE(runUntil([&] { return created.count() == 1; }));
    EXPECT_EQ(closed.count(), 1);
    EXPECT_EQ(created.at(0).at(0).toString(), u"b1"_s);
}

// A limit below the cent is kept to the cent as every typed amount is, and the field shows the
// rounded figure before it is sent.
TEST_F(SharedBudgetFormTest, ALimitBelowTheCentIsShownRoundedBeforeItIsSent)
{
    SharedBudgetsViewModel list(m_budgets);
    m_form->setLocale(QLocale(QLocale::German, QLocale::Germany));
    m_form->startCreate(&list);
    m_form->setName(u"Food"_s);
    // This reads as 10.005, and the half cent goes up: the field then shows 10,01 and the request
    // carries 10.01. The field and the request must agree, or the user would see a limit other
    // than the one sent.
    m_form->setLimitText(u"10,005"_s);
    m_form->save();
    ASSERT_EQ(m_budgets->creates.size(), 1);
    EXPECT_EQ(m_form->limitText(), u"10,01"_s);
    EXPECT_EQ(m_budgets->creates.at(0).limit, u"10.01"_s);
}

TEST_F(SharedBudgetFormTest, AnEditSendsOnlyWhatChanged)
{
    const SharedBudgetDetail detail = household({person(u"me"_s, 50), person(u"sam"_s, 50)});
    const struct
    {
        const char *name;
        QString typedName;
        QString limit;
        // The changes hold a value for a field that differs and nothing for the rest. Names are
        // compared without the spaces around them and limits by amount, so "100" and "100.0" both
        // equal the held "100.00".
        SharedBudgetChanges changes;
    } cases[] = {
            {"nothing", u"Household"_s, u"100"_s, {}},
            {"spaces around the same name", u" \tHousehold  "_s, u"100.0"_s, {}},
            {"a new name", u"  Home  "_s, u"100.00"_s, {.name = u"Home"_s}},
            {"a new limit", u"Household"_s, u"150"_s, {.limit = u"150"_s}},
    };
    // The split draft is made from the detail itself, so it matches the held split and adds no
    // change of its own.
    for (const auto &c : cases)
        EXPECT_EQ(SharedBudgetForm::changes(
                          detail, c.typedName, c.limit,
                          makeSharedBudgetSplitDraft(detail.split, detail.activeMembers())),
                  c.changes)
                << c.name;
}

TEST_F(SharedBudgetFormTest, AnUnchangedEditClosesWithoutARequest)
{
    const SharedBudgetDetail detail = household({person(u"me"_s, 50), person(u"sam"_s, 50)});
    startEditing(detail, detail);
    m_form->setLocale(QLocale(QLocale::English, QLocale::UnitedStates));
    EXPECT_EQ(m_form->name(), u"Household"_s);
    // The held "100.00" is shown without its empty decimals. It is still the same amount, so
    // saving it untouched is no change.
    EXPECT_EQ(m_form->limitText(), u"100"_s);
    EXPECT_TRUE(m_form->showsSplit());
    QSignalSpy closed(m_form.get(), &SharedBudgetForm::closeRequested);
    m_form->save();
    // The close is requested within save itself, as there is no answer to wait for; the event loop
    // need not run first.
    EXPECT_EQ(closed.count(), 1);
    EXPECT_TRUE(m_budgets->updates.isEmpty());

    m_form->setName(u" Home "_s);
    m_form->save();
    ASSERT_EQ(m_budgets->updates.size(), 1);
    // The whole request is compared, so this also proves that the untouched limit and split are
    // left out.
    EXPECT_EQ(m_budgets->updates.at(0), (SharedBudgetChanges {.name = u"Home"_s}));
}

TEST_F(SharedBudgetFormTest, OtherPeopleInTheBudgetStartTheSplitAgain)
{
    const SharedBudgetDetail two = household({person(u"me"_s, 50), person(u"sam"_s, 50)});
    startEditing(two, two);
    m_form->splitEditor()->setCustom(true);
    // Sam's 50 stays as it was, so the shares add up to 120 instead of 100 and the split is not
    // valid.
    m_form->splitEditor()->typePercent(u"me"_s, u"70"_s);
    EXPECT_FALSE(m_form->canSave()) << "70 and 50";
    EXPECT_FALSE(m_form->splitWasReset()) << "the same people came back";

    // Kim is new, so a draft for two people no longer covers the budget. The form drops it, the
    // typed 70 included, for an equal split of three shares. This load is started by the test and
    // not by the form, which shows that the form follows whatever the model loads.
    auto reloading = m_detail->load();
    m_budgets->details.answer(
            2, household({person(u"me"_s, 34), person(u"sam"_s, 33), person(u"kim"_s, 33)}));
    TestSupport::runTask(std::move(reloading));
    EXPECT_TRUE(m_form->splitWasReset());
    ASSERT_TRUE(m_form->split());
    EXPECT_EQ(m_form->split()->mode, SharedBudgetSplitMode::equal);
    EXPECT_EQ(m_form->split()->shares.size(), 3);
    EXPECT_FALSE(m_form->splitEditor()->isCustom());
    EXPECT_EQ(m_form->name(), u"Household"_s) << "typed input is kept";
}

} // namespace SharedBudgetFormTests
