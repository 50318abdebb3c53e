/*
 * Checks a list of bank regions with an optional suggested code: decoding it from JSON, ordering
 * it for a picker, writing it back and reading the fake service's answer. The region constants
 * serve as expected values throughout, and one complete JSON list is the base that several decode
 * rows alter by a single key. Writing is checked by decoding the result again, so a key renamed on
 * one side alone breaks the round trip.
 */
#include "Models/BankRegionList.h"

#include "FakeService.h"
#include "Models/DecodeCase.h"
#include "Platform/JsonBody.h"
#include "TestSupport/OrdinaryTime.h"
#include "TestSupport/QtPrinters.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

using namespace Qt::StringLiterals;
using DecodeCase::Failure;
using Kind = DecodingError::Kind;

namespace {

const BankRegion australia {u"AU"_s, u"Australia"_s, u"🇦🇺"_s};
const BankRegion newZealand {u"NZ"_s, u"New Zealand"_s, u"🇳🇿"_s};
const BankRegion unitedKingdom {u"GB"_s, u"United Kingdom"_s, u"🇬🇧"_s};

const nlohmann::json completeList = nlohmann::json::parse(R"({
    "regions": [
        {"code": "AU", "name": "Australia", "flag": "🇦🇺"},
        {"code": "NZ", "name": "New Zealand", "flag": "🇳🇿", "banks": 12}
    ],
    "suggested": "NZ"
})");

TEST(BankRegionList, DecodeCases)
{
    using Row = DecodeCase::Row<BankRegionList>;
    // A failure carries the path to the value at fault, with array positions counted from zero, so
    // the second region's flag is regions.[1].flag. An absent key and a null give different kinds,
    // keyNotFound and valueNotFound. For the suggestion both simply mean none, but a wrong type
    // still fails.
    const Row rows[] {
            {"every member, extra keys ignored", DecodeCase::text(completeList),
             BankRegionList {{australia, newZealand}, u"NZ"_s}},
            {"no suggestion", DecodeCase::without(completeList, {"suggested"}),
             BankRegionList {{australia, newZealand}, std::nullopt}},
            {"a null suggestion", DecodeCase::with(completeList, "suggested", nullptr),
             BankRegionList {{australia, newZealand}, std::nullopt}},
            {"no regions", R"({"regions": []})", BankRegionList {}},
            {"a suggestion as a number", DecodeCase::with(completeList, "suggested", 61),
             Failure {Kind::typeMismatch, u"suggested"_s}},
            {"no region list", DecodeCase::without(completeList, {"regions"}),
             Failure {Kind::keyNotFound, u"regions"_s}},
            {"a region without its flag",
             R"({"regions": [{"code": "AU", "name": "Australia", "flag": "🇦🇺"},
                             {"code": "NZ", "name": "New Zealand"}]})",
             Failure {Kind::keyNotFound, u"regions.[1].flag"_s}},
            {"a null region name", R"({"regions": [{"code": "AU", "name": null, "flag": ""}]})",
             Failure {Kind::valueNotFound, u"regions.[0].name"_s}},
    };
    DecodeCase::expectRows(rows);
}

TEST(BankRegionList, TheSuggestedRegionComesFirstInPickerOrder)
{
    // Has the code of australia but another name, which tells a comparison of whole regions from
    // one of codes alone.
    const BankRegion australiaRenamed {u"AU"_s, u"Australia (all banks)"_s, u"🇦🇺"_s};
    struct Case
    {
        const char *name;
        BankRegionList list;
        std::optional<BankRegion> suggested;
        QList<BankRegion> ordered;
    };
    // In the last row AU finds australia before its renamed namesake. That region moves to the
    // front and its equal copies go, so NZ, AU, renamed AU, AU becomes AU, NZ, renamed AU.
    const Case cases[] {
            {"a suggestion in the middle",
             {{australia, newZealand, unitedKingdom}, u"NZ"_s},
             newZealand,
             {newZealand, australia, unitedKingdom}},
            {"no suggestion",
             {{australia, newZealand}, std::nullopt},
             std::nullopt,
             {australia, newZealand}},
            {"a suggestion that names no region",
             {{australia, newZealand}, u"US"_s},
             std::nullopt,
             {australia, newZealand}},
            {"codes compare exactly",
             {{australia, newZealand}, u"nz"_s},
             std::nullopt,
             {australia, newZealand}},
            {"copies of the suggested region are left out, namesakes stay",
             {{newZealand, australia, australiaRenamed, australia}, u"AU"_s},
             australia,
             {australia, newZealand, australiaRenamed}},
    };
    for (const Case &row : cases) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(row.list.suggestedRegion(), row.suggested);
        EXPECT_EQ(row.list.orderedRegions(), row.ordered);
    }
}

TEST(BankRegionList, TheRememberedFormReadsBackAsItWasWritten)
{
    for (const BankRegionList &list : {BankRegionList {{australia, newZealand}, u"AU"_s},
                                       BankRegionList {{unitedKingdom}, std::nullopt}}) {
        const QByteArray json = list.toJson().toJson();
        EXPECT_EQ(Decoder::parse(json).value<BankRegionList>(), list);
        // The equality above cannot show this, because a null suggestion decodes to the same list
        // as an absent one.
        EXPECT_EQ(Decoder::parse(json).contains("suggested"), list.suggested.has_value())
                << "no suggestion is left out, not written as null";
    }
}

TEST(BankRegionList, TheFakeServiceAnswerDecodes)
{
    const FakeService fake {TestSupport::ordinaryServiceTime()};
    const auto list
            = Decoder::parse(QByteArray::fromStdString(fake.demo("bank-regions.json").dump()))
                      .value<BankRegionList>();
    // Equality here needs the suggested code to match a listed region, and that region's name and
    // flag to match too.
    EXPECT_EQ(list.suggestedRegion(), australia);
    EXPECT_EQ(list.regions.size(), 3);
}

} // namespace
