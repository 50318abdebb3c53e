/*
 * Checks AccountDetailModel from its label rules and header figures to the way it loads
 * transactions. A load asks the service for the account's page, and the screen state, the rows,
 * the months and the range label all follow from the answer. The fake service keeps each request
 * open until the test answers or fails it by number, so a test can look at the loading phase and
 * finish overlapping loads in any order. The account has to be set before load(), because its id
 * goes into the request.
 */
#include "ViewModels/Onboarding/AccountDetailModel.h"

#include "Services/AccountTransactionsServicing.h"
#include "Services/PendingAnswers.h"
#include "Shared/DateLabels.h"
#include "TestSupport/RunTask.h"

#include <QAbstractItemModelTester>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using TestSupport::runTask;

namespace AccountDetailModelTests {

class FakeAccountTransactions : public AccountTransactionsServicing
{
public:
    QCoro::Task<PaginatedResponse<Transaction>>
    fetchAccountTransactions(QString accountId, Async::CancellationToken token) override
    {
        // Noted at the moment of the call, so a test can check the request while its answer is
        // still open.
        askedFor.append(accountId);
        return pages.next(std::move(token));
    }

    // Requests are numbered from 0 in the order they were made, and the numbering runs on through
    // a test: the third load is answered as 2.
    TestSupport::PendingAnswers<PaginatedResponse<Transaction>> pages;
    QStringList askedFor;
};

// Only the type and the balance vary. No balance at all is a case of its own, used for an account
// whose amount was not converted.
BankAccount bankAccount(const QString &type, std::optional<QString> balance)
{
    BankAccount account;
    account.id = u"acc-1"_s;
    account.accountName = u"Everyday"_s;
    account.accountType = type;
    account.balance = std::move(balance);
    account.currency = u"AUD"_s;
    account.isActive = true;
    return account;
}

PaginatedResponse<Transaction> pageOf(const QStringList &dates)
{
    PaginatedResponse<Transaction> page;
    for (const QString &date : dates) {
        // The id comes from the size before the row is added: t-0, t-1 and so on, unique within a
        // page. Dates are passed on as written, so a test can include one that cannot be read.
        page.results.append({.id = u"t-"_s + QString::number(page.results.size()),
                             .transactionDate = date,
                             .amount = u"10.00"_s,
                             .transactionType = u"debit"_s});
    }
    page.count = int(page.results.size());
    return page;
}

TEST(AccountDetailRules, TypeLabelsMatchExactly)
{
    // Upper and lower case matter: "Savings" gets the general label "Account", just as an unknown
    // type does.
    const std::pair<QString, QString> cases[] = {
            {u"transaction"_s, u"Everyday"_s},    {u"savings"_s, u"Savings"_s},
            {u"credit_card"_s, u"Credit card"_s}, {u"loan"_s, u"Loan"_s},
            {u"mortgage"_s, u"Mortgage"_s},       {u"term_deposit"_s, u"Term deposit"_s},
            {u"investment"_s, u"Investment"_s},   {u"Savings"_s, u"Account"_s},
            {u"crypto"_s, u"Account"_s},
    };
    for (const auto &[type, label] : cases)
        EXPECT_EQ(AccountDetailModel::typeLabel(type), label) << type.toStdString();
}

TEST(AccountDetailRules, MaskedNumbersShowTheirLastFour)
{
    EXPECT_EQ(AccountDetailModel::maskedNumberLabel(u"123456789"_s), u"••• 6789"_s);
    // A number shorter than four characters is shown whole. An empty or missing number gives no
    // label, rather than dots with nothing after them.
    EXPECT_EQ(AccountDetailModel::maskedNumberLabel(u"42"_s), u"••• 42"_s);
    EXPECT_TRUE(AccountDetailModel::maskedNumberLabel(u""_s).isEmpty());
    EXPECT_TRUE(AccountDetailModel::maskedNumberLabel(std::nullopt).isEmpty());
}

TEST(AccountDetailRules, TheHeaderFollowsTheTypeAndTheBalances)
{
    // Cards and mortgages read "Owing" and are red with a positive balance, while savings turn red
    // only below zero. The balance " 5" with its leading space does not count as a number, so
    // there is no balance to show.
    const struct
    {
        const char *name;
        BankAccount account;
        QString label;
        bool hasBalance;
        bool red;
        bool hasAvailable;
    } cases[] = {
            {"a card owing", bankAccount(u"credit_card"_s, u"250.00"_s), u"Owing"_s, true, true,
             false},
            {"a mortgage", bankAccount(u"mortgage"_s, u"1"_s), u"Owing"_s, true, true, false},
            {"savings below zero", bankAccount(u"savings"_s, u"-5"_s), u"Balance"_s, true, true,
             false},
            {"savings", bankAccount(u"savings"_s, u"5"_s), u"Balance"_s, true, false, false},
            {"an unreadable balance", bankAccount(u"savings"_s, u" 5"_s), u"Balance"_s, false,
             false, false},
            {"an equal available balance",
             [] {
                 BankAccount a = bankAccount(u"savings"_s, u"5.00"_s);
                 // "5.00" and "5" differ as text but are the same amount, so the available balance
                 // is not shown a second time.
                 a.availableBalance = u"5"_s;
                 return a;
             }(),
             u"Balance"_s, true, false, false},
            {"a different available balance",
             [] {
                 BankAccount a = bankAccount(u"savings"_s, u"5.00"_s);
                 a.availableBalance = u"4"_s;
                 return a;
             }(),
             u"Balance"_s, true, false, true},
            {"a negative unconverted balance",
             [] {
                 // There is no converted balance, so hasBalance is false, yet the figure is red:
                 // the sign is then taken from the original amount of -3.
                 BankAccount a = bankAccount(u"savings"_s, std::nullopt);
                 a.originalBalance = u"-3"_s;
                 a.originalCurrency = u"USD"_s;
                 return a;
             }(),
             u"Balance"_s, false, true, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // These checks never load, so the model gets no service.
        AccountDetailModel model(nullptr, QLocale(QLocale::English));
        model.setAccount(c.account);
        EXPECT_EQ(model.balanceLabel(), c.label);
        EXPECT_EQ(model.hasBalance(), c.hasBalance);
        EXPECT_EQ(model.isFigureRed(), c.red);
        EXPECT_EQ(model.hasAvailable(), c.hasAvailable);
    }
}

class AccountDetailModelTest : public ::testing::Test
{
protected:
    // The members are built before this body runs, so both testers are already watching when the
    // account is set.
    AccountDetailModelTest() { model.setAccount(bankAccount(u"transaction"_s, u"100"_s)); }

    std::shared_ptr<FakeAccountTransactions> service = std::make_shared<FakeAccountTransactions>();
    // The locale is fixed, so month names do not depend on the machine. The service has to be
    // declared above, as it is passed in here.
    AccountDetailModel model {service, QLocale(QLocale::English, QLocale::UnitedStates)};
    QAbstractItemModelTester rowsTester {model.rowsModel(),
                                         QAbstractItemModelTester::FailureReportingMode::Fatal};
    QAbstractItemModelTester monthsTester {model.monthsModel(),
                                           QAbstractItemModelTester::FailureReportingMode::Fatal};
};

TEST_F(AccountDetailModelTest, AFailingFirstLoadEndsInTheFailureAndAFailedReloadKeepsTheList)
{
    auto loading = model.load();
    EXPECT_EQ(service->askedFor, QStringList {u"acc-1"_s});
    // One state object serves all the loads, so this reference shows each later phase without
    // being fetched again.
    const ScreenState &state = *model.transactionsState();
    EXPECT_EQ(state.phase(), ScreenState::Phase::Loading);
    service->pages.fail(0);
    runTask(std::move(loading));
    EXPECT_EQ(state.phase(), ScreenState::Phase::Failed);
    EXPECT_EQ(state.message(),
              u"We could not load transactions just now. Press Ctrl-R to try again."_s);
    EXPECT_EQ(model.rowsModel()->rowCount(), 0);

    auto second = model.load();
    EXPECT_EQ(state.phase(), ScreenState::Phase::Loading) << "trying again shows the loader";
    service->pages.answer(1, pageOf({u"2026-03-02T10:00:00Z"_s}));
    runTask(std::move(second));
    EXPECT_EQ(state.phase(), ScreenState::Phase::Ready);
    // Now there is a list to keep. The failed reload leaves the phase at Ready and the one row in
    // place, whereas the first failure, with nothing to show, ended in Failed.
    auto third = model.load();
    service->pages.fail(2);
    runTask(std::move(third));
    EXPECT_EQ(state.phase(), ScreenState::Phase::Ready);
    EXPECT_EQ(model.rowsModel()->rowCount(), 1);
}

TEST_F(AccountDetailModelTest, OfTwoOverlappingLoadsTheLaterStartedOneStays)
{
    auto first = model.load();
    auto second = model.load();
    // The later load is answered first. The January page of the earlier load arrives after it and
    // must be dropped, so two transactions remain and the range names March alone.
    service->pages.answer(1, pageOf({u"2026-03-02T10:00:00Z"_s, u"2026-03-01T10:00:00Z"_s}));
    runTask(std::move(second));
    service->pages.answer(0, pageOf({u"2026-01-02T10:00:00Z"_s}));
    runTask(std::move(first));
    EXPECT_EQ(model.transactions().size(), 2);
    EXPECT_EQ(model.rangeLabel(),
              DateLabels::shortMonthLabel(QDate(2026, 3, 1),
                                          QLocale(QLocale::English, QLocale::UnitedStates)));
}

TEST_F(AccountDetailModelTest, APickedMonthStaysPickedAcrossReloads)
{
    auto loading = model.load();
    // Three rows but two months: the unreadable date is listed and adds no month. The newest
    // month, March, is the one displayed until another is picked.
    service->pages.answer(
            0, pageOf({u"2026-03-12T10:00:00Z"_s, u"2026-01-12T10:00:00Z"_s, u"not a date"_s}));
    runTask(std::move(loading));
    EXPECT_EQ(model.displayedMonthTitle(), u"March 2026"_s);
    EXPECT_EQ(model.rangeLabel(),
              DateLabels::shortMonthLabel(QDate(2026, 1, 1),
                                          QLocale(QLocale::English, QLocale::UnitedStates))
                      + u" – "_s
                      + DateLabels::shortMonthLabel(
                              QDate(2026, 3, 1), QLocale(QLocale::English, QLocale::UnitedStates)));
    EXPECT_EQ(model.rowsModel()->rowCount(), 3) << "an unreadable date is still listed";
    ASSERT_EQ(model.monthsModel()->rowCount(), 2);
    // The role's number is looked up by its name, as QML would use it, so the test does not depend
    // on the order of the roles.
    EXPECT_TRUE(model.monthsModel()
                        ->data(model.monthsModel()->index(0, 0),
                               model.monthsModel()->roleNames().key("isChosen"))
                        .toBool());

    // Months are picked by a key of year and month, not by their row, so a pick does not hang on
    // the order of the months.
    model.pickMonth(u"2026-01"_s);
    EXPECT_EQ(model.displayedMonthTitle(), u"January 2026"_s);
    EXPECT_EQ(model.daysInMonth(), 31);

    auto reloading = model.load();
    // The reload brings March only. Falling back to the newest month would change the title to
    // March 2026; the pick of January has to hold even with nothing in it.
    service->pages.answer(1, pageOf({u"2026-03-12T10:00:00Z"_s}));
    runTask(std::move(reloading));
    EXPECT_EQ(model.displayedMonthTitle(), u"January 2026"_s);
    EXPECT_FALSE(model.showsSpending()) << "the picked month has nothing left";
}

} // namespace AccountDetailModelTests
