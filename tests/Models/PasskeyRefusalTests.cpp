/*
 * Follows a refused passkey request from its HTTP body to the sentence the user sees. fromStatus
 * keeps the status and picks a code and a sentence out of the body, without failing on a body it
 * cannot use. message() then prefers the app's own sentence for a known code, next the service's
 * sentence, and last a generic one. messageFor does this for any exception, and what() gives a log
 * text that leaves the service's sentence out.
 */
#include "Models/PasskeyRefusal.h"

#include "Networking/APIError.h"
#include "Platform/DecodingError.h"
#include "Shared/LanguageTest.h"
#include "TestSupport/QtPrinters.h"

#include <QSet>

#include <gtest/gtest.h>

#include <stdexcept>

using namespace Qt::StringLiterals;

namespace {

TEST(PasskeyRefusal, KeepsTheStatusAndReadsCodeAndSentenceOnlyFromAJsonObjectsTexts)
{
    // An empty optional is expected wherever the body offers no usable text: a wrong type or null
    // is treated like a missing member. Two rows hold a known code outside an object, as plain
    // text and as a JSON string, and one holds it inside an array; none of them may be picked up.
    const struct
    {
        const char *name;
        QByteArray body;
        std::optional<QString> code;
        std::optional<QString> sentence;
    } cases[] = {
            {"both", R"({"code": "passkey_code_expired", "error": "The code expired."})",
             u"passkey_code_expired"_s, u"The code expired."_s},
            {"only a code", R"({"code": "too_many_passkeys"})", u"too_many_passkeys"_s,
             std::nullopt},
            {"only a sentence, and a detail that is not read",
             R"({"error": "Try later.", "detail": "Throttled."})", std::nullopt, u"Try later."_s},
            {"members of another type", R"({"code": 17, "error": {"text": "x"}})", std::nullopt,
             std::nullopt},
            {"null members", R"({"code": null, "error": null})", std::nullopt, std::nullopt},
            {"an empty body", {}, std::nullopt, std::nullopt},
            {"HTML", "<html><body>Bad Gateway</body></html>", std::nullopt, std::nullopt},
            {"plain text", "passkey_code_expired", std::nullopt, std::nullopt},
            {"a JSON array", R"([{"code": "too_many_passkeys"}])", std::nullopt, std::nullopt},
            {"a JSON text", R"("passkey_code_expired")", std::nullopt, std::nullopt},
    };
    for (const auto &[name, body, code, sentence] : cases) {
        SCOPED_TRACE(name);
        // One status serves every row, so it must come through unchanged even when the body is
        // empty or is HTML.
        EXPECT_EQ(PasskeyRefusal::fromStatus(418, body), PasskeyRefusal(418, code, sentence));
    }
}

TEST(PasskeyErrorCode, MatchesTheWholeTextExactlyAndGivesItBack)
{
    QSet<QString> messages;
    // Walks the enum by number, which relies on its values being consecutive and on these two
    // being the first and the last. A code added after passkeyCodeNotNeeded would be skipped until
    // this bound moves.
    for (int index = PasskeyErrorCode::passkeysUnavailable;
         index <= PasskeyErrorCode::passkeyCodeNotNeeded; ++index) {
        const PasskeyErrorCode code(static_cast<PasskeyErrorCode::Value>(index));
        SCOPED_TRACE(code.rawValue().toStdString());
        EXPECT_EQ(PasskeyErrorCode::fromRawValue(code.rawValue()), code);
        // The set drops duplicates, so two codes that share a sentence would leave it smaller than
        // the number of codes.
        messages.insert(code.message());
    }
    // The count is fixed by hand and has to change whenever a code is added or removed.
    EXPECT_EQ(messages.size(), 14) << "every code has a sentence of its own";

    // Close misses of a known code: other case, a space after or before it, and just its
    // beginning. Matching must not trim, fold case or accept a prefix.
    for (const QString &text : {u"PASSKEYS_UNAVAILABLE"_s, u"passkeys_unavailable "_s,
                                u" passkeys_unavailable"_s, u"passkeys"_s, u""_s}) {
        SCOPED_TRACE(text.toStdString());
        EXPECT_EQ(PasskeyErrorCode::fromRawValue(text), std::nullopt);
    }
    EXPECT_EQ(PasskeyErrorCode::fromRawValue(u"passkey_code_expired"),
              PasskeyErrorCode::passkeyCodeExpired);
}

// A fixture with its own name, since GoogleTest does not let the PasskeyRefusal suite mix TEST
// with TEST_F.
class PasskeyRefusalMessageTest : public LanguageTest
{
};

struct MessageCase
{
    const char *name;
    QByteArray body;
    QString english;
    QString spanish;
};

TEST_F(PasskeyRefusalMessageTest, AKnownCodeBeatsTheServicesSentenceWhichBeatsTheGenericOne)
{
    // Where the service's sentence wins, both columns hold the same text, because it is shown as
    // sent. That holds even when it equals the app's generic English sentence: it must not be
    // translated in Spanish. "passkey_quota" is unknown, so it yields to the sentence beside it
    // and, when alone, to the generic one. The capitals row shows that a code in the wrong case
    // counts as unknown.
    const MessageCase cases[] = {
            {"a known code beside a sentence",
             R"({"code": "passkey_code_expired", "error": "Your code is stale."})",
             u"That code has expired. Send a new code and try again."_s,
             u"Ese código caducó. Envía uno nuevo y vuelve a intentarlo."_s},
            {"a known code alone", R"({"code": "passkey_sign_in_failed"})",
             u"We could not sign you in with that passkey."_s,
             u"No pudimos iniciar tu sesión con esa llave de acceso."_s},
            {"an unknown code beside a sentence",
             R"({"code": "passkey_quota", "error": "Your plan allows two passkeys."})",
             u"Your plan allows two passkeys."_s, u"Your plan allows two passkeys."_s},
            {"a known code in capitals",
             R"({"code": "PASSKEYS_UNAVAILABLE", "error": "Down for maintenance."})",
             u"Down for maintenance."_s, u"Down for maintenance."_s},
            {"a sentence naming a known text",
             R"({"error": "Something went wrong. Please try again."})",
             u"Something went wrong. Please try again."_s,
             u"Something went wrong. Please try again."_s},
            {"an unknown code alone", R"({"code": "passkey_quota"})",
             u"Something went wrong. Please try again."_s,
             u"Algo salió mal. Vuelve a intentarlo."_s},
            {"a body that is not JSON", "<html>502 Bad Gateway</html>",
             u"Something went wrong. Please try again."_s,
             u"Algo salió mal. Vuelve a intentarlo."_s},
    };
    for (const auto &[name, body, english, spanish] : cases) {
        SCOPED_TRACE(name);
        // Built before a language is chosen and then asked twice, so message() must look up the
        // language itself and not store a sentence at construction.
        const PasskeyRefusal refusal = PasskeyRefusal::fromStatus(400, body);
        storeChoice(u"en"_s);
        EXPECT_EQ(refusal.message(), english);
        storeChoice(u"es"_s);
        EXPECT_EQ(refusal.message(), spanish) << "the language at the moment of the call";
    }
}

TEST_F(PasskeyRefusalMessageTest, AnyFailureOfAPasskeyRequestGetsASentence)
{
    // Chosen once for the whole table, whose sentences are all English.
    storeChoice(u"en"_s);
    const struct
    {
        const char *name;
        // An exception_ptr can hold any thrown value, which lets the table include a plain int
        // that is not derived from std::exception.
        std::exception_ptr error;
        QString message;
    } cases[] = {
            {"a refusal",
             std::make_exception_ptr(PasskeyRefusal(401, u"passkey_sign_in_failed"_s, {})),
             u"We could not sign you in with that passkey."_s},
            {"a client error with the service's text",
             std::make_exception_ptr(APIError::custom(u"Passkeys are paused."_s)),
             u"Passkeys are paused."_s},
            {"a client error with a fixed sentence",
             std::make_exception_ptr(APIError::noResponse()),
             u"No response from server. Check your connection."_s},
            {"a client error without a sentence",
             std::make_exception_ptr(APIError::invalidFields({})),
             u"Something went wrong. Please try again."_s},
            {"an answer that did not decode",
             std::make_exception_ptr(DecodingError::keyNotFound(u"enabled"_s, {})),
             u"Something went wrong. Please try again."_s},
            {"any other exception", std::make_exception_ptr(std::runtime_error("boom")),
             u"Something went wrong. Please try again."_s},
            {"something that is not an exception", std::make_exception_ptr(42),
             u"Something went wrong. Please try again."_s},
    };
    // Refusals and client errors show their own sentence if they have one. invalidFields({}) has
    // none and falls back to the generic one, as do a decoding error and a runtime_error, whose
    // own text "boom" must not reach the user.
    for (const auto &[name, error, message] : cases) {
        SCOPED_TRACE(name);
        EXPECT_EQ(PasskeyRefusal::messageFor(error), message);
    }
}

TEST(PasskeyRefusal, SaysForLogsTheStatusAndCodeButNeverTheServicesSentence)
{
    // The sentence contains an e-mail address, the kind of personal detail that a service may put
    // there and that must stay out of the logs.
    const PasskeyRefusal refusal(400, u"passkey_code_expired"_s, u"maya@example.com: stale"_s);
    // what() returns a C string, so STREQ is needed to compare the characters; EXPECT_EQ would
    // compare the pointers.
    EXPECT_STREQ(refusal.what(),
                 "passkey request refused with status 400 and code passkey_code_expired");
    // Without a code the text ends after the status, with no "and code" left hanging.
    EXPECT_STREQ(PasskeyRefusal(500, {}, {}).what(), "passkey request refused with status 500");
}

} // namespace
