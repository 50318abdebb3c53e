/*
 * Checks how an APIError is built from a failed answer's status and body, and how it is then
 * worded. The parsing tests start from raw JSON and go through fromStatus, or through
 * ErrorBody::parse and fieldErrors. The description tests run on LanguageTest and compare
 * errorDescription in English and Spanish, separating the app's own sentences, which are
 * translated, from the service's texts, which are passed on unchanged. The last test covers
 * what(), which leaves the service's text out.
 */
#include "Networking/APIError.h"
#include "TestSupport/QtPrinters.h"

#include "APIErrorText.h"
#include "Networking/ErrorBody.h"
#include "Shared/LanguageTest.h"

#include <QByteArray>
#include <QMap>
#include <QString>

#include <gtest/gtest.h>

#include <optional>
#include <ostream>

using namespace Qt::StringLiterals;

namespace {

// The order of choice is text in detail, then text in error, then, under 400, the field messages,
// and last the bare status. For {"detail": 5, "error": "Invalid."} the 5 is passed over because it
// is not text, which gives serverError(400, "Invalid.").
TEST(APIErrorTest, aFailedAnswerGivesTheServicesTextElseFieldMessagesOnlyFor400)
{
    // An empty detail still counts as text, so it gives serverError(422, "") and not
    // serverError(422). The same field lists that work under 400 are ignored under 409. The \xe9
    // case needs an ordinary literal, since a raw string would not turn the escape into a byte;
    // that byte followed by a quote is not valid UTF-8, so the detail is not used.
    const struct
    {
        const char *name;
        int status;
        // nullopt means there was no body at all, as distinct from an empty one; both end as the
        // bare status.
        std::optional<QByteArray> body;
        std::string error;
    } cases[] = {
            {"detail", 422, R"({"detail": "Amount is too large."})",
             R"(serverError(422, "Amount is too large."))"},
            {"detail before error", 422,
             R"({"error": "Invalid.", "detail": "Amount is too large."})",
             R"(serverError(422, "Amount is too large."))"},
            {"an empty detail", 422, R"({"detail": ""})", R"(serverError(422, ""))"},
            {"field lists", 400, R"({"amount": ["Too big.", "Must be whole."], "note": []})",
             R"(invalidFields{amount: "Too big."})"},
            {"field lists beside an error", 400, R"({"amount": ["Too big."], "error": "Invalid."})",
             R"(serverError(400, "Invalid."))"},
            {"field lists under 409", 409, R"({"amount": ["Too big."]})", "serverError(409)"},
            {"a detail that is not text", 400, R"({"detail": 5, "error": "Invalid."})",
             R"(serverError(400, "Invalid."))"},
            {"neither key holding text", 400, R"({"detail": {"text": "x"}, "error": null})",
             "serverError(400)"},
            {"no field with a list of texts", 400,
             R"({"a": "text", "b": 1, "c": {"d": ["x"]}, "e": [], "f": ["x", 2]})",
             "serverError(400)"},
            {"an empty object", 400, "{}", "serverError(400)"},
            {"a JSON array", 400, R"(["Too big."])", "serverError(400)"},
            {"HTML", 500, "<html><body>Bad Gateway</body></html>", "serverError(500)"},
            {"text that is not UTF-8", 422, "{\"detail\": \"caf\xe9\"}", "serverError(422)"},
            {"an empty body", 503, QByteArray(), "serverError(503)"},
            {"no body", 503, std::nullopt, "serverError(503)"},
    };
    for (const auto &[name, status, body, error] : cases) {
        SCOPED_TRACE(name);
        EXPECT_EQ(apiErrorText(APIError::fromStatus(status, body)), error);
    }
}

// One element that is not text rules out the whole list: "mixed" starts with "x" but also holds 2,
// so it gives nothing. For "amount" the first text is kept and "Must be whole." is dropped.
TEST(APIErrorTest, fieldErrorsTakeTheFirstTextOfEveryNonEmptyListOfTexts)
{
    const auto object = ErrorBody::parse(R"({"amount": ["Too big.", "Must be whole."],
        "name": "Required.", "count": 3, "nested": {"a": ["x"]}, "empty": [],
        "mixed": ["x", 2], "nulls": [null], "note": ["Too long."]})");
    // Stops the test if parsing failed, because the object is dereferenced below.
    ASSERT_TRUE(object);
    const QMap<QString, QString> expected {{u"amount"_s, u"Too big."_s},
                                           {u"note"_s, u"Too long."_s}};
    EXPECT_EQ(APIError::fieldErrors(*object), expected);
}

class APIErrorDescriptionTest : public LanguageTest
{
protected:
    // Fixes everything except the text, so a difference in description can come only from the text
    // being present or missing.
    static AppVersionVerdict verdict(const std::optional<QString> &error)
    {
        return {AppUpdateStatus::required, std::nullopt, std::nullopt, std::nullopt, error};
    }
};

// A missing text and an empty one are different: serverError(500) without text gets the general
// sentence, while serverError(422, "") keeps its empty description.
TEST_F(APIErrorDescriptionTest, fixedSentencesForTheEmptyCasesAndTheServicesOwnTextOtherwise)
{
    // The 400 body lists note before amount, yet the description reads "Too big. Too long.":
    // fieldErrors returns a QMap, which is ordered by key, and the messages are joined with a
    // space.
    const struct
    {
        APIError error;
        QString description;
    } cases[] = {
            {APIError::serverError(500, std::nullopt),
             u"Something went wrong. Please try again."_s},
            {APIError::serverError(422, u"Amount is too large."_s), u"Amount is too large."_s},
            {APIError::serverError(422, u""_s), u""_s},
            {APIError::fromStatus(400, R"({"note": ["Too long."], "amount": ["Too big."]})"),
             u"Too big. Too long."_s},
            {APIError::invalidFields({}), u""_s},
            {APIError::decodingFailed(nullptr), u"Failed to process the server response."_s},
            {APIError::custom(u"That code has expired."_s), u"That code has expired."_s},
            {APIError::updateRequired(verdict(u"Update to 2.6 to keep syncing."_s)),
             u"Update to 2.6 to keep syncing."_s},
            {APIError::updateRequired(verdict(std::nullopt)),
             u"This version of Orvanta is no longer supported. Update it to keep going."_s},
            {APIError::unauthorized(), u"Your session has expired. Please log in again."_s},
            {APIError::notFound(), u"The requested resource was not found."_s},
            {APIError::noResponse(), u"No response from server. Check your connection."_s},
    };
    for (const auto &[error, description] : cases) {
        SCOPED_TRACE(apiErrorText(error));
        EXPECT_EQ(error.errorDescription(), description);
    }
}

TEST_F(APIErrorDescriptionTest, fixedSentencesFollowTheLanguageChosenAtTheMomentOfTheCall)
{
    // Built before the language changes, yet expected in Spanish below. The sentence therefore has
    // to be looked up when errorDescription is called, not stored when the error is made.
    const APIError noResponse = APIError::noResponse();
    storeChoice(u"es"_s);
    // The last two rows use English sentences that do have a translation when they are the app's
    // own. They must stay English here, because they arrive as the service's text.
    const struct
    {
        APIError error;
        QString description;
    } cases[] = {
            {APIError::serverError(500, std::nullopt), u"Algo salió mal. Vuelve a intentarlo."_s},
            {APIError::decodingFailed(nullptr),
             u"No se pudo procesar la respuesta del servidor."_s},
            {APIError::unauthorized(), u"Tu sesión expiró. Vuelve a iniciar sesión."_s},
            {APIError::notFound(), u"No se encontró el recurso solicitado."_s},
            {noResponse, u"El servidor no responde. Revisa tu conexión."_s},
            {APIError::updateRequired(verdict(std::nullopt)),
             u"Esta versión de Orvanta ya no es compatible. Actualízala para seguir usándola."_s},
            // The service's texts are shown as they come, never looked up.
            {APIError::serverError(500, u"Something went wrong. Please try again."_s),
             u"Something went wrong. Please try again."_s},
            {APIError::custom(u"The requested resource was not found."_s),
             u"The requested resource was not found."_s},
    };
    for (const auto &[error, description] : cases) {
        SCOPED_TRACE(apiErrorText(error));
        EXPECT_EQ(error.errorDescription(), description);
    }

    // Switching back checks that the Spanish wording was not kept in the object by the earlier
    // call.
    storeChoice(u"en"_s);
    EXPECT_EQ(noResponse.errorDescription(), u"No response from server. Check your connection."_s);
}

// The service's text can hold private details, such as the card digits and the code used here, so
// what() gives the case name and, for serverError, the status.
TEST(APIErrorTest, whatNamesTheCaseButNeverTheServicesText)
{
    // what() returns a C string, so EXPECT_STREQ is needed to compare characters and not pointers.
    // The temporary error lives until the comparison is done.
    EXPECT_STREQ(APIError::serverError(422, u"Card 4242 was declined"_s).what(),
                 "APIError.serverError(422)");
    EXPECT_STREQ(APIError::custom(u"Code 481516 has expired"_s).what(), "APIError.custom");
    EXPECT_STREQ(APIError::noResponse().what(), "APIError.noResponse");
}

} // namespace
