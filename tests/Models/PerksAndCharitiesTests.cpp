/*
 * Checks the models behind the perk store and the charity donations, first their decoding, then
 * the texts and raw values that go with them. Each decode row patches a complete answer and
 * expects either a checked value or a fault at a given path, and one bad entry in a list fails the
 * whole list. The remaining tests need a language fixture, because they store English and Spanish
 * in turn and ask for the text again after each change.
 */
#include "Models/CharityPartner.h"
#include "Models/DonationHistoryResponse.h"
#include "Models/PerkDefinition.h"
#include "Models/PerkID.h"

#include "PatchedDecodeCase.h"
#include "Shared/LanguageTest.h"

#include <QList>
#include <QSet>
#include <QString>

#include <gtest/gtest.h>

#include <optional>

using namespace Qt::StringLiterals;
using namespace nlohmann::literals;
using DecodeCase::Failure;
using Kind = DecodingError::Kind;

namespace {

TEST(PerkDefinitionTest, APerkThatDoesNotDecodeFailsTheWholeStore)
{
    // The answer is a bare array, so fault paths begin with an index, as in [1].isOwned. The
    // second perk leaves out expiresAt, and addedLater on the first is the member the model does
    // not know.
    const nlohmann::json store = R"([
        {"id": "perk-forecast", "name": "Cashflow Forecast",
         "description": "See the next 30 days of your cash.", "costCoins": 120,
         "perkType": "insight", "durationDays": 7, "isOwned": true,
         "expiresAt": "2026-03-17T09:00:00Z", "addedLater": true},
        {"id": "perk-boost", "name": "Double XP", "description": "Earn twice the XP.",
         "costCoins": 9007199254740993, "perkType": "boost", "durationDays": 1,
         "isOwned": false}])"_json;
    const PatchedDecodeCase::Row<QList<PerkDefinition>> rows[] = {
            {"every member, and one it does not know", "[]",
             [](const QList<PerkDefinition> &perks) {
                 // Asserted because the list must not be indexed past its end. A failure ends this
                 // lambda, and the rows after it still run.
                 ASSERT_EQ(perks.size(), 2);
                 const PerkDefinition &owned = perks[0];
                 EXPECT_EQ(owned.id, u"perk-forecast"_s);
                 EXPECT_EQ(owned.name, u"Cashflow Forecast"_s);
                 EXPECT_EQ(owned.description, u"See the next 30 days of your cash."_s);
                 EXPECT_EQ(owned.costCoins, 120);
                 EXPECT_EQ(owned.perkType, u"insight"_s);
                 EXPECT_EQ(owned.durationDays, 7);
                 EXPECT_TRUE(owned.isOwned);
                 EXPECT_EQ(owned.expiresAt, u"2026-03-17T09:00:00Z"_s);
                 EXPECT_FALSE(perks[1].isOwned);
                 EXPECT_EQ(perks[1].expiresAt, std::nullopt);
                 // 9007199254740993 is 2^53 + 1, which a double cannot hold: it would become
                 // 9007199254740992. The price therefore has to stay an integer all the way from
                 // the JSON text to the model.
                 EXPECT_EQ(perks[1].costCoins, 9007199254740993) << "exact beyond a double";
             }},
            {"a null expiry", R"([{"op": "replace", "path": "/0/expiresAt", "value": null}])",
             [](const QList<PerkDefinition> &perks) {
                 // Null gives the same result as a missing member, which the second perk covers in
                 // the row above.
                 EXPECT_EQ(perks[0].expiresAt, std::nullopt);
             }},
            {"a perk without its owned flag", R"([{"op": "remove", "path": "/1/isOwned"}])",
             Failure {Kind::keyNotFound, u"[1].isOwned"_s}},
            {"a price as text", R"([{"op": "replace", "path": "/0/costCoins", "value": "120"}])",
             Failure {Kind::typeMismatch, u"[0].costCoins"_s}},
            {"an expiry that is not text",
             R"([{"op": "replace", "path": "/0/expiresAt", "value": 1773738000}])",
             Failure {Kind::typeMismatch, u"[0].expiresAt"_s}},
            {"a null kind", R"([{"op": "replace", "path": "/1/perkType", "value": null}])",
             Failure {Kind::valueNotFound, u"[1].perkType"_s}},
    };
    PatchedDecodeCase::expectRows(store, rows);
}

TEST(CharityTest, CharitiesAndTheDonationHistoryDecodeStrictly)
{
    // The total is an amount and travels as text, while coinsPerDollar is a JSON number. The row
    // with 1250.5 shows that a number is not turned into text on the way in.
    const nlohmann::json charity = R"({"id": "ch-ocean", "name": "Clean Coasts",
        "description": "Beach clean-ups around the country.",
        "impactDescription": "$1 removes a kilo of plastic.", "coinsPerDollar": 100,
        "logoUrl": "https://example.org/clean-coasts.png", "totalContributed": "1250.50"})"_json;
    const PatchedDecodeCase::Row<CharityPartner> charities[] = {
            {"every member", "[]",
             [](const CharityPartner &decoded) {
                 EXPECT_EQ(decoded.id, u"ch-ocean"_s);
                 EXPECT_EQ(decoded.name, u"Clean Coasts"_s);
                 EXPECT_EQ(decoded.description, u"Beach clean-ups around the country."_s);
                 EXPECT_EQ(decoded.impactDescription, u"$1 removes a kilo of plastic."_s);
                 EXPECT_EQ(decoded.coinsPerDollar, 100);
                 EXPECT_EQ(decoded.logoUrl, u"https://example.org/clean-coasts.png"_s);
                 EXPECT_EQ(decoded.totalContributed, u"1250.50"_s);
             }},
            {"without a logo or a total",
             R"([{"op": "remove", "path": "/logoUrl"},
                 {"op": "replace", "path": "/totalContributed", "value": null}])",
             [](const CharityPartner &decoded) {
                 EXPECT_EQ(decoded.logoUrl, std::nullopt);
                 EXPECT_EQ(decoded.totalContributed, std::nullopt);
                 // Without a total there is nothing to word, so the text is absent too and not a
                 // zero amount.
                 EXPECT_EQ(decoded.contributedText(), std::nullopt);
             }},
            {"the total as a JSON number",
             R"([{"op": "replace", "path": "/totalContributed", "value": 1250.5}])",
             Failure {Kind::typeMismatch, u"totalContributed"_s}},
            {"without the impact", R"([{"op": "remove", "path": "/impactDescription"}])",
             Failure {Kind::keyNotFound, u"impactDescription"_s}},
    };
    PatchedDecodeCase::expectRows(charity, charities);

    // The 1250 coins match 12.50 dollars at the 100 coins per dollar of the charity above. The row
    // without donations keeps that total over an empty list, so decoding does not add the
    // donations up.
    const nlohmann::json history = R"({"totalDonated": "12.50", "results": [
        {"id": "don-1", "charityName": "Clean Coasts", "coinsSpent": 1250,
         "dollarAmount": "12.50", "createdAt": "2026-02-14T10:30:00.123456Z"}]})"_json;
    const PatchedDecodeCase::Row<DonationHistoryResponse> histories[] = {
            {"every member", "[]",
             [](const DonationHistoryResponse &decoded) {
                 EXPECT_EQ(decoded.totalDonated, u"12.50"_s);
                 ASSERT_EQ(decoded.results.size(), 1);
                 const CharityDonation &donation = decoded.results.front();
                 EXPECT_EQ(donation.id, u"don-1"_s);
                 EXPECT_EQ(donation.charityName, u"Clean Coasts"_s);
                 EXPECT_EQ(donation.coinsSpent, 1250);
                 EXPECT_EQ(donation.dollarAmount, u"12.50"_s);
                 // The date stays text, so its microseconds have to come through unrounded.
                 EXPECT_EQ(donation.createdAt, u"2026-02-14T10:30:00.123456Z"_s);
             }},
            {"no donations yet", R"([{"op": "replace", "path": "/results", "value": []}])",
             [](const DonationHistoryResponse &decoded) {
                 EXPECT_TRUE(decoded.results.isEmpty());
             }},
            {"without the total", R"([{"op": "remove", "path": "/totalDonated"}])",
             Failure {Kind::keyNotFound, u"totalDonated"_s}},
            {"the total as a JSON number",
             R"([{"op": "replace", "path": "/totalDonated", "value": 12.5}])",
             Failure {Kind::typeMismatch, u"totalDonated"_s}},
            {"a donation's amount as a JSON number",
             R"([{"op": "replace", "path": "/results/0/dollarAmount", "value": 12.5}])",
             Failure {Kind::typeMismatch, u"results.[0].dollarAmount"_s}},
            {"a donation without its date", R"([{"op": "remove", "path": "/results/0/createdAt"}])",
             Failure {Kind::keyNotFound, u"results.[0].createdAt"_s}},
    };
    PatchedDecodeCase::expectRows(history, histories);
}

class CharityContribution : public LanguageTest
{
};

TEST_F(CharityContribution, IsDollarsWithTwoDecimalsInEveryLanguageOrNone)
{
    // The text has to be a number as a whole, finite and above zero, to give an amount. That is
    // decided before rounding: 0.004 is positive and reads $0.00, while 0 gives nothing. 0.125 is
    // exact in binary, so it is a true tie and goes to the even 0.12. The comma in 12,000 makes
    // the whole text unusable; it is not read as 12.
    const struct
    {
        const char *name;
        std::optional<QString> total;
        std::optional<QString> text;
    } cases[] = {
            {"a whole number", u"250"_s, u"$250.00"_s},
            {"one decimal", u"12.5"_s, u"$12.50"_s},
            {"rounded down", u"0.004"_s, u"$0.00"_s},
            {"rounded up", u"99.999"_s, u"$100.00"_s},
            {"a tie of the binary value, to even", u"0.125"_s, u"$0.12"_s},
            {"an exponent", u"1e3"_s, u"$1000.00"_s},
            {"thousands without grouping", u"1234567.891"_s, u"$1234567.89"_s},
            {"absent", std::nullopt, std::nullopt},
            {"zero", u"0"_s, std::nullopt},
            {"negative", u"-3"_s, std::nullopt},
            {"empty", u""_s, std::nullopt},
            {"a grouping separator", u"12,000"_s, std::nullopt},
            {"a space before", u" 12"_s, std::nullopt},
            {"infinite", u"inf"_s, std::nullopt},
            {"not a number", u"nan"_s, std::nullopt},
    };
    for (const auto &[name, total, text] : cases) {
        SCOPED_TRACE(name);
        CharityPartner charity;
        charity.totalContributed = total;
        // Spanish usually writes a decimal comma, so the same text in both languages shows that
        // the amount ignores the chosen language.
        for (const QString &language : {u"en"_s, u"es"_s}) {
            storeChoice(language);
            EXPECT_EQ(charity.contributedText(), text) << language.toStdString();
        }
    }
}

class PerkIDTest : public LanguageTest
{
};

TEST_F(PerkIDTest, ReadsOnlyTheExactRawValuesAndIsTitledInEitherLanguage)
{
    const struct
    {
        PerkID perk;
        QString rawValue;
        QString english;
        QString spanish;
    } cases[] = {
            {PerkID::spendingInsights, u"spending_insights_7d"_s, u"Spending Insights"_s,
             u"Análisis de gastos"_s},
            {PerkID::cashflowForecast, u"cashflow_forecast_7d"_s, u"Cashflow Forecast"_s,
             u"Previsión de flujo de caja"_s},
            {PerkID::budgetAISuggestions, u"budget_ai_suggest_30d"_s, u"AI Budget Suggestions"_s,
             u"Sugerencias de presupuesto con IA"_s},
    };
    for (const auto &[perk, rawValue, english, spanish] : cases) {
        SCOPED_TRACE(rawValue.toStdString());
        EXPECT_EQ(perk.rawValue(), rawValue);
        // The result is an optional, which equals perk only when it holds a value, so no separate
        // check for one is needed.
        EXPECT_EQ(PerkID::fromRawValue(rawValue), perk);
        storeChoice(u"en"_s);
        EXPECT_EQ(perk.title(), english);
        // The perk is the same object as for the English title, so the title has to follow the
        // language at each call and not keep the first wording.
        storeChoice(u"es"_s);
        EXPECT_EQ(perk.title(), spanish);
    }
    // Near misses: another letter case, the ending left off, a trailing space and empty text. None
    // of them may be folded, completed or trimmed into a match.
    for (const QString &text :
         {u"SPENDING_INSIGHTS_7D"_s, u"spending_insights"_s, u"spending_insights_7d "_s, u""_s}) {
        SCOPED_TRACE(text.toStdString());
        EXPECT_EQ(PerkID::fromRawValue(text), std::nullopt);
    }
    // The list is kept in a variable because begin() and end() must come from the same one, which
    // two calls of allCases() would not ensure. The set drops repeats, so 3 counts distinct perks.
    // A new perk changes this number and needs a row in the table above.
    const QList<PerkID> every = PerkID::allCases();
    EXPECT_EQ(QSet<PerkID>(every.begin(), every.end()).size(), 3);
}

} // namespace
