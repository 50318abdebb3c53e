/*
 * Runs each failure through refusalText, which gives the service's words only when it refused the
 * request, and through failureDescription, which has a text for every row. Descriptions are
 * checked in English and Spanish: the service's words stay the same in both, while the client's
 * own follow the chosen language. Failures travel as exception pointers, so the functions can be
 * given any thrown type.
 */
#include "Networking/FailureDescription.h"

#include "Networking/APIError.h"
#include "Networking/CodedRefusal.h"
#include "Platform/CancellationToken.h"
#include "Shared/LanguageTest.h"
#include "TestSupport/QtPrinters.h"

#include <QString>

#include <gtest/gtest.h>

#include <optional>

using namespace Qt::StringLiterals;

namespace {

// Wraps the error under its concrete type, so that rethrowing it can be caught as that type.
template<typename Error> std::exception_ptr thrown(Error error)
{
    return std::make_exception_ptr(std::move(error));
}

// Code, fields and limit are fixed, so rows differ only in status and words.
CodedRefusal codedRefusal(int status, const std::optional<QString> &detail)
{
    return CodedRefusal(status, u"budget_exists"_s, detail, {}, std::nullopt);
}

class FailureDescriptionTest : public LanguageTest
{
};

TEST_F(FailureDescriptionTest, TheServicesWordsForARefusalElseTheClientsInTheChosenLanguage)
{
    // The two functions part ways on server errors. A plain 503 with the text down is no refusal,
    // yet its text is still the description; a coded 500 with the same text gets the general
    // sentence. The thrown 42 covers a failure that does not derive from std::exception.
    const struct
    {
        const char *name;
        std::exception_ptr failure;
        std::optional<QString> refusal;
        QString english;
        QString spanish;
    } cases[] = {
            {"a refusal with its words", thrown(APIError::serverError(409, u"Ya existe."_s)),
             u"Ya existe."_s, u"Ya existe."_s, u"Ya existe."_s},
            {"a refusal per field", thrown(APIError::invalidFields({{u"amount"_s, u"Too big."_s}})),
             u"Too big."_s, u"Too big."_s, u"Too big."_s},
            {"a coded refusal", thrown(codedRefusal(400, u"You have one already."_s)),
             u"You have one already."_s, u"You have one already."_s, u"You have one already."_s},
            {"a coded refusal without words", thrown(codedRefusal(400, std::nullopt)), std::nullopt,
             u"Something went wrong. Please try again."_s,
             u"Algo salió mal. Vuelve a intentarlo."_s},
            // The text of the service's own trouble answers nothing the user asked.
            {"a server error with a text", thrown(APIError::serverError(503, u"down"_s)),
             std::nullopt, u"down"_s, u"down"_s},
            {"a coded server error", thrown(codedRefusal(500, u"down"_s)), std::nullopt,
             u"Something went wrong. Please try again."_s,
             u"Algo salió mal. Vuelve a intentarlo."_s},
            {"no answer", thrown(APIError::noResponse()), std::nullopt,
             u"No response from server. Check your connection."_s,
             u"El servidor no responde. Revisa tu conexión."_s},
            {"a cancellation", thrown(Async::Cancelled()), std::nullopt,
             u"Something went wrong. Please try again."_s,
             u"Algo salió mal. Vuelve a intentarlo."_s},
            {"a failure of no standard type", std::make_exception_ptr(42), std::nullopt,
             u"Something went wrong. Please try again."_s,
             u"Algo salió mal. Vuelve a intentarlo."_s},
    };
    for (const auto &test : cases) {
        SCOPED_TRACE(test.name);
        EXPECT_EQ(refusalText(test.failure), test.refusal);
        // The failure was made before the language was chosen and is described twice, so the
        // language has to be looked up at each call.
        storeChoice(u"en"_s);
        EXPECT_EQ(failureDescription(test.failure), test.english);
        storeChoice(u"es"_s);
        EXPECT_EQ(failureDescription(test.failure), test.spanish);
    }
    // A null pointer must not be rethrown, so it needs an answer of its own.
    EXPECT_EQ(refusalText(nullptr), std::nullopt) << "no failure, no words";
}

} // namespace
