/*
 * Checks that a response whose body did not decode becomes one captured report, and that any other
 * outcome tried here leaves none. decodedResponse runs the Decoder over a body and stores its
 * failure in an HTTPResponse; a test hands that to reportDecodeFailure and then reads what the
 * recording reporter captured. The small types below exist to be decoded, and their names appear
 * in the expected labels. Captures add up within a test, so a test that reports several times has
 * to count from where it stood.
 */
#include "Networking/DecodeFailureReport.h"
#include "TestSupport/QtPrinters.h"

#include "Networking/HTTPResponse.h"
#include "Platform/Decoder.h"
#include "TestSupport/RecordingErrorReporter.h"

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QNetworkReply>
#include <QString>
#include <QUrl>

#include <gtest/gtest.h>

#include <optional>
#include <ostream>

using namespace Qt::StringLiterals;
using TestSupport::RecordingErrorReporter;

// A named namespace: this file's own Transaction must not meet the model's in a batch.
namespace decodeFailureReportTests {

// The name of this type is part of the expected label PaginatedResponse<Transaction>, so renaming
// it breaks those expectations.
struct Transaction
{
    QString amount;

    static Transaction decode(const Decoder &decoder)
    {
        return {decoder.decode<QString>("amount")};
    }
};

// Only results is read, so a body such as {"count": 0} fails with a missing key at the root.
// Decoding through a list also puts an index into the field path of a failure inside an element.
template<typename T> struct PaginatedResponse
{
    QList<T> results;

    static PaginatedResponse decode(const Decoder &decoder)
    {
        return {decoder.decode<QList<T>>("results")};
    }
};

struct Mission
{
    QString id;

    static Mission decode(const Decoder &decoder) { return {decoder.decode<QString>("id")}; }
};

// Reports are expected to carry this template with its placeholder, not the path that was sent.
const QString invitePathTemplate = u"user/friend-groups/invites/{code}/"_s;

// The response of a request for a T whose answer had this status and body, as the decoding reader
// leaves it.
template<typename T> HTTPResponse decodedResponse(int status, const QByteArray &body)
{
    HTTPResponse response;
    // The URL has K7QX2M where the template has {code}, which gives the tests a text to search for
    // in the report.
    response.request = HTTPRequest(
            "GET", QUrl(u"https://api.pelfin.example/v1/user/friend-groups/invites/K7QX2M/"_s));
    response.status = status;
    response.body = body;
    try {
        // The decoded value is dropped, since only a failure matters. Parsing is inside the try as
        // well, so a body that is not JSON ends up as a decoding failure like a missing key does.
        // An exception of another type escapes and fails the test.
        Decoder::parse(body).value<T>();
    } catch (const DecodingError &error) {
        response.error = HTTPError::decodingFailed(error);
    }
    return response;
}

// The facts of the one capture, as the report's contexts carry them.
QMap<QString, QString> facts(const RecordingErrorReporter::Capture &capture)
{
    QMap<QString, QString> facts;
    for (auto context = capture.scope.contexts.cbegin(); context != capture.scope.contexts.cend();
         ++context) {
        // Each context must hold the single key value; anything beside it would otherwise be lost
        // unnoticed in the flattened map. EXPECT is used because an ASSERT needs a function that
        // returns void.
        EXPECT_EQ(context.value().keys(), QList<QString> {u"value"_s})
                << context.key().toStdString();
        facts.insert(context.key(), context.value().value(u"value"_s).toString());
    }
    return facts;
}

class DecodeFailureReportTest : public ::testing::Test
{
protected:
    // The list grows with each report, so a reference to one of its elements should not be kept
    // across a further report.
    const QList<RecordingErrorReporter::Capture> &captures() const
    {
        return m_recording.reporter().captures;
    }
    const QList<ReportBreadcrumb> &breadcrumbs() const
    {
        return m_recording.reporter().breadcrumbs;
    }

private:
    // googletest makes a new fixture for each test, so the recording lasts for one test and the
    // tests count on starting with no captures.
    RecordingErrorReporter::Installation m_recording;
};

TEST_F(DecodeFailureReportTest, aBodyThatDoesNotDecodeIsReportedWithWhereAndWhy)
{
    reportDecodeFailure<PaginatedResponse<Transaction>>(
            invitePathTemplate,
            decodedResponse<PaginatedResponse<Transaction>>(200, R"({"count": 0})"));

    // ASSERT, not EXPECT, because constFirst on an empty list is undefined.
    ASSERT_EQ(captures().size(), 1);
    const auto &capture = captures().constFirst();
    EXPECT_EQ(capture.message,
              u"Decode failed: PaginatedResponse<Transaction> \u2014 missing key 'results'"_s);
    // The whole map is compared, so an additional context fails the test as much as a missing one.
    // The field is the object that lacks the key, here the root, and the key itself is named in
    // the kind.
    const QMap<QString, QString> expected {
            {u"type"_s, u"PaginatedResponse<Transaction>"_s},
            {u"path"_s, invitePathTemplate},
            {u"status"_s, u"200"_s},
            {u"field"_s, u"<root>"_s},
            {u"kind"_s, u"missing key 'results'"_s},
    };
    EXPECT_EQ(facts(capture), expected);
    // The report leaves the level unset and adds neither tags nor breadcrumbs.
    EXPECT_EQ(capture.scope.level, std::nullopt);
    EXPECT_TRUE(capture.scope.tags.isEmpty());
    EXPECT_TRUE(breadcrumbs().isEmpty());
}

TEST_F(DecodeFailureReportTest, namesTheFieldAndTheReasonForEveryKindOfDecodingFailure)
{
    // Field paths count elements from zero: the fourth amount is the number 4, which gives
    // results.[3].amount. For a missing key the path ends at the element that lacks it, so the
    // second mission gives [1] and not [1].id. A body that cannot be parsed has no position and is
    // reported at the root.
    const struct
    {
        const char *name;
        QString type;
        HTTPResponse response;
        QString field;
        QString kind;
    } cases[] = {
            {"a value of the wrong type deep in a list", u"PaginatedResponse<Transaction>"_s,
             decodedResponse<PaginatedResponse<Transaction>>(
                     200, R"({"results": [{"amount": "1"}, {"amount": "2"}, {"amount": "3"},
                                          {"amount": 4}]})"),
             u"results.[3].amount"_s, u"type mismatch, expected String"_s},
            {"null under a required key", u"PaginatedResponse<Transaction>"_s,
             decodedResponse<PaginatedResponse<Transaction>>(200,
                                                             R"({"results": [{"amount": null}]})"),
             u"results.[0].amount"_s, u"null where String expected"_s},
            {"a body that is not JSON", u"PaginatedResponse<Transaction>"_s,
             decodedResponse<PaginatedResponse<Transaction>>(200, "<html>Maintenance</html>"),
             u"<root>"_s, u"corrupted data"_s},
            {"an element that lacks a key", u"Array<Mission>"_s,
             decodedResponse<QList<Mission>>(200, R"([{"id": "m1"}, {"title": "Save"}])"), u"[1]"_s,
             u"missing key 'id'"_s},
            {"an optional answer of the wrong shape", u"Optional<Mission>"_s,
             decodedResponse<std::optional<Mission>>(200, R"(["m1"])"), u"<root>"_s,
             u"type mismatch, expected Dictionary<String, Any>"_s},
            {"a flag that is not a boolean", u"Dictionary<String, Bool>"_s,
             decodedResponse<QMap<QString, bool>>(200, R"({"assistant": "on"})"), u"assistant"_s,
             u"type mismatch, expected Bool"_s},
    };
    for (const auto &[name, type, response, field, kind] : cases) {
        SCOPED_TRACE(name);
        // The rows share one recording, so each checks that exactly one capture was added and then
        // reads the last.
        const qsizetype before = captures().size();
        // Takes the label as text, because a type held in a table row cannot be a template
        // argument.
        reportDecodeFailure(type, invitePathTemplate, response);
        ASSERT_EQ(captures().size(), before + 1);
        const auto &capture = captures().constLast();
        EXPECT_EQ(capture.message, u"Decode failed: "_s + type + u" \u2014 "_s + kind);
        EXPECT_EQ(facts(capture).value(u"field"_s), field);
        EXPECT_EQ(facts(capture).value(u"kind"_s), kind);
    }
}

// Ties the labels written by hand in the table above to what typeName gives. Qt containers appear
// under other names: QList as Array, QMap as Dictionary, QString as String.
TEST_F(DecodeFailureReportTest, theTypeLabelOfEachAnswerIsItsDecodingName)
{
    EXPECT_EQ(Decoder::typeName<PaginatedResponse<Transaction>>(),
              u"PaginatedResponse<Transaction>"_s);
    EXPECT_EQ(Decoder::typeName<QList<Mission>>(), u"Array<Mission>"_s);
    EXPECT_EQ(Decoder::typeName<std::optional<Mission>>(), u"Optional<Mission>"_s);
    // Parenthesized because the comma in the template arguments would split the macro's arguments.
    EXPECT_EQ((Decoder::typeName<QMap<QString, bool>>()), u"Dictionary<String, Bool>"_s);
    EXPECT_EQ(Decoder::typeName<Mission>(), u"Mission"_s);
}

TEST_F(DecodeFailureReportTest, anythingButADecodingFailureGoesUnreported)
{
    // Starts from a response that decoded and replaces only its status and error, so the kind of
    // error alone decides whether a report is made.
    const auto failed = [](std::optional<int> status, const HTTPError &error) {
        HTTPResponse response = decodedResponse<Mission>(200, R"({"id": "m1"})");
        response.status = status;
        response.error = error;
        return response;
    };
    const struct
    {
        const char *name;
        HTTPResponse response;
    } cases[] = {
            {"an answer that decodes", decodedResponse<Mission>(200, R"({"id": "m1"})")},
            {"a null optional answer", decodedResponse<std::optional<Mission>>(200, "null")},
            {"a connection failure",
             failed(std::nullopt,
                    HTTPError::noAnswer(QNetworkReply::ConnectionRefusedError, u"refused"_s))},
            {"a refused status", failed(500, HTTPError::unacceptableStatus(500))},
            {"a refused content type",
             failed(200, HTTPError::unacceptableContentType("text/html"))},
            {"an empty body", failed(200, HTTPError::emptyBody())},
            {"a failed retry", failed(401, HTTPError::failedRetry(nullptr))},
    };
    for (const auto &[name, response] : cases) {
        SCOPED_TRACE(name);
        reportDecodeFailure<Mission>(u"user/missions/current/"_s, response);
    }
    // Checked once after the loop, so a failure here does not tell which row made the report.
    EXPECT_TRUE(captures().isEmpty());
}

TEST_F(DecodeFailureReportTest, theSentPathWithItsInsertedCodeNeverReachesTheReport)
{
    // An empty object lacks id, so decoding fails and there is a report to search.
    reportDecodeFailure<Mission>(invitePathTemplate, decodedResponse<Mission>(200, "{}"));

    ASSERT_EQ(captures().size(), 1);
    const auto &capture = captures().constFirst();
    EXPECT_EQ(facts(capture).value(u"path"_s), invitePathTemplate);
    EXPECT_FALSE(capture.message.contains(u"K7QX2M"_s));
    // Looping over a QMap visits its values, so this covers every fact, the path among them. The
    // temporary map lives until the loop ends.
    for (const QString &fact : facts(capture))
        EXPECT_FALSE(fact.contains(u"K7QX2M"_s)) << fact.toStdString();
}

TEST_F(DecodeFailureReportTest, aResponseWithoutRequestOrAnswerSaysSo)
{
    // The decoding failure stays in place while the request and status are taken away, so a report
    // is still due. With no request the path reads unknown, even though a template was passed in.
    HTTPResponse response = decodedResponse<Mission>(200, "{}");
    response.request = HTTPRequest();
    response.status.reset();

    reportDecodeFailure<Mission>(invitePathTemplate, response);

    ASSERT_EQ(captures().size(), 1);
    EXPECT_EQ(facts(captures().constFirst()).value(u"path"_s), u"unknown"_s);
    EXPECT_EQ(facts(captures().constFirst()).value(u"status"_s), u"none"_s);
}

// The same response reported twice gives two captures: nothing is merged by type or message.
TEST_F(DecodeFailureReportTest, everyFailedRequestIsReportedEvenForATypeReportedBefore)
{
    const HTTPResponse response = decodedResponse<Mission>(200, "{}");
    reportDecodeFailure<Mission>(invitePathTemplate, response);
    reportDecodeFailure<Mission>(invitePathTemplate, response);
    EXPECT_EQ(captures().size(), 2);
}

} // namespace decodeFailureReportTests
