/*
 * Checks how a failed tag request is turned into the sentence the user reads. A table pairs errors
 * with their English texts, and a second test switches to Spanish to show which texts are
 * translated. Both go through tagErrorMessage, which takes an exception_ptr, so the helper below
 * packs a refusal into one without throwing it.
 */
#include "ViewModels/Tags/TagErrorMessage.h"

#include "Networking/APIError.h"
#include "Networking/CodedRefusal.h"
#include "Shared/LanguageTest.h"

#include <gtest/gtest.h>

#include <optional>

using namespace Qt::StringLiterals;

namespace TagErrorMessageTests {

std::exception_ptr refusal(int status, std::optional<QString> code,
                           std::optional<QString> message = std::nullopt,
                           std::optional<qint64> limit = std::nullopt)
{
    return std::make_exception_ptr(CodedRefusal(status, code, message, {}, limit));
}

TEST(TagErrorMessage, WordsTheTagCodesAndNamesTheConflict)
{
    struct Case
    {
        const char *name;
        std::exception_ptr error;
        QString expected;
    };
    const QString generic = u"Something went wrong. Please try again."_s;
    // The code is weighed before the status: duplicate_tag_name keeps its own text on 409, while
    // retry_later on 409 falls to the conflict text. The limit sent with too_many_matches replaces
    // the 5000 used without one, but a limit of 250 leaves the 100 of too_many_tags alone. Codes
    // match by case, so TAG_NOT_FOUND is unknown and the service's own message shows.
    const Case cases[] = {
            {"conflict", refusal(409, u"retry_later"_s),
             u"Something else is updating your transactions. Try again in a moment."_s},
            {"duplicate on 409", refusal(409, u"duplicate_tag_name"_s),
             u"You already have a tag with that name."_s},
            {"busy without 409", refusal(400, u"transaction_busy"_s), generic},
            {"tag limit fixed", refusal(400, u"too_many_tags"_s, std::nullopt, 250),
             u"You have reached the limit of 100 tags."_s},
            {"match limit sent", refusal(400, u"too_many_matches"_s, std::nullopt, 2500),
             u"That is more than 2500 transactions. Narrow the dates and try again."_s},
            {"match limit absent", refusal(400, u"too_many_matches"_s),
             u"That is more than 5000 transactions. Narrow the dates and try again."_s},
            {"code in capitals", refusal(404, u"TAG_NOT_FOUND"_s, u"Gone."_s), u"Gone."_s},
            {"no code, no message", refusal(500, std::nullopt), generic},
            {"no answer", std::make_exception_ptr(APIError::custom(u"Offline."_s)), u"Offline."_s},
    };
    for (const Case &c : cases)
        EXPECT_EQ(tagErrorMessage(c.error), c.expected) << c.name;
}

class TagErrorMessageSpanishTest : public LanguageTest
{
};

TEST_F(TagErrorMessageSpanishTest, TheFixedTextsFollowTheChosenLanguageButTheServicesDoNot)
{
    // The language has to be chosen before the messages are built. The last text came with the
    // refusal, so it stays in English.
    storeChoice(u"es"_s);
    EXPECT_EQ(tagErrorMessage(refusal(409, u"duplicate_tag_name"_s)),
              u"Ya tienes una etiqueta con ese nombre."_s);
    EXPECT_EQ(tagErrorMessage(refusal(400, u"too_many_matches"_s)),
              u"Son más de 5000 movimientos. Acota las fechas y vuelve a intentarlo."_s);
    EXPECT_EQ(tagErrorMessage(refusal(404, u"TAG_NOT_FOUND"_s, u"Tag gone."_s)), u"Tag gone."_s);
}

} // namespace TagErrorMessageTests
