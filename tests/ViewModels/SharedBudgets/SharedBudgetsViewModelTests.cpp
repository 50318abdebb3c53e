/*
 * Checks how the view model loads the list of shared budgets, creates a budget and reads names and
 * limits. Its requests go to a fake service, where each kind of request is numbered from zero in
 * the order sent, and a test answers or fails them by number to choose which reply arrives first.
 * A load asks for consent and then for the list, so the consent answer must come first. The pause
 * before a retry is such a request too, so no test waits in real time. The rules for names, limits
 * and categories are tested without a service.
 */
#include "ViewModels/SharedBudgets/SharedBudgetsViewModel.h"

#include "TestSupport/QtPrinters.h"
#include "TestSupport/RunTask.h"
#include "ViewModels/SharedBudgets/FakeSharedBudgetService.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <memory>
#include <optional>

using namespace Qt::StringLiterals;
using TestSupport::runTask;

namespace SharedBudgetsViewModelTests {

// Marks the question as answered either way, so that false means declined and not merely unasked.
FriendGroupConsentState consentGiven(bool granted)
{
    return {.granted = granted, .answered = true, .disclosure = {}};
}

SharedBudgetSummary summary(const QString &id, const QString &category = u"Groceries"_s)
{
    return {.id = id, .name = u"Budget "_s + id, .category = category, .limit = u"100.00"_s};
}

// The cap matters to tests that check canCreateBudget; the others leave it at 0.
SharedBudgetList listOf(const QStringList &ids, int maxBudgets = 0)
{
    SharedBudgetList list {.budgets = {}, .maxBudgets = maxBudgets};
    for (const QString &id : ids)
        list.budgets.append(summary(id));
    return list;
}

// Keeps the order of the list, so comparing the result also checks where each budget stands.
QStringList idsOf(const QList<SharedBudgetSummary> &budgets)
{
    QStringList ids;
    for (const SharedBudgetSummary &budget : budgets)
        ids << budget.id;
    return ids;
}

class SharedBudgetsViewModelTest : public ::testing::Test
{
protected:
    // Ends the requests a test leaves open, such as the reload started by a refused creation,
    // before the model is destroyed.
    void TearDown() override { m_service->failUnanswered(); }

    // Runs one whole load. It uses the newest request numbers, so it would also work after earlier
    // loads, and it runs the task only once both answers are in.
    void loadList(const QStringList &ids, int maxBudgets = 0)
    {
        auto loading = m_model.load();
        m_service->consents.answer(m_service->consents.count() - 1, consentGiven(true));
        m_service->lists.answer(m_service->lists.count() - 1, listOf(ids, maxBudgets));
        runTask(std::move(loading));
    }

    std::shared_ptr<FakeSharedBudgetService> m_service
            = std::make_shared<FakeSharedBudgetService>();
    // The second argument replaces the real pause with the fake's wait, which records the length
    // and ends when the test answers it. The lambda holds its own reference to the service.
    SharedBudgetsViewModel m_model {
            m_service,
            [service = m_service](std::chrono::milliseconds pause, Async::CancellationToken token) {
                return service->wait(pause, std::move(token));
            }};
    // Watches the list model through the whole test and aborts at the first inconsistent row
    // signal. Declared after the view model, it is destroyed before the model it watches.
    QAbstractItemModelTester m_tester {m_model.budgetsModel(),
                                       QAbstractItemModelTester::FailureReportingMode::Fatal};
};

TEST_F(SharedBudgetsViewModelTest, OnlyTheNewestLoadAppliesAndOnlyTheFirstShowsLoading)
{
    auto first = m_model.load();
    EXPECT_TRUE(m_model.isLoading());
    auto second = m_model.load();
    // Consent request 1 belongs to the second load. The first load has not got past its consent,
    // so the second one's list request is number 0.
    m_service->consents.answer(1, consentGiven(true));
    m_service->lists.answer(0, listOf({u"b"_s}));
    runTask(std::move(second));
    EXPECT_FALSE(m_model.isLoading());

    // The older load gets its consent only after the newer one has finished. It must stop there,
    // without asking for a list or touching the one shown.
    m_service->consents.answer(0, consentGiven(true));
    runTask(std::move(first));
    EXPECT_EQ(m_service->lists.count(), 1) << "a superseded load sends no list request";
    EXPECT_EQ(idsOf(m_model.budgets()), QStringList {u"b"_s});

    auto reload = m_model.load();
    EXPECT_FALSE(m_model.isLoading()) << "a reload keeps the shown list";
    m_service->consents.answer(2, consentGiven(true));
    // The reply puts c before b, so the reload has to insert a row in front of a kept one while
    // the model tester watches.
    m_service->lists.answer(1, listOf({u"c"_s, u"b"_s}));
    runTask(std::move(reload));
    EXPECT_EQ(idsOf(m_model.budgets()), (QStringList {u"c"_s, u"b"_s}));
    EXPECT_EQ(m_model.budgetsModel()->count(), 2);
}

TEST_F(SharedBudgetsViewModelTest, MissingConsentShowsAnEmptyLoadedListAndOtherFailuresAnError)
{
    struct Case
    {
        const char *name;
        std::optional<bool> granted; // none: the list request is refused
        int status;
        std::optional<QString> error;
    };
    // Status and code count together: a 403 with consent_required is missing consent and leaves a
    // loaded, empty list, while a 400 with the same code is an ordinary failure with a message.
    const Case cases[] = {
            {"consent declined", false, 0, std::nullopt},
            {"consent asked for", std::nullopt, 403, std::nullopt},
            {"same code, another status", std::nullopt, 400, u"Turn on shared budgets first."_s},
    };
    for (const Case &c : cases) {
        // Each case gets its own service and model, so request numbers start from 0 and no list is
        // carried over. The deleter does nothing because the service lives on the stack, and it
        // outlives the model declared after it.
        FakeSharedBudgetService service;
        SharedBudgetsViewModel model {
                std::shared_ptr<SharedBudgetServicing>(&service, [](SharedBudgetServicing *) {})};
        auto loading = model.load();
        service.consents.answer(0, consentGiven(c.granted.value_or(true)));
        if (!c.granted)
            service.lists.fail(0, sharedBudgetRefusal(c.status, u"consent_required"_s));
        runTask(std::move(loading));
        // An empty optional is not equal to false, so the cases refused at the list request expect
        // 1 here, and only the declined one expects 0.
        EXPECT_EQ(service.lists.count(), c.granted == false ? 0 : 1) << c.name;
        EXPECT_EQ(model.hasLoaded(), !c.error) << c.name;
        EXPECT_EQ(model.loadFailed(), c.error.has_value()) << c.name;
        EXPECT_EQ(model.error(), c.error) << c.name;
        EXPECT_TRUE(model.budgets().isEmpty()) << c.name;
        EXPECT_FALSE(model.isLoading()) << c.name;
    }
}

TEST_F(SharedBudgetsViewModelTest, AFailedReloadKeepsTheList)
{
    loadList({u"a"_s});
    auto reload = m_model.load();
    // Consent request 0 was used by loadList, so 1 is the reload's.
    m_service->consents.fail(1);
    runTask(std::move(reload));
    EXPECT_EQ(idsOf(m_model.budgets()), QStringList {u"a"_s});
    EXPECT_TRUE(m_model.hasLoaded());
    EXPECT_TRUE(m_model.hasConsent());
    EXPECT_TRUE(m_model.error());
    // loadFailed is kept for a load with nothing to fall back on; here the message is set, but the
    // old list stays.
    EXPECT_FALSE(m_model.loadFailed());
}

TEST_F(SharedBudgetsViewModelTest, ABusyCreationIsSentOnceMoreAfterThePauseAndNoMore)
{
    // The spaces and the tab must be trimmed before sending; the retried request is checked for
    // "Food".
    auto creating = m_model.create(u"  Food \t"_s, u"Groceries"_s, u"250"_s, u"monthly"_s);
    EXPECT_TRUE(m_model.isSaving());
    m_service->created.fail(0, sharedBudgetRefusal(409, u"retry_later"_s));
    EXPECT_EQ(m_service->creates.size(), 1) << "nothing is sent again before the pause ends";
    ASSERT_EQ(m_service->pauses, QList {std::chrono::milliseconds(600)});
    // Ending the pause sends the second attempt straight away, so it can be counted without
    // running the task first.
    m_service->waits.answer(0, {});
    ASSERT_EQ(m_service->creates.size(), 2);
    EXPECT_EQ(m_service->creates[1].name, u"Food"_s);
    // This code also means busy, but the single retry is used up, so the creation ends with a
    // message and no second pause.
    m_service->created.fail(1, sharedBudgetRefusal(409, u"transaction_busy"_s));
    EXPECT_EQ(runTask(std::move(creating)), std::nullopt);
    EXPECT_EQ(m_service->creates.size(), 2);
    EXPECT_EQ(m_model.error(), u"Something else is updating this budget. Try again in a moment."_s);
    EXPECT_FALSE(m_model.isSaving());

    auto refused = m_model.create(u"Food"_s, u"Groceries"_s, u"250"_s, u"monthly"_s);
    // The fake keeps counting across creations: 0 and 1 were the two attempts above, so this one
    // is 2.
    m_service->created.fail(2, sharedBudgetRefusal(400, u"budget_limit_reached"_s));
    runTask(std::move(refused));
    EXPECT_EQ(m_service->creates.size(), 3) << "only a busy budget is retried";
    EXPECT_EQ(m_service->pauses.size(), 1);
}

TEST_F(SharedBudgetsViewModelTest, ACreatedBudgetGoesFirstCountingOnlyActiveMembers)
{
    // One budget against a cap of 2 leaves room for exactly one more.
    loadList({u"a"_s}, 2);
    EXPECT_TRUE(m_model.canCreateBudget());
    auto creating = m_model.create(u"Food"_s, u"Groceries"_s, u"250"_s, u"monthly"_s);
    // The first creation is still waiting for its answer, so this one returns at once with no
    // value and sends nothing.
    EXPECT_EQ(runTask(m_model.create(u"Other"_s, u"Groceries"_s, u"9"_s, u"monthly"_s)),
              std::nullopt)
            << "one creation at a time";
    EXPECT_EQ(m_service->creates.size(), 1);

    SharedBudgetDetail detail {.id = u"new"_s, .name = u"Food"_s, .category = u"Groceries"_s};
    // Of the two members only m1 is active, so the summary made from this detail must count 1, not
    // 2.
    detail.members = {{.id = u"m1"_s, .isActive = true}, {.id = u"m2"_s, .isActive = false}};
    m_service->created.answer(0, detail);
    EXPECT_EQ(runTask(std::move(creating)), detail);
    EXPECT_EQ(idsOf(m_model.budgets()), (QStringList {u"new"_s, u"a"_s}));
    EXPECT_EQ(m_model.budgets().first().memberCount, 1);
    EXPECT_FALSE(m_model.canCreateBudget()) << "two budgets of at most two";
}

TEST_F(SharedBudgetsViewModelTest, ACreationAskingForConsentGoesBackToTheConsentPrompt)
{
    loadList({u"a"_s});
    auto creating = m_model.create(u"Food"_s, u"Groceries"_s, u"250"_s, u"monthly"_s);
    m_service->created.fail(0, sharedBudgetRefusal(403, u"consent_required"_s));
    EXPECT_EQ(runTask(std::move(creating)), std::nullopt);
    EXPECT_FALSE(m_model.error());
    // Dropping the consent and the loaded flag makes the next load a first load again, which is
    // why it shows as loading although a list had been there.
    EXPECT_FALSE(m_model.consent());
    EXPECT_FALSE(m_model.hasLoaded());
    EXPECT_TRUE(m_model.isLoading()) << "the reload has started";
    // One consent request came from loadList and one from the reload, which the refusal starts
    // without a call from the test.
    EXPECT_EQ(m_service->consents.count(), 2);
}

TEST(SharedBudgetsViewModelRules, NamesAreCountedAsAReaderCountsThem)
{
    // Each family is one visible character made of three emoji and two joiners, which is 8 UTF-16
    // units. Forty of them make 320 units, so a check on QString's size would refuse a name that a
    // reader counts as 40.
    QString fortyEmoji;
    for (int index = 0; index < 40; ++index)
        fortyEmoji += u"👩‍👩‍👧"_s;
    EXPECT_EQ(SharedBudgetsViewModel::validateName(fortyEmoji), std::nullopt);
    // Surrounding blanks are trimmed before counting; otherwise this name would have 42
    // characters.
    EXPECT_EQ(SharedBudgetsViewModel::validateName(u" "_s + fortyEmoji + u"\t"_s), std::nullopt);
    EXPECT_EQ(SharedBudgetsViewModel::validateName(fortyEmoji + u"x"_s),
              u"Use 40 characters or fewer."_s);
    EXPECT_EQ(SharedBudgetsViewModel::validateName(u"  \t"_s), u"Give the budget a name."_s);
}

TEST(SharedBudgetsViewModelRules, LimitsAreReadAndShownInTheGivenLocale)
{
    const QLocale german(QLocale::German, QLocale::Germany);
    const QLocale english(QLocale::English, QLocale::UnitedStates);
    struct Case
    {
        QString typed;
        QLocale locale;
        std::optional<QString> normalized;
    };
    // The result has a dot and no grouping whatever the locale: in German "1.234,5" becomes
    // "1234.5". Amounts are rounded to two decimals, so "10.005" gives "10.01", while "0,001"
    // rounds down to zero and is refused just like a typed 0.
    const Case cases[] = {
            {u"12,5"_s, german, u"12.5"_s},     {u"1.234,5"_s, german, u"1234.5"_s},
            {u"0,001"_s, german, std::nullopt}, {u"0"_s, english, std::nullopt},
            {u"-5"_s, english, std::nullopt},   {u"abc"_s, english, std::nullopt},
            {u"10.005"_s, english, u"10.01"_s}, {u" 20 "_s, english, u"20"_s},
    };
    for (const Case &c : cases)
        EXPECT_EQ(SharedBudgetsViewModel::normalizedLimit(c.typed, c.locale), c.normalized)
                << c.typed.toStdString();

    // The way back for an edit field: trailing zeros go, the decimal sign follows the locale and
    // no grouping is added. Text that is not a number comes back unchanged.
    EXPECT_EQ(SharedBudgetsViewModel::editableLimit(u"250.00"_s, english), u"250"_s);
    EXPECT_EQ(SharedBudgetsViewModel::editableLimit(u"12.50"_s, german), u"12,5"_s);
    EXPECT_EQ(SharedBudgetsViewModel::editableLimit(u"1234.56"_s, english), u"1234.56"_s);
    EXPECT_EQ(SharedBudgetsViewModel::editableLimit(u"abc"_s, english), u"abc"_s);
}

TEST(SharedBudgetsViewModelRules, BudgetsOfACategoryIgnoreLetterCase)
{
    const QList<SharedBudgetSummary> budgets {
            summary(u"a"_s, u"groceries"_s), summary(u"b"_s, u"Travel"_s),
            summary(u"c"_s, u"Groceries"_s), summary(u"d"_s, QString())};
    EXPECT_EQ(idsOf(budgetsForCategory(budgets, u"GROCERIES"_s)), (QStringList {u"a"_s, u"c"_s}));
    // Budget d has no category either, but an empty category must match nothing rather than the
    // budgets without one.
    EXPECT_TRUE(budgetsForCategory(budgets, QString()).isEmpty());
    EXPECT_TRUE(budgetsForCategory(budgets, std::nullopt).isEmpty());
}

} // namespace SharedBudgetsViewModelTests
