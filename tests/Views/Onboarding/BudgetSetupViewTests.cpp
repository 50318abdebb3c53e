/*
 * Checks the budget setup screen over a fake suggestion service: how amounts read in different
 * locales, how typing and period changes alter them, what is sent on saving, and how the step ends
 * after a failure, without suggestions or by skipping. SetUp gives the fake two suggestions, and
 * show() wires a model with the wanted locale and waits for them to load, so other answers must be
 * set on the fake before that call. Results are read from the screen, from the budgets the fake
 * recorded as sent, from m_markedDone and from the view's finished signal.
 */
#include "Views/ViewTest.h"

#include "TestSupport/FakeBudgetSuggesting.h"
#include "TestSupport/RunTask.h"
#include "ViewModels/Onboarding/BudgetSetup.h"
#include "ViewModels/ScreenWiring.h"

#include <QQuickItem>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <memory>

using namespace Qt::StringLiterals;
using TestSupport::budgetSuggestion;
using TestSupport::runUntil;
using TestSupport::SentBudget;

namespace {

class BudgetSetupViewTest : public ViewTest
{
protected:
    void SetUp() override
    {
        ViewTest::SetUp();
        // Groceries has two periods so that a test can switch between them, and its amounts agree:
        // 187.5 a week times 52, divided by 12, is 812.5 a month. Dining has a monthly amount
        // only.
        m_service->suggestions = {
                budgetSuggestion(u"groceries"_s,
                                 {{u"monthly"_s, u"812.5"_s}, {u"weekly"_s, u"187.5"_s}}),
                budgetSuggestion(u"dining"_s, {{u"monthly"_s, u"120"_s}}),
        };
    }

    // The screen in the given number format, once its suggestions have loaded.
    QQuickItem *show(const QLocale &locale)
    {
        // The wiring is installed anew on each call and before the view is loaded, so one test can
        // show the screen in several locales.
        ScreenWiring<BudgetSetup>::install([dependencies = BudgetSetupViewModel::Dependencies {
                                                    .service = m_service,
                                                    .markBudgetsSetUp = [this] { ++m_markedDone; },
                                                    .locale = locale,
                                                    .displayCurrency = [] { return u"AUD"_s; },
                                            }] { return dependencies; });
        QQuickItem *view = m_view.load(u"BudgetSetupView"_s, {}, QSize(460, 720));
        // The result of the wait is not checked. If loading never ends, the view is still returned
        // and the test fails at its later checks.
        if (view)
            runUntil([&] { return !m_view.find(u"budget-setup-loading"_s)->isVisible(); });
        m_view.settle();
        return view;
    }

    // Rows are named by the category in capitals, although the service uses small letters. The
    // search starts from the row because the amount fields share one name. Null means that the row
    // or its field is missing.
    QQuickItem *amountField(const QString &category)
    {
        QQuickItem *row = m_view.find(u"budget-row-"_s + category);
        return row ? row->findChild<QQuickItem *>(u"budget-row-amount"_s) : nullptr;
    }

    std::shared_ptr<TestSupport::FakeBudgetSuggesting> m_service
            = std::make_shared<TestSupport::FakeBudgetSuggesting>();
    int m_markedDone = 0;
};

TEST_F(BudgetSetupViewTest, AmountsShowAsCurrencyTextInTheLocaleAndAsTypedWhileEdited)
{
    const struct
    {
        QLocale locale;
        QString shown;
        QString typed;
        QString hint;
        QString placeholder;
    } cases[] = {
            {QLocale(QLocale::German, QLocale::Germany), u"812,50\u00A0$"_s, u"812,5"_s,
             u"Usually about 410\u00A0$ a month"_s, u"0,00\u00A0$"_s},
            {QLocale(QLocale::English, QLocale::UnitedStates), u"$812.50"_s, u"812.5"_s,
             u"Usually about $410 a month"_s, u"$0.00"_s},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.locale.name().toStdString());
        ASSERT_TRUE(show(c.locale));
        QQuickItem *field = amountField(u"GROCERIES"_s);
        ASSERT_TRUE(field);
        EXPECT_EQ(field->property("text").toString(), c.shown);
        EXPECT_EQ(m_view.text(u"budget-row-hint"_s), c.hint);
        EXPECT_EQ(field->property("placeholderText").toString(), c.placeholder);
        m_view.screenshot(u"budget-setup-rows-"_s + c.locale.name());

        field->forceActiveFocus();
        EXPECT_EQ(field->property("text").toString(), c.typed);
        // Focus is moved without a click, so the field loses the keyboard while the toggle keeps
        // its state.
        m_view.find(u"budget-row-toggle"_s)->forceActiveFocus();
        EXPECT_EQ(field->property("text").toString(), c.shown);
        m_view.clear();
    }
}

TEST_F(BudgetSetupViewTest, TypedAmountsGoOutInWireFormAndTypingKeepsTheCaret)
{
    QQuickItem *view = show(QLocale(QLocale::German, QLocale::Germany));
    ASSERT_TRUE(view);
    // The signal is named by text, since the view is known here only as a QQuickItem, which has no
    // finished signal to point to.
    QSignalSpy finished(view, SIGNAL(finished()));
    QQuickItem *field = amountField(u"GROCERIES"_s);
    ASSERT_TRUE(field);

    field->forceActiveFocus();
    // Focus comes first, as it changes the text to 812,5, where position 3 is just before the
    // comma. Typing 0 there gives 8120,5 with the caret at 4. If the text were set afresh on each
    // key, the caret could jump away from there.
    field->setProperty("cursorPosition", 3);
    m_view.type(u"budget-row-amount"_s, u"0"_s);
    EXPECT_EQ(field->property("text").toString(), u"8120,5"_s);
    EXPECT_TRUE(field->hasActiveFocus());
    EXPECT_EQ(field->property("cursorPosition").toInt(), 4);

    m_view.click(u"budget-setup-save"_s);
    runUntil([&] { return !finished.isEmpty(); });

    // The German 8120,5 goes out with a point and two decimals as 8120.50, and the untouched 120
    // as 120.00.
    EXPECT_EQ(m_service->sent,
              (QList<SentBudget> {{u"groceries"_s, u"8120.50"_s, u"monthly"_s},
                                  {u"dining"_s, u"120.00"_s, u"monthly"_s}}));
    // Two budgets were sent, but the step is marked once for the whole save.
    EXPECT_EQ(m_markedDone, 1);
}

TEST_F(BudgetSetupViewTest, APeriodChangeReplacesTheTypedAmount)
{
    ASSERT_TRUE(show(QLocale(QLocale::English, QLocale::Australia)));
    QQuickItem *field = amountField(u"GROCERIES"_s);
    ASSERT_TRUE(field);
    EXPECT_EQ(m_view.text(u"budget-row-period-weekly"_s), u"Weekly"_s);
    EXPECT_EQ(m_view.text(u"budget-row-period-fortnightly"_s), u"Fortnightly"_s);
    EXPECT_EQ(m_view.text(u"budget-row-period-monthly"_s), u"Monthly"_s);
    m_view.type(u"budget-row-amount"_s, u"9"_s);
    // Where the 9 lands does not matter here; the text only has to differ from the suggestion, so
    // that its replacement can be seen.
    EXPECT_NE(field->property("text").toString(), u"812.5"_s);

    // The click leaves the keyboard in the field, which shows the new amount as typed text until
    // the keyboard leaves it.
    m_view.click(u"budget-row-period-weekly"_s);
    m_view.settle();
    EXPECT_TRUE(field->hasActiveFocus());
    EXPECT_EQ(field->property("text").toString(), u"187.5"_s);
    m_view.press(Qt::Key_Tab);
    EXPECT_EQ(field->property("text").toString(), u"$187.50"_s);

    // A period changed while the field keeps the keyboard shows there as typed text.
    field->forceActiveFocus();
    // The period is changed on the model itself, so no click can affect the focus. The front row
    // is groceries, whose monthly amount is 812.5.
    BudgetSetupViewModel *model
            = m_view.find(u"budget-setup"_s)->findChild<BudgetSetup *>()->model();
    model->updatePeriod(model->rows().front().id, u"monthly"_s);
    m_view.settle();
    EXPECT_TRUE(field->hasActiveFocus());
    EXPECT_EQ(field->property("text").toString(), u"812.5"_s);
}

TEST_F(BudgetSetupViewTest, AFailedCreationKeepsTheSheetOpenWithTheRowAndAnError)
{
    m_service->refusedCategories = {u"dining"_s};
    QQuickItem *view = show(QLocale(QLocale::English, QLocale::Australia));
    ASSERT_TRUE(view);
    QSignalSpy finished(view, SIGNAL(finished()));

    m_view.click(u"budget-setup-save"_s);
    // Saving ends later than the click, and the visible error is the sign that it has.
    runUntil([&] { return m_view.find(u"budget-setup-error"_s)->isVisible(); });

    EXPECT_TRUE(finished.isEmpty());
    EXPECT_EQ(m_markedDone, 0);
    // Groceries was created, so its row goes. Dining stays with its amount, which leaves on screen
    // just what was not saved.
    EXPECT_FALSE(m_view.find(u"budget-row-GROCERIES"_s));
    ASSERT_TRUE(amountField(u"DINING"_s));
    EXPECT_EQ(amountField(u"DINING"_s)->property("text").toString(), u"$120.00"_s);
    screenshotAll(u"budget-setup-failed"_s);
}

// Either way the step can be left, and only an answer says there is no spending to go on.
TEST_F(BudgetSetupViewTest, WithoutSuggestionsItOffersToContinueAndSkipSendsNothing)
{
    const struct
    {
        const char *name;
        bool fails;
        QString shown;
        QString hidden;
    } cases[] {
            {"no suggestions", false, u"budget-setup-empty"_s, u"budget-setup-failure"_s},
            {"a failed load", true, u"budget-setup-failure"_s, u"budget-setup-empty"_s},
    };
    for (const auto &item : cases) {
        SCOPED_TRACE(item.name);
        // The fake is set before show(), because the suggestions are asked for as the screen
        // loads.
        m_service->suggestions = {};
        m_service->failsToSuggest = item.fails;
        m_markedDone = 0;
        QQuickItem *view = show(QLocale(QLocale::English, QLocale::Australia));
        ASSERT_TRUE(view);
        QSignalSpy finished(view, SIGNAL(finished()));
        EXPECT_TRUE(m_view.isShown(item.shown));
        EXPECT_FALSE(m_view.isShown(item.hidden));
        EXPECT_EQ(m_view.find(u"budget-setup-save"_s)->property("text").toString(), u"Continue"_s);
        // Spaces become hyphens for the file name, so "a failed load" gives
        // budget-setup-a-failed-load.
        screenshotAll(u"budget-setup-"_s + QString::fromLatin1(item.name).replace(u' ', u'-'));

        m_view.click(u"budget-setup-skip"_s);

        // Skipping is checked right after the click, without the wait that a save needs.
        EXPECT_EQ(finished.size(), 1);
        EXPECT_EQ(m_markedDone, 1);
        // The record is not cleared between the cases, so it must stay empty through both.
        EXPECT_TRUE(m_service->sent.isEmpty());
        m_view.clear();
    }
}

} // namespace
