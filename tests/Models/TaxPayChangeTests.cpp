/*
 * Checks which keys a change to a pay puts into its request body, and that changes which send
 * different bodies do not compare equal. The answer has three states that must stay apart: not set
 * sends no key, cleared sends null, and given sends its text. The body helper turns a change into
 * parsed JSON so that the first test can compare it by value.
 */
#include "Networking/Requests/TaxPayChange.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

using namespace Qt::StringLiterals;
using namespace nlohmann::literals;

namespace {

// Going through text and back compares what is really written, and the order of the keys does not
// matter.
nlohmann::json body(const TaxPayChange &change)
{
    return nlohmann::json::parse(change.parameters().toJson().toStdString());
}

TEST(TaxPayChange, SendsOnlyWhatIsSetWithAClearedAnswerAsNull)
{
    struct Case
    {
        const char *name;
        TaxPayChange change;
        nlohmann::json body;
    };
    // std::optional<QString>() is a value that is set but holds no text, so it is sent as null;
    // leaving the member out sends nothing. An empty text and an empty list are values too, and go
    // out as "" and [].
    const Case cases[] {
            {"nothing set", {}, nlohmann::json::object()},
            {"only the answer, cleared",
             {.notSeenAnswer = std::optional<QString>()},
             R"({"notSeenAnswer": null})"_json},
            {"only the answer, given",
             {.notSeenAnswer = std::optional<QString>(u"cash"_s)},
             R"({"notSeenAnswer": "cash"})"_json},
            {"an empty answer text is still a text",
             {.notSeenAnswer = std::optional<QString>(u""_s)},
             R"({"notSeenAnswer": ""})"_json},
            {"every reason removed", {.reasons = QStringList()}, R"({"reasons": []})"_json},
            {"everything",
             {.payDate = u"2024-06-15"_s,
              .grossAmount = u"3400.00"_s,
              .employer = u"Harbour Logistics"_s,
              .reasons = QStringList {u"tax_withheld"_s, u"super"_s},
              .notSeenAnswer = std::optional<QString>(u"other_account"_s)},
             R"({"payDate": "2024-06-15", "grossAmount": "3400.00",
                 "employer": "Harbour Logistics", "reasons": ["tax_withheld", "super"],
                 "notSeenAnswer": "other_account"})"_json},
    };
    // The third name is expected because a local called body would hide the function called below.
    for (const auto &[name, change, expected] : cases) {
        SCOPED_TRACE(name);
        EXPECT_EQ(body(change), expected);
    }
}

TEST(TaxPayChange, TellsTheThreeStatesOfTheAnswerAndAnEmptyListFromNoneApart)
{
    const TaxPayChange unset;
    const TaxPayChange cleared {.notSeenAnswer = std::optional<QString>()};
    const TaxPayChange answered {.notSeenAnswer = std::optional<QString>(u"cash"_s)};
    EXPECT_NE(unset, cleared);
    EXPECT_NE(cleared, answered);
    EXPECT_NE(unset, answered);
    EXPECT_EQ(answered, (TaxPayChange {.notSeenAnswer = std::optional<QString>(u"cash"_s)}));

    // An empty list means that every reason is removed, so it must differ from a change that
    // leaves the reasons alone. Texts compare untrimmed, as the next line shows with "A" and "A ".
    EXPECT_NE(unset, (TaxPayChange {.reasons = QStringList()}));
    EXPECT_NE((TaxPayChange {.employer = u"A"_s}), (TaxPayChange {.employer = u"A "_s}));
}

} // namespace
