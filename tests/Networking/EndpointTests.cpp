/*
 * Checks how an Endpoint turns a path template, inserted values, query and body into a request.
 * The first tests build requests without a network and compare the encoded URL. The last ones send
 * a route through APIClient to a running FakeService and look at the target that arrived, since
 * encoding is of use only if it survives the trip. In both, an inserted value must stay one path
 * segment, and a value that cannot is refused.
 */
#include "Networking/Endpoint.h"

#include "FakeService.h"
#include "Networking/APIClient.h"
#include "Networking/EndpointRouter.h"
#include "TestSupport/MemorySessionTokens.h"
#include "TestSupport/OrdinaryTime.h"
#include "TestSupport/QtPrinters.h"
#include "TestSupport/RunTask.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using TestSupport::runTask;

namespace {

// Ends in a slash and holds nothing that needs encoding, which builtPath relies on.
const QUrl base(u"https://api.pelfin.example/v2/"_s);

QString builtPath(const EndpointPath &path)
{
    const auto url = Endpoint {.method = "GET", .path = path}.buildRequest(base).url();
    // Cuts the base off by its length, which works because its plain and encoded forms are equally
    // long. The encoded URL is pure ASCII, so fromLatin1 loses nothing.
    return QString::fromLatin1(url.toEncoded()).mid(base.toString().size());
}

TEST(EndpointPath, EachInsertedValueIsExactlyOneEncodedSegment)
{
    struct Case
    {
        QString value;
        QString encoded;
    };
    // A percent sign is encoded itself, so %2E%2E becomes %252E%252E and cannot turn back into two
    // dots. Letters outside ASCII are encoded as their UTF-8 bytes, so ñ gives %C3%B1. Three dots
    // pass unchanged, because only one or two dots have a meaning as a path segment.
    const Case cases[] {
            {u"b1"_s, u"b1"_s},
            {u"a b"_s, u"a%20b"_s},
            {u"a/b"_s, u"a%2Fb"_s},
            {u"../x"_s, u"..%2Fx"_s},
            {u"..."_s, u"..."_s},
            {u"?q=1#f"_s, u"%3Fq%3D1%23f"_s},
            {u"%2E%2E"_s, u"%252E%252E"_s},
            {u"a+b"_s, u"a%2Bb"_s},
            {u"ñ"_s, u"%C3%B1"_s},
    };
    for (const auto &[value, encoded] : cases) {
        SCOPED_TRACE(value.toStdString());
        const EndpointPath path(u"shared-budgets/{id}/leave/"_s, {value});
        EXPECT_EQ(builtPath(path), u"shared-budgets/"_s + encoded + u"/leave/"_s);
        EXPECT_EQ(path.pathTemplate(), u"shared-budgets/{id}/leave/"_s);
    }
}

// Encoding cannot help these values: resolving a URL removes dot segments, so transactions/../
// would become the parent path, and an empty value would leave two slashes in a row.
TEST(EndpointPath, EmptyAndDotValuesAreRefusedBeforeAnythingIsBuilt)
{
    for (const auto &value : {u""_s, u"."_s, u".."_s}) {
        SCOPED_TRACE(value.toStdString());
        // Constructed outside the try, so the refusal is expected when the request is built and
        // not here.
        const EndpointPath path(u"tags/{tagID}/transactions/{transactionID}/"_s, {u"t1"_s, value});
        try {
            builtPath(path);
            ADD_FAILURE() << "the path was built";
        } catch (const InvalidPathSegment &error) {
            // The message names the placeholder and leaves out the value.
            EXPECT_STREQ(error.what(), "the path value {transactionID} is empty or a dot segment");
        }
    }
}

TEST(EndpointPath, SeveralValuesFillTheirPlaceholdersInOrder)
{
    const EndpointPath path(u"user/friend-groups/{id}/members/{membershipId}/"_s,
                            {u"g 1"_s, u"m/2"_s});
    EXPECT_EQ(builtPath(path), u"user/friend-groups/g%201/members/m%2F2/"_s);
    EXPECT_EQ(path.encodedForDisplay(), u"user/friend-groups/g%201/members/m%2F2/"_s);
}

TEST(Endpoint, QueryNamesAndValuesArriveAsExactlyTheTextGiven)
{
    // The characters that separate query items, & and =, must be encoded inside a value, and so
    // must +, which many servers read as a space. A space itself becomes %20.
    const Endpoint endpoint {.method = "GET",
                             .path = u"bank/transactions/"_s,
                             .query = {{u"search"_s, u"A+B & C=D?"_s},
                                       {u"limit"_s, QueryValue::integer(50)},
                                       {u"flag"_s, QueryValue::flag(false)},
                                       {u"name"_s, u"café/50%"_s}}};
    const auto url = endpoint.buildRequest(base).url();
    EXPECT_EQ(url.query(QUrl::FullyEncoded),
              u"search=A%2BB%20%26%20C%3DD%3F&limit=50&flag=false&name=caf%C3%A9%2F50%25"_s);
    EXPECT_EQ(url.toEncoded(),
              "https://api.pelfin.example/v2/bank/transactions/"
              "?search=A%2BB%20%26%20C%3DD%3F&limit=50&flag=false&name=caf%C3%A9%2F50%25");
}

TEST(Endpoint, BaseURLWithoutTrailingSlashOrWithAQueryStillGivesThePath)
{
    const Endpoint endpoint {.method = "GET", .path = u"version/"_s};
    // Plain URL resolution against a base without a final slash would replace v2 instead of adding
    // to it. A query on the base must not reach the request.
    for (const auto *given :
         {"https://api.pelfin.example/v2", "https://api.pelfin.example/v2/?x=1"}) {
        SCOPED_TRACE(given);
        EXPECT_EQ(endpoint.buildRequest(QUrl(QString::fromLatin1(given))).url().toEncoded(),
                  "https://api.pelfin.example/v2/version/");
    }
}

// No body and an empty JsonBody are different requests: the first has no body at all, the second
// sends {}. The content type is set even without a body.
TEST(Endpoint, BodyAbsentDiffersFromAnEmptyObject)
{
    const Endpoint none {.method = "POST", .path = u"auth/logout/"_s};
    const Endpoint empty {
            .method = "POST", .path = u"auth/passkeys/register/code/"_s, .body = JsonBody()};
    EXPECT_FALSE(none.buildRequest(base).body());
    EXPECT_EQ(empty.buildRequest(base).body(), QByteArrayLiteral("{}"));
    EXPECT_EQ(none.buildRequest(base).header("Content-Type"),
              QByteArrayLiteral("application/json"));
}

} // namespace

namespace {

// A minimal router with one route. Its inherited constructors are private, so leave is the way to
// make one from outside.
class ItemRouter : public EndpointRouter<RouterSession::authenticated>
{
public:
    static ItemRouter leave(const QString &id)
    {
        return ItemRouter({.method = "POST", .path = {u"items/{id}/leave/"_s, {id}}});
    }

private:
    using EndpointRouter::EndpointRouter;
};

class EndpointOverTheWire : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Started before baseUrl is read for the client.
        m_fake.start();
        m_client = std::make_unique<APIClient>(APIClient::Dependencies {
                std::make_shared<MemorySessionTokens>(u"access"_s, u"refresh"_s),
                []() -> QCoro::Task<> { co_return; },
                QUrl(QString::fromStdString(m_fake.baseUrl()))});
    }

    // Declared before the client, so it is destroyed after it and outlives the client's use of it.
    FakeService m_fake {TestSupport::ordinaryServiceTime()};
    std::unique_ptr<APIClient> m_client;
};

TEST_F(EndpointOverTheWire, AnInsertedValueArrivesAsOneSegment)
{
    // The second id would climb out of items to another route if its slashes were sent as they
    // are.
    const std::pair<const char *, const char *> cases[] {
            {"a/b c", "/items/a%2Fb%20c/leave/"},
            {"../../auth/user", "/items/..%2F..%2Fauth%2Fuser/leave/"},
            {"x?y#z", "/items/x%3Fy%23z/leave/"},
    };
    for (const auto &[id, target] : cases) {
        SCOPED_TRACE(id);
        const auto before = m_fake.requests().size();
        // The fake has no such route: the status does not matter, only what arrived.
        runTask(m_client->requestStatus(ItemRouter::leave(QString::fromUtf8(id)), false, {}));
        // One snapshot serves both checks. The size is asserted first because back needs an
        // element.
        const auto requests = m_fake.requests();
        ASSERT_EQ(requests.size(), before + 1);
        EXPECT_EQ(requests.back().target, target);
    }
}

TEST_F(EndpointOverTheWire, ARefusedValueFailsWithoutSendingAnything)
{
    for (const auto &id : {u""_s, u".."_s}) {
        SCOPED_TRACE(id.toStdString());
        try {
            runTask(m_client->send(ItemRouter::leave(id), {}));
            ADD_FAILURE() << "the request was sent";
        } catch (const APIError &error) {
            // The refused path value reaches the caller of send as an APIError of kind noResponse,
            // the same kind as when no answer came.
            EXPECT_EQ(error.kind(), APIError::Kind::noResponse);
        }
    }
    // Checked after both ids, so neither of them may have reached the service.
    EXPECT_TRUE(m_fake.requests().empty());
}

} // namespace
