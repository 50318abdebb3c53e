/*
 * Tests over real HTTP that fresh accounts live in worlds of their own and that a bank connects
 * only through its consent link. The fixture starts a fake service and sends requests with a given
 * access token, or with none, which the tests use to reach the demo user. signIn supplies the
 * tokens, and fetch decodes the answers with the application's own models, so the tests also cover
 * the form of the JSON. Requests go to `target`, which the last test points at a second service to
 * show that a connection is not carried over.
 */
#include "DemoNewcomer.h"
#include "FakeService.h"
#include "TestSupport/RunTask.h"

#include "Models/AuthLinkResponse.h"
#include "Models/BankAccount.h"
#include "Models/BankCallbackResponse.h"
#include "Models/BankConnection.h"
#include "Models/ExperimentsResponse.h"
#include "Models/LoginResponse.h"
#include "Models/LoginResult.h"
#include "Models/PaginatedResponse.h"
#include "Models/PeriodOverview.h"
#include "Models/RecurringExpense.h"
#include "Models/RecurringExpenseSummary.h"
#include "Models/Tag.h"
#include "Models/TagSummary.h"
#include "Models/Transaction.h"
#include "Models/UserProfile.h"
#include "Platform/Decoder.h"
#include "TestSupport/OrdinaryTime.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QUrlQuery>

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <memory>
#include <optional>
#include <variant>

using namespace Qt::StringLiterals;
using TestSupport::runUntil;

namespace {

// What send() got back. The status is 0 when no HTTP answer came, which no expected status equals.
struct Received
{
    int status = 0;
    QByteArray body;
};

// The newcomer and the demo user side by side, over HTTP from a started fake service, as the
// application meets them.
class DemoNewcomerTest : public ::testing::Test
{
protected:
    // The service starts before any test body runs, so that `target` can be asked for its base
    // URL.
    DemoNewcomerTest()
    {
        service.start();
        // A proxy from the environment must not stand between the tests and the fake.
        network.setProxy(QNetworkProxy::NoProxy);
    }

    // A request with the access token, or none.
    Received send(const QByteArray &method, const QString &path, const QByteArray &body = {},
                  const std::optional<QString> &token = std::nullopt)
    {
        // The path is appended to the base URL as it stands, which is why the tests write paths
        // without a leading slash.
        QNetworkRequest request(QUrl(QString::fromStdString(target->baseUrl()) + path));
        request.setHeader(QNetworkRequest::ContentTypeHeader, u"application/json"_s);
        // Without a token the header is left out altogether rather than sent empty.
        if (token)
            request.setRawHeader("Authorization", "Bearer " + token->toUtf8());
        // The caller owns a reply from QNetworkAccessManager; the unique_ptr deletes it when
        // send() returns, after its body has been read.
        const std::unique_ptr<QNetworkReply> reply(
                network.sendCustomRequest(request, method, body));
        // The call is asynchronous, so the reply has to finish before its status and body are
        // read. EXPECT is used since a gtest ASSERT cannot stand in a function that returns a
        // value.
        EXPECT_TRUE(runUntil([&] { return reply->isFinished(); }));
        return {reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(),
                reply->readAll()};
    }

    // Decodes a GET answer into T. A status other than 200 fails the test but does not stop it:
    // the body is still decoded, and the failure message shows it.
    template<typename T> T fetch(const QString &path, const std::optional<QString> &token)
    {
        const auto received = send("GET", path, {}, token);
        EXPECT_EQ(received.status, 200) << received.body.toStdString();
        return Decoder::parse(received.body).value<T>();
    }

    // Gives the session, or nothing when the sign-in is refused or ends in another outcome than a
    // session. The tests use the empty result to check refusals, so it raises no failure itself.
    std::optional<LoginResponse> signIn(const QByteArray &email, const QByteArray &password)
    {
        // The texts are joined into the JSON unescaped, so an address or password here must hold
        // no quotes or backslashes.
        const auto received
                = send("POST", u"auth/login/"_s,
                       R"({"email": ")" + email + R"(", "password": ")" + password + R"("})");
        if (received.status != 200)
            return std::nullopt;
        // A 200 alone does not prove a session: the outcome may be absent or hold another
        // alternative of the variant, and std::get would throw on that.
        const auto outcome = Decoder::parse(received.body).value<LoginResult>().outcome();
        if (!outcome || !std::holds_alternative<LoginResponse>(outcome->value))
            return std::nullopt;
        return std::get<LoginResponse>(outcome->value);
    }

    // Looks for a connection with the status "connected", so a page that lists only connections in
    // other states counts as no bank.
    bool hasConnectedBank(const std::optional<QString> &token)
    {
        const auto page = fetch<PaginatedResponse<BankConnection>>(u"bank/connections/"_s, token);
        return std::ranges::any_of(page.results, [](const BankConnection &connection) {
            return connection.status == BankConnectionStatus::connected;
        });
    }

    static nlohmann::json parsed(const Received &received)
    {
        // Parsing does not throw: a body that is not JSON gives a discarded value.
        return nlohmann::json::parse(received.body.toStdString(), nullptr, false);
    }

    // What the application posts for a link the bank's page sent it back with.
    QByteArray callbackBody(const QString &link)
    {
        QJsonObject params;
        for (const auto &[name, value] : QUrlQuery(QUrl(link)).queryItems())
            params.insert(name, value);
        return QJsonDocument(QJsonObject {{u"params"_s, params}}).toJson();
    }

    // Declared before `network`, so it is destroyed after it and outlives the manager that talks
    // to it.
    FakeService service {TestSupport::ordinaryServiceTime()};
    // Where requests go.
    FakeService *target = &service;
    QNetworkAccessManager network;
};

// Reads the same routes with the newcomer's token and with none, so an answer that leaked from one
// user to the other would show.
TEST_F(DemoNewcomerTest, SignsInAsAUserOfItsOwnInTheBankFirstArm)
{
    // The newcomer's password is checked, unlike that of an address nobody signed up with, which
    // signs in with anything.
    EXPECT_FALSE(signIn("newcomer@orvanta.example", "wrong"));
    // The capitals are deliberate: the address is matched without regard to case, and the profile
    // gives it in lower case.
    const auto session = signIn("Newcomer@Orvanta.example", "orvanta-demo");
    ASSERT_TRUE(session);
    EXPECT_EQ(session->user.email, u"newcomer@orvanta.example"_s);
    // The whole profiles are compared, so the sign-in answer and the profile route must agree in
    // every field the model compares.
    EXPECT_EQ(fetch<UserProfile>(u"auth/user/"_s, session->accessToken), session->user);
    EXPECT_EQ(fetch<ExperimentsResponse>(u"features/experiments/"_s, session->accessToken)
                      .onboardingArm,
              u"bank_first"_s);

    const auto demo = fetch<UserProfile>(u"auth/user/"_s, std::nullopt);
    EXPECT_NE(demo.email, session->user.email);
    EXPECT_EQ(fetch<ExperimentsResponse>(u"features/experiments/"_s, std::nullopt).onboardingArm,
              u"control"_s);
    // Changing the language must answer with the newcomer's profile; the demo user's address here
    // would mean that the change went to the wrong user.
    const auto changed
            = send("PATCH", u"auth/user/"_s, R"({"language": "es"})", session->accessToken);
    EXPECT_EQ(Decoder::parse(changed.body).value<UserProfile>().email, session->user.email);
    const auto refused = send("POST", u"accounts/signup/"_s,
                              R"({"email": "newcomer@orvanta.example", "password": "secret-1",
                                  "first_name": "S", "last_name": "O"})");
    EXPECT_EQ(refused.status, 400) << "the address is taken";
}

// A sign-up is a user of their own, as the newcomer is, and not the demo user whose world an
// address nobody signed up with still opens.
TEST_F(DemoNewcomerTest, EachSignUpSignsInAsAUserOfItsOwnWithoutABank)
{
    // Returns only the status, so that the same call serves both accepted and refused sign-ups.
    const auto signUp = [this](const QByteArray &email, const QByteArray &firstName) {
        return send("POST", u"accounts/signup/"_s,
                    R"({"email": ")" + email + R"(", "password": "secret-12", "first_name": ")"
                            + firstName + R"(", "last_name": "Quinn", "product": "lumbry"})")
                .status;
    };
    ASSERT_EQ(signUp("ada@example.org", "Ada"), 201);
    // Differs from the first sign-up only in case, which does not make it a new address.
    EXPECT_EQ(signUp("Ada@Example.org", "Ada"), 400) << "the address is taken";
    ASSERT_EQ(signUp("ben@example.org", "Ben"), 201);
    // This password opens the newcomer's account; a signed-up account takes only the one it was
    // made with.
    EXPECT_FALSE(signIn("ada@example.org", "orvanta-demo"));
    const auto ada = signIn("ADA@example.org", "secret-12");
    const auto ben = signIn("ben@example.org", "secret-12");
    const auto newcomer = signIn("newcomer@orvanta.example", "orvanta-demo");
    // The tokens of all three are used from here on, so the test stops if a sign-in failed.
    ASSERT_TRUE(ada && ben && newcomer);
    EXPECT_EQ(ada->user.email, u"ada@example.org"_s);
    EXPECT_EQ(ada->user.firstName, u"Ada"_s);
    EXPECT_EQ(fetch<UserProfile>(u"auth/user/"_s, ada->accessToken), ada->user);
    EXPECT_EQ(fetch<UserProfile>(u"auth/user/"_s, ben->accessToken).firstName, u"Ben"_s);
    // The ids must differ as well as the names, since both accounts were made by the same route.
    EXPECT_NE(ada->user.id, ben->user.id);
    EXPECT_EQ(
            fetch<ExperimentsResponse>(u"features/experiments/"_s, ada->accessToken).onboardingArm,
            u"bank_first"_s);
    EXPECT_FALSE(hasConnectedBank(ada->accessToken));
    EXPECT_TRUE(fetch<PaginatedResponse<Transaction>>(u"bank/transactions/"_s, ada->accessToken)
                        .results.isEmpty());

    // What one does stays in their world.
    ASSERT_EQ(send("POST", u"user/budgets/"_s,
                   R"({"category": "Health", "amount": "80.00", "periodType": "monthly"})",
                   ada->accessToken)
                              .status
                      / 100,
              2);
    // Ada alone has made a budget, so her list holds one and the other two are empty.
    for (const auto &[who, budgets] :
         {std::pair {ada->accessToken, 1u}, {ben->accessToken, 0u}, {newcomer->accessToken, 0u}}) {
        EXPECT_EQ(parsed(send("GET", u"user/budgets/"_s, {}, who)).size(), budgets)
                << who.toStdString();
    }
    // So does a bank one of them connects.
    ASSERT_EQ(send("POST", u"bank/callback/"_s,
                   callbackBody(QString::fromUtf8(Fake::DemoNewcomer::returnLink)),
                   ben->accessToken)
                      .status,
              200);
    // Ben's callback is checked against all three accounts, since a flag shared between them would
    // show up as a bank for Ada or the newcomer.
    EXPECT_TRUE(hasConnectedBank(ben->accessToken));
    EXPECT_FALSE(hasConnectedBank(ada->accessToken));
    EXPECT_FALSE(hasConnectedBank(newcomer->accessToken));

    // The widgets of a sign-up show that user's own figures.
    const auto widgetToken = QString::fromStdString(
            parsed(send("POST", u"auth/widget-token/"_s, {}, ada->accessToken))
                    .at("widgetToken")
                    .get<std::string>());
    // Only the widget token is sent, so the service has to find Ada through it. Ben has a bank by
    // now and she has none, which makes false the answer of her own account.
    const auto summary = send("GET", u"bank/widgets/summary/"_s, {}, widgetToken);
    ASSERT_EQ(summary.status, 200);
    EXPECT_EQ(parsed(summary).at("hasBank"), false);

    // No sign-up used this address, so any password is taken and the demo user's session comes
    // back.
    const auto anyone = signIn("someone@example.org", "anything");
    ASSERT_TRUE(anyone);
    EXPECT_EQ(anyone->user.email, fetch<UserProfile>(u"auth/user/"_s, std::nullopt).email)
            << "an address nobody signed up with is the demo user's";
}

// Follows one account through its states: no bank, two refused callbacks, the accepted one, and
// then a new service where it has no bank again.
TEST_F(DemoNewcomerTest, TheBankConnectsOnlyWithTheLinkOfItsConsentPage)
{
    // The newcomer is used here, but the fixture starts a new service for each test, so no
    // connection from another test is there.
    const auto session = signIn("newcomer@orvanta.example", "orvanta-demo");
    ASSERT_TRUE(session);
    const QString token = session->accessToken;
    EXPECT_FALSE(hasConnectedBank(token));
    EXPECT_TRUE(
            fetch<PaginatedResponse<BankAccount>>(u"bank/accounts/"_s, token).results.isEmpty());
    EXPECT_TRUE(fetch<PaginatedResponse<Transaction>>(u"bank/transactions/"_s, token)
                        .results.isEmpty());
    EXPECT_TRUE(hasConnectedBank(std::nullopt)) << "the demo user keeps the year";
    // Without a bank there is no pay or interest to plan for, rather than lines of nothing.
    EXPECT_TRUE(fetch<PeriodOverview>(u"user/period-overview/"_s, token).incomeItems.isEmpty());
    // The demo user's two lines show that the route does give income items, so the empty list
    // above comes from the missing bank.
    EXPECT_EQ(fetch<PeriodOverview>(u"user/period-overview/"_s, std::nullopt).incomeItems.size(),
              2);
    // Nor any charge that recurs, which a summary of nothing says.
    EXPECT_TRUE(fetch<PaginatedResponse<RecurringExpense>>(u"bank/recurring-expenses/"_s, token)
                        .results.isEmpty());
    // The summary is a single object and not a page, so it has to state zero itself instead of
    // being empty.
    EXPECT_EQ(fetch<RecurringExpenseSummary>(u"bank/recurring-expenses/summary/"_s, token)
                      .totalConfirmedThisMonth,
              u"0.00"_s);
    // Nor any tag, and so no total of one.
    EXPECT_TRUE(fetch<QList<Tag>>(u"tags/"_s, token).isEmpty());
    EXPECT_TRUE(fetch<TagSummary>(u"tags/summary/"_s, token).tags.isEmpty());

    // The link is asked for before any callback, in the order the application goes through. Only
    // the scheme is checked, so the page's address can change without breaking the test.
    const auto link = send("POST", u"bank/connections/auth-link/"_s, R"({"region": "AU"})", token);
    ASSERT_EQ(link.status, 200);
    EXPECT_EQ(QUrl(Decoder::parse(link.body).value<AuthLinkResponse>().authLink).scheme(),
              u"https"_s);

    // The check the application makes when the page closes without a link, and a link of
    // another consent: refused, with nothing connected.
    for (const QByteArray &body : {QByteArray(R"({"params": {}})"),
                                   callbackBody(u"lumbry://bank-connected?code=guessed"_s)}) {
        // The first body has no code at all and the second a wrong one, so both ways of failing
        // the code check are covered. The trace names the body in a failure message.
        SCOPED_TRACE(body.toStdString());
        const auto refused = send("POST", u"bank/callback/"_s, body, token);
        EXPECT_EQ(refused.status, 400);
        EXPECT_FALSE(Decoder::parse(refused.body).value<BankCallbackResponse>().success);
        // Checked after each refusal, as a callback could answer 400 and still have set the flag.
        EXPECT_FALSE(hasConnectedBank(token));
    }

    // The same token and route as the refused calls, now with the code of returnLink, so the code
    // alone decides. The earlier refusals do not block it.
    const auto taken = send("POST", u"bank/callback/"_s,
                            callbackBody(QString::fromUtf8(Fake::DemoNewcomer::returnLink)), token);
    ASSERT_EQ(taken.status, 200) << taken.body.toStdString();
    EXPECT_TRUE(Decoder::parse(taken.body).value<BankCallbackResponse>().success);

    EXPECT_TRUE(hasConnectedBank(token));
    // The accounts and transactions were empty before the callback, so these lists show that the
    // bank routes changed over and not just the connection's status.
    EXPECT_FALSE(
            fetch<PaginatedResponse<BankAccount>>(u"bank/accounts/"_s, token).results.isEmpty());
    EXPECT_FALSE(fetch<PaginatedResponse<Transaction>>(u"bank/transactions/"_s, token)
                         .results.isEmpty());
    // Connecting a bank does not move the account to another arm: the experiments answer depends
    // on the account and not on its flag.
    EXPECT_EQ(fetch<ExperimentsResponse>(u"features/experiments/"_s, token).onboardingArm,
              u"bank_first"_s);

    // The connection belongs to this service: the next one starts without it.
    FakeService next {TestSupport::ordinaryServiceTime()};
    // Both services run at once from here, which shows that the connected state belongs to the
    // service object and not to the process.
    next.start();
    // `next` is local to this test, so nothing may be sent through `target` once the body has
    // ended.
    target = &next;
    const auto again = signIn("newcomer@orvanta.example", "orvanta-demo");
    ASSERT_TRUE(again);
    EXPECT_FALSE(hasConnectedBank(again->accessToken));
}

} // namespace
