/*
 * Holds the one test body that every catalogue row runs through, with the helpers that name and
 * print rows. A row's request is first compared with the expected URL, body, headers, timeout and
 * session. The row's expected values, not the built request, are then put to a fake service, so
 * the table is checked from both sides.
 */
#include "Networking/RouteCatalogue.h"

#include "FakeService.h"
#include "TestSupport/OrdinaryTime.h"

#include <chrono>

using namespace std::chrono_literals;
using namespace Qt::StringLiterals;

namespace RouteCatalogue {

QUrl baseURL()
{
    // The trailing slash is needed because the test joins this and a row's path as plain text.
    return QUrl(u"https://api.pelfin.example/v2/"_s);
}

std::string rowName(const ::testing::TestParamInfo<Row> &info)
{
    std::string name;
    bool capitalise = false;
    for (const char character : info.param.name) {
        // The cast matters because std::isalnum is undefined for negative char values. Other
        // characters are dropped and the next kept one is capitalised, so "preferences of one
        // type" becomes "preferencesOfOneType".
        if (std::isalnum(static_cast<unsigned char>(character))) {
            name += capitalise ? char(std::toupper(static_cast<unsigned char>(character)))
                               : character;
            capitalise = false;
        } else {
            capitalise = true;
        }
    }
    return name;
}

// GoogleTest finds this through Row's namespace, so it must stay beside Row to be used in failure
// messages.
void PrintTo(const Row &row, std::ostream *out)
{
    *out << row.name;
}

} // namespace RouteCatalogue

namespace {

using RouteCatalogue::Headers;

std::optional<QByteArray> expectedContentType(Headers headers)
{
    if (headers == Headers::acceptOnly)
        return std::nullopt;
    return QByteArrayLiteral("application/json");
}

QByteArray expectedAccept(Headers headers)
{
    return headers == Headers::csv ? QByteArrayLiteral("text/csv")
                                   : QByteArrayLiteral("application/json");
}

} // namespace

TEST_P(RouteCatalogueTest, BuildsTheRequestTheServiceExpects)
{
    const auto &row = GetParam();
    const auto &request = row.built.request;

    EXPECT_EQ(request.method().toStdString(), row.method);
    const auto url = request.url();
    const auto base = RouteCatalogue::baseURL().toEncoded().toStdString();
    auto expectedURL = base + row.path;
    if (row.query)
        expectedURL += '?' + *row.query;
    EXPECT_EQ(url.toEncoded().toStdString(), expectedURL);
    EXPECT_EQ(url.hasQuery(), row.query.has_value());

    // Stops the test on a mismatch, since the parse below dereferences the request's body.
    ASSERT_EQ(request.body().has_value(), row.body.has_value())
            << (request.body() ? request.body()->toStdString() : "no body");
    if (row.body) {
        EXPECT_EQ(nlohmann::json::parse(request.body()->toStdString()), *row.body);
    }

    // The comparison is between optionals, so for acceptOnly the header has to be absent, not
    // merely empty.
    EXPECT_EQ(request.header("Content-Type"), expectedContentType(row.headers));
    EXPECT_EQ(request.header("Accept"), expectedAccept(row.headers));
    EXPECT_FALSE(request.header("Authorization")) << "the session adds it, never the router";
    EXPECT_EQ(request.timeout(), std::chrono::milliseconds(60s));
    EXPECT_EQ(row.built.session, row.session);

    // The service is asked with the plain path: p%201%3Fx goes in as "p 1?x". The query is not
    // passed on.
    const auto decodedPath = QUrl::fromPercentEncoding(QByteArray::fromStdString(row.path));
    // A service of the row's own, asked without listening: the demo keeps what a request changes
    // (a consent withdrawn, a tag made), which must not reach the next row.
    const FakeService service {TestSupport::ordinaryServiceTime()};
    const auto answer = service.routeAnswer(row.method, decodedPath.toStdString(),
                                            row.body ? row.body->dump() : "");
    // Ends the test here when no route matches, because the next check reads through the answer.
    ASSERT_TRUE(answer) << "the fake service has no route for " << row.method << ' ' << row.path;
    // The request as built is accepted; the demo user's routes may not hold the row's made-up id,
    // nor the coins for what the row buys.
    EXPECT_TRUE((answer->status >= 200 && answer->status < 300) || answer->status == 404
                || answer->status == 402)
            << "status " << answer->status << ": " << answer->body;
}
