/*
 * Fixes the sentences people read when something about a shared budget fails, in English and in
 * Spanish. Failures are built as exception pointers without being thrown, handed to
 * sharedBudgetMessage, and compared word for word after the language has been chosen with
 * storeChoice. The tests go from service refusals, where status, code and detail compete, to other
 * kinds of failure, then to sentences used directly. The last test covers a yes or no question
 * about consent and depends on no language.
 */
#include "Models/SharedBudgetMessage.h"

#include "Networking/APIError.h"
#include "Networking/CodedRefusal.h"
#include "Platform/DecodingError.h"
#include "Shared/LanguageTest.h"
#include "TestSupport/QtPrinters.h"

#include <QByteArray>
#include <QSet>
#include <QString>

#include <gtest/gtest.h>

#include <stdexcept>

using namespace Qt::StringLiterals;

namespace {

// Makes the refusal from status and raw body, the way both the message tests and the consent test
// need it. The body need not be JSON: one case passes an HTML page.
std::exception_ptr sharedBudgetRefusal(int status, const QByteArray &body)
{
    return std::make_exception_ptr(CodedRefusal::fromStatus(status, body));
}

// Adds nothing to LanguageTest; it only gives these tests a suite name of their own.
class SharedBudgetMessageTest : public LanguageTest
{
};

// The order of the checks decides the text. A 409 with retry_later gets the busy sentence, any 429
// here gets the throttling sentence even if its code has one of its own, then a known code wins
// over the detail, and the detail is used only when the code is absent or unknown. When none of
// these applies, the generic sentence remains.
TEST_F(SharedBudgetMessageTest, ARefusalIsToldByConflictThenThrottlingThenItsCodeThenItsDetail)
{
    // Expected where nothing more specific may be shown: an unknown code without a detail, a body
    // that is no JSON, and not_found on a status other than 404, whose detail is passed over as
    // well.
    const QString generic = u"Something went wrong. Please try again."_s;
    const QString genericEs = u"Algo salió mal. Vuelve a intentarlo."_s;
    // Codes are matched with their exact capitals, so TOO_MANY_MATCHES is unknown and its detail
    // is shown. A detail is repeated untouched, spaces included, and is the same in both
    // languages. The limit must be a JSON whole number: 5000 is written into the sentence, while
    // the text "5000" leads to the wording without a figure.
    const struct
    {
        const char *name;
        int status;
        QByteArray body;
        QString english;
        QString spanish;
    } cases[] = {
            {"a conflict that clears by itself, before the table", 409,
             R"({"error": "retry_later", "detail": "Busy."})",
             u"Something else is updating this budget. Try again in a moment."_s,
             u"Otra cosa está actualizando este presupuesto. Vuelve a intentarlo en un momento."_s},
            {"a conflict with a code of the table", 409, R"({"error": "already_member"})",
             u"You are already in this budget."_s, u"Ya estás en este presupuesto."_s},
            {"throttled, with a code of the table and a detail", 429,
             R"({"error": "budget_full", "detail": "Slow down."})",
             u"Too many tries. Wait a while and try again."_s,
             u"Demasiados intentos. Espera un rato y vuelve a intentarlo."_s},
            {"throttled with a retryable code", 429, R"({"error": "retry_later"})",
             u"Too many tries. Wait a while and try again."_s,
             u"Demasiados intentos. Espera un rato y vuelve a intentarlo."_s},
            {"gone", 404, R"({"error": "not_found", "detail": "No such budget."})",
             u"That budget is no longer there. Press Ctrl-R to refresh and try again."_s,
             u"Ese presupuesto ya no existe. Presiona Ctrl-R para actualizar y vuelve a "
             u"intentarlo."_s},
            {"not found on another status, its detail ignored", 400,
             R"({"error": "not_found", "detail": "No such budget."})", generic, genericEs},
            {"no code, a detail word for word", 400, R"({"detail": "  Limit must be positive. "})",
             u"  Limit must be positive. "_s, u"  Limit must be positive. "_s},
            {"neither code nor detail", 500, "<html>Bad Gateway</html>", generic, genericEs},
            {"a code in other capitals is not in the table", 400,
             R"({"error": "TOO_MANY_MATCHES", "detail": "Too broad.", "limit": 5000})",
             u"Too broad."_s, u"Too broad."_s},
            {"an unknown code without a detail", 400, R"({"error": "budget_on_fire"})", generic,
             genericEs},
            {"too many matches, the limit in plain digits", 400,
             R"({"error": "too_many_matches", "limit": 5000})",
             u"That is more than 5000 transactions. Narrow the dates and try again."_s,
             u"Son más de 5000 movimientos. Acota las fechas y vuelve a intentarlo."_s},
            {"too many matches, a limit that is not whole", 400,
             R"({"error": "too_many_matches", "limit": "5000"})",
             u"That is too many transactions at once. Narrow the dates and try again."_s,
             u"Son demasiados movimientos a la vez. Acota las fechas y vuelve a intentarlo."_s},
            {"consent, on any status", 400, R"({"error": "consent_required"})",
             u"Turn on shared budgets first."_s, u"Activa primero los presupuestos compartidos."_s},
            {"an owner's rule", 403, R"({"error": "owner_cannot_leave", "detail": "Nope."})",
             u"Hand the budget to someone else or delete it before you leave."_s,
             u"Pasa el presupuesto a otra persona o elimínalo antes de salir."_s},
    };
    for (const auto &[name, status, body, english, spanish] : cases) {
        SCOPED_TRACE(name);
        // One failure object serves both languages. If the sentence were fixed when the refusal is
        // created, the Spanish expectation below would receive English.
        const std::exception_ptr failure = sharedBudgetRefusal(status, body);
        storeChoice(u"en"_s);
        EXPECT_EQ(sharedBudgetMessage(failure), english);
        storeChoice(u"es"_s);
        EXPECT_EQ(sharedBudgetMessage(failure), spanish)
                << "the language at the moment of the call";
    }
}

// Each code must have its own wording, so the sentences go into a set and the set must end up as
// large as the list. If two of the 21 codes shared a sentence, the set would hold only 20.
TEST_F(SharedBudgetMessageTest, EveryCodeOfTheTableHasASentenceOfItsOwnInBothLanguages)
{
    // Written out by hand, so a code added to the table is checked here only once it is added to
    // this list too.
    const char *const codes[] = {
            "no_owner",
            "invalid_request",
            "invalid_split",
            "not_a_debit",
            "category_mismatch",
            "internal_transfer",
            "transaction_not_found",
            "already_linked",
            "budget_full",
            "budget_limit_reached",
            "owner_cannot_leave",
            "already_member",
            "not_owner",
            "removed_from_budget",
            "profile_incomplete",
            "invite_not_usable",
            "not_found",
            "filters_required",
            "invalid_filters",
            "too_many_matches",
            "consent_required",
    };
    for (const char *language : {"en", "es"}) {
        storeChoice(QString::fromLatin1(language));
        // Started afresh for each language, since English and Spanish sentences in one set would
        // spoil the count.
        QSet<QString> sentences;
        for (const char *code : codes) {
            SCOPED_TRACE(code);
            // Glued together without escaping, which works because the codes consist of plain
            // letters and underscores. For no_owner the result is {"error": "no_owner", "detail":
            // "The service's own words."}.
            const QByteArray body = R"({"error": ")" + QByteArray(code)
                    + R"(", "detail": "The service's own words."})";
            // 404 is used throughout because not_found has its sentence only on that status; with
            // 400 it would fall back to the generic one. No limit is sent, so too_many_matches
            // answers with its wording without a number.
            const QString sentence = sharedBudgetMessage(sharedBudgetRefusal(404, body));
            // The detail is offered on purpose: getting it back would mean that the code was not
            // found in the table.
            EXPECT_NE(sentence, u"The service's own words."_s);
            sentences.insert(sentence);
        }
        EXPECT_EQ(sentences.size(), std::size(codes)) << language;
    }
}

// Failures raised on the client have no status or code to look up. A missing response and an
// undecodable answer have sentences of their own, and everything else gets the generic one. The
// decoding error and the runtime_error both hold a path to a field, which must not appear in what
// the user reads.
TEST_F(SharedBudgetMessageTest, AFailureThatIsNotARefusalGivesItsOwnSentenceNeverACodingPath)
{
    const struct
    {
        const char *name;
        std::exception_ptr failure;
        QString english;
        QString spanish;
    } cases[] = {
            {"no answer", std::make_exception_ptr(APIError::noResponse()),
             u"No response from server. Check your connection."_s,
             u"El servidor no responde. Revisa tu conexión."_s},
            {"an answer that did not decode",
             std::make_exception_ptr(DecodingError::keyNotFound(
                     u"limit"_s, {CodingKey(u"budgets"_s), CodingKey::index(2)})),
             u"Failed to process the server response."_s,
             u"No se pudo procesar la respuesta del servidor."_s},
            {"a client error without a sentence",
             std::make_exception_ptr(APIError::invalidFields({})),
             u"Something went wrong. Please try again."_s,
             u"Algo salió mal. Vuelve a intentarlo."_s},
            {"anything else", std::make_exception_ptr(std::runtime_error("budgets.[2].limit")),
             u"Something went wrong. Please try again."_s,
             u"Algo salió mal. Vuelve a intentarlo."_s},
    };
    for (const auto &[name, failure, english, spanish] : cases) {
        SCOPED_TRACE(name);
        storeChoice(u"en"_s);
        EXPECT_EQ(sharedBudgetMessage(failure), english);
        storeChoice(u"es"_s);
        EXPECT_EQ(sharedBudgetMessage(failure), spanish);
    }
}

// These functions take no failure, so callers can use them without a refusal at hand. A limit of 1
// needs the singular, and 12000 must appear without separators in either language. The text for a
// general failure equals the generic sentence that sharedBudgetMessage falls back to.
TEST_F(SharedBudgetMessageTest, TheSentencesCallersUseDirectlyFollowTheLanguage)
{
    storeChoice(u"en"_s);
    EXPECT_EQ(sharedBudgetTooManyMatchesText(1),
              u"That is more than 1 transaction. Narrow the dates and try again."_s);
    EXPECT_EQ(sharedBudgetTooManyMatchesText(12000),
              u"That is more than 12000 transactions. Narrow the dates and try again."_s)
            << "no grouping separators";
    EXPECT_EQ(sharedBudgetTransactionGoneText(),
              u"That transaction could not be opened. It may have changed. Press Ctrl-R to "
              u"refresh and try again."_s);
    storeChoice(u"es"_s);
    EXPECT_EQ(sharedBudgetTooManyMatchesText(12000),
              u"Son más de 12000 movimientos. Acota las fechas y vuelve a intentarlo."_s);
    EXPECT_EQ(sharedBudgetTransactionGoneText(),
              u"No se pudo abrir ese movimiento. Puede que haya cambiado. Presiona Ctrl-R para "
              u"actualizar y vuelve a intentarlo."_s);
    EXPECT_EQ(sharedBudgetFailureText(), u"Algo salió mal. Vuelve a intentarlo."_s);
}

// Both conditions must hold: status 403 and the code consent_required in exactly these letters.
// This is stricter than the message, which asks to turn on shared budgets for the same code on a
// 400 too. Finding the words in the detail, or in an error created by the client, does not count.
TEST(SharedBudgetConsent, IsAskedForOnlyByAForbiddenRefusalWithTheConsentCode)
{
    const struct
    {
        const char *name;
        std::exception_ptr failure;
        bool required;
    } cases[] = {
            {"403 consent_required", sharedBudgetRefusal(403, R"({"error": "consent_required"})"),
             true},
            {"400 consent_required", sharedBudgetRefusal(400, R"({"error": "consent_required"})"),
             false},
            {"403 in other capitals", sharedBudgetRefusal(403, R"({"error": "Consent_Required"})"),
             false},
            {"403 without a code", sharedBudgetRefusal(403, R"({"detail": "consent_required"})"),
             false},
            {"a client error", std::make_exception_ptr(APIError::custom(u"consent_required"_s)),
             false},
    };
    for (const auto &[name, failure, required] : cases) {
        SCOPED_TRACE(name);
        EXPECT_EQ(isSharedBudgetConsentRequired(failure), required);
    }
}

} // namespace
