/*
 * Loads the account detail screen over a fake bank server and checks what it shows while its first
 * page of transactions is pending, once the page has come, and when that load is empty or fails.
 * SetUp wires the model to a service on the fake client and takes an account from the same client.
 * The screen asks for transactions as soon as it is shown, so a test scripts or holds the answer
 * before it calls show(). After that, loaded() waits until the loading indicator has gone, and
 * only then are the results read.
 */
#include "Views/ViewTest.h"

#include "Models/BankAccount.h"
#include "Models/PaginatedResponse.h"
#include "Services/BankingService.h"
#include "Services/ClientOverFake.h"
#include "TestSupport/RunTask.h"
#include "ViewModels/Onboarding/AccountDetailModel.h"
#include "ViewModels/ScreenWiring.h"
#include "ViewModels/Window/SidebarState.h"

#include <QQuickItem>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <optional>

using namespace Qt::StringLiterals;
using TestSupport::runTask;
using TestSupport::runUntil;

namespace AccountDetailViewTests {

class AccountDetailViewTest : public ViewTest
{
protected:
    void SetUp() override
    {
        ViewTest::SetUp();
        // The screen stands in a window of the test's width, without the sidebar.
        SidebarState::setShared(m_sidebar);
        // The same 690 is the view's width in show(), so the two must change together.
        m_sidebar->apply(690);
        ScreenWiring<AccountDetailModel>::install([this] {
            return AccountDetailModel::Dependencies {
                    std::make_shared<BankingService>(m_client.client())};
        });
        const auto accounts
                = runTask(m_client.client().request<BankingRouter, PaginatedResponse<BankAccount>>(
                        BankingRouter::listAccounts(), {}));
        // front() on an empty list is undefined, and a fatal failure here also keeps the test body
        // from running.
        ASSERT_FALSE(accounts.results.isEmpty());
        m_account = accounts.results.front();
    }

    void TearDown() override
    {
        // The screen goes while m_client and m_sidebar, which it was wired to, still exist.
        m_view.clear();
        ViewTest::TearDown();
    }

    // The account is copied into the view's property here, so a test that changes m_account must
    // do it before this call.
    QQuickItem *show()
    {
        QQuickItem *view = m_view.load(u"AccountDetailView"_s,
                                       {{u"account"_s, QVariant::fromValue(m_account)},
                                        {u"width"_s, 690},
                                        {u"height"_s, 900}},
                                       {690, 900});
        m_view.settle();
        return view;
    }

    bool loaded()
    {
        // This is also true if the indicator was never there, so a test that wants to see the
        // loading state has to hold the answer.
        return runUntil([&] { return !m_view.isShown(u"account-loading"_s); });
    }

    std::vector<Fake::RecordedRequest> loads() const
    {
        return m_client.fake.requestsTo("GET", "bank/transactions/");
    }

    ClientOverFake m_client;
    std::shared_ptr<SidebarState> m_sidebar = std::make_shared<SidebarState>();
    BankAccount m_account;
};

TEST_F(AccountDetailViewTest, ShowsTheAccountAndOnePageOfItsTransactions)
{
    m_account.accountType = u"credit_card"_s;
    m_account.balance = u"250.00"_s;
    m_account.maskedNumber = u"123456789"_s;
    // The page is held, so that the loader is seen however soon the fake would answer.
    std::optional<Fake::Answer> page = m_client.fake.routeAnswer(
            "GET", "bank/transactions/", {}, {},
            {{"accountId", m_account.id.toStdString()}, {"limit", "50"}});
    // The answer for this exact query is taken, marked as held and scripted back, so its content
    // stays the same and only its timing changes.
    ASSERT_TRUE(page);
    page->held = true;
    m_client.fake.script("GET", "bank/transactions/", *page);
    ASSERT_TRUE(show());
    const std::optional<Fake::RequestId> held = m_client.heldRequest();
    ASSERT_TRUE(held);
    EXPECT_TRUE(m_view.isShown(u"account-loading"_s));
    ASSERT_TRUE(m_client.fake.release(*held));
    ASSERT_TRUE(loaded());

    // The 250.00 on a credit card is money owed, which is why it has this label and the danger
    // colour.
    EXPECT_EQ(m_view.text(u"account-balance-label"_s), u"OWING"_s);
    EXPECT_EQ(m_view.find(u"account-balance"_s)->property("color").value<QColor>(),
              Theme::shared()->palette().danger);
    // Of 123456789 only the last four digits are shown.
    EXPECT_EQ(m_view.text(u"account-number-value"_s), u"••• 6789"_s);
    EXPECT_EQ(m_view.text(u"account-type-value"_s), u"Credit card"_s);
    const auto sent = loads();
    ASSERT_EQ(sent.size(), 1u);
    // The comparison covers the order of the parameters too: accountId first, then limit.
    EXPECT_EQ(sent.front().query,
              (std::vector<std::pair<std::string, std::string>> {
                      {"accountId", m_account.id.toStdString()}, {"limit", "50"}}));
    EXPECT_TRUE(m_view.isShown(u"account-transactions"_s));
    EXPECT_TRUE(m_view.isShown(u"account-spending"_s));
    screenshotBothSchemes(u"AccountDetail"_s);
    // The language changes last, because the texts expected above are English.
    useLanguage(u"es"_s);
    m_view.screenshot(u"AccountDetail-es"_s);
}

TEST_F(AccountDetailViewTest, AnEmptyOrFailedFirstLoadSaysSo)
{
    const struct
    {
        const char *name;
        Fake::Answer answer;
        // The text that says so.
        QString tellsIt;
        QString message;
    } cases[] = {
            {"empty", Fake::Answer::json({{"count", 0}, {"results", nlohmann::json::array()}}),
             u"account-activity-message"_s,
             u"Nothing here yet. Transactions appear once this account syncs."_s},
            {"failed", Fake::Answer::json({{"detail", "Server error"}}, 500),
             u"account-activity-failure-message"_s,
             u"We could not load transactions just now. Press Ctrl-R to try again."_s},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        m_client.fake.script("GET", "bank/transactions/", c.answer);
        ASSERT_TRUE(show());
        ASSERT_TRUE(loaded());
        // Empty and failed use different items, so a failure cannot pass for an account without
        // transactions.
        EXPECT_TRUE(m_view.isShown(c.tellsIt));
        EXPECT_EQ(m_view.text(c.tellsIt), c.message);
        EXPECT_FALSE(m_view.isShown(u"account-spending"_s));
        screenshotBothSchemes(u"AccountDetail-"_s + QLatin1StringView(c.name));
        useScheme(u"light");
        // The next case needs a new screen, since it is the first load that takes the scripted
        // answer.
        m_view.clear();
    }
}

TEST_F(AccountDetailViewTest, TheLoadingStateShowsOnlyItsIndicator)
{
    m_client.holdNext("GET", "bank/transactions/");
    ASSERT_TRUE(show());
    // This proves that the request is really out, so the indicator below belongs to a load in
    // progress. The answer is not released in this test.
    ASSERT_TRUE(m_client.heldRequest());
    EXPECT_TRUE(m_view.isShown(u"account-loading"_s));
    EXPECT_FALSE(m_view.isShown(u"account-range"_s));
    EXPECT_FALSE(m_view.isShown(u"account-spending"_s));
    screenshotBothSchemes(u"AccountDetail-loading"_s);
}

} // namespace AccountDetailViewTests
