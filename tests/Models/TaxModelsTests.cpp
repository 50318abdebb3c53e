/*
 * Checks how JSON answers about tax decode into models, and what is then worked out from those
 * models or from plain texts and errors. The decoding tests start from one valid document and
 * derive variants with the DecodeCase helpers, so a variant differs from the good case in a single
 * key. A variant that must not decode is expected as a DecodingError, in the first test with its
 * kind and key path too. The remaining tests call the basis line, the removal of a pay, the year
 * label and the error text directly. payJson is shared state: ledgerJson embeds it, so its id and
 * amount also decide the ledger results.
 */
#include "Models/FinancialYearLabel.h"
#include "Models/TaxClaimablePage.h"
#include "Models/TaxPayErrorMessage.h"
#include "Models/TaxPayLedger.h"
#include "Models/TaxRefundEstimate.h"
#include "Models/TaxStatus.h"
#include "Networking/APIError.h"

#include "DecodeCase.h"

#include <gtest/gtest.h>

#include <stdexcept>

using namespace Qt::StringLiterals;
using namespace nlohmann::literals;
using DecodeCase::Failure;
using DecodeCase::with;
using DecodeCase::without;
using Kind = DecodingError::Kind;

namespace {

TEST(TaxStatus, DecodesTheJurisdictionsAsAnEmptyListWhenNoneAreNamed)
{
    const auto status = R"({"available": true, "market": "AU", "selected": "US",
        "jurisdictions": [{"code": "AU", "name": "Australia", "currency": "AUD"},
                          {"code": "US", "name": "United States", "currency": "USD",
                           "worldwide": true}]})"_json;
    // The first jurisdiction carries no worldwide key and expects std::nullopt rather than false,
    // so an absent flag stays distinct from a stated one.
    const TaxStatus decoded {.available = true,
                             .market = u"AU"_s,
                             .selected = u"US"_s,
                             .jurisdictions = {{u"AU"_s, u"Australia"_s, u"AUD"_s, std::nullopt},
                                               {u"US"_s, u"United States"_s, u"USD"_s, true}}};
    TaxStatus bare = decoded;
    bare.jurisdictions.clear();

    // A row pairs JSON bytes with either the value they decode to or the failure they raise. A
    // missing list and a null list both give the empty one, whereas a missing available is an
    // error. The last row swaps in a list with one incomplete entry, and the failure path names
    // the index as a step of its own: jurisdictions.[0].currency.
    const DecodeCase::Row<TaxStatus> rows[] = {
            {"two jurisdictions, one worldwide", DecodeCase::text(status), decoded},
            {"no jurisdictions", without(status, {"jurisdictions"}), bare},
            {"null jurisdictions", with(status, "jurisdictions", nullptr), bare},
            {"without availability", without(status, {"available"}),
             Failure {Kind::keyNotFound, u"available"_s}},
            {"a jurisdiction without a currency",
             with(status, "jurisdictions", R"([{"code": "AU", "name": "Australia"}])"_json),
             Failure {Kind::keyNotFound, u"jurisdictions.[0].currency"_s}},
    };
    DecodeCase::expectRows(rows);
}

TEST(TaxRefundEstimate, ReadsAmountsOnlyAsTextAndLeavesTheOptionalFiguresOut)
{
    // The amounts are quoted while monthsCovered and count are bare numbers, which is the split
    // this test holds the decoder to. The income, rate, refund and picked figures are left out on
    // purpose and must come back as std::nullopt.
    const auto estimate = R"({"occupation": "nurse", "fyStart": "2024-07-01",
        "fyEnd": "2025-06-30", "groups": [{"label": "Uniforms", "note": "Laundry counts",
        "total": "312.40", "count": 6, "examples": ["Scrubs Co"]}], "totalCandidates": "312.40",
        "monthsCovered": 9, "disclaimer": "An estimate only."})"_json;

    const auto decoded = Decoder::parse(DecodeCase::text(estimate)).value<TaxRefundEstimate>();
    // value(0) gives a default entry when the list is empty, so a decoding slip shows as a failed
    // comparison instead of an out-of-range access.
    EXPECT_EQ(decoded.groups.value(0).examples, QStringList {u"Scrubs Co"_s});
    EXPECT_EQ(decoded.monthsCovered, 9);
    EXPECT_EQ(decoded.grossIncomeEstimate, std::nullopt);
    EXPECT_EQ(decoded.grossIncomeSource, std::nullopt);
    EXPECT_EQ(decoded.marginalRatePct, std::nullopt);
    EXPECT_EQ(decoded.refundBoostEstimate, std::nullopt);
    EXPECT_EQ(decoded.pickedCount, std::nullopt);

    // Each variant turns one amount into a JSON number. The replacement group is otherwise
    // complete, so nothing but its total of 3 can raise the error. The type of the loop's list is
    // deduced, which needs both pairs to have the same type: a C string and JSON bytes.
    for (const auto &[name, json] :
         {std::pair {"a total as a number", with(estimate, "totalCandidates", 312.4)},
          std::pair {"a group total as a number",
                     with(estimate, "groups",
                          R"([{"label": "U", "note": "", "total": 3,
                                                          "count": 1, "examples": []}])"_json)}}) {
        SCOPED_TRACE(name);
        EXPECT_THROW(Decoder::parse(json).value<TaxRefundEstimate>(), DecodingError);
    }
}

TEST(TaxRefundEstimate, TheBasisLineSaysWhereTheIncomeCameFrom)
{
    // The source is compared exactly: "entered" gives the plain figure, while "Entered", another
    // word and no source at all give the wording with "~" and "estimated". The figures reach
    // basisText already formatted, so the estimate needs nothing but its source set.
    const struct
    {
        std::optional<QString> source;
        QString line;
    } cases[] = {
            {u"entered"_s, u"Based on $84,000 from the pays you entered · 32.5% marginal rate"_s},
            {u"Entered"_s, u"Based on ~$84,000 estimated income · 32.5% marginal rate"_s},
            {u"payroll"_s, u"Based on ~$84,000 estimated income · 32.5% marginal rate"_s},
            {std::nullopt, u"Based on ~$84,000 estimated income · 32.5% marginal rate"_s},
    };
    for (const auto &testCase : cases) {
        TaxRefundEstimate estimate;
        estimate.grossIncomeSource = testCase.source;
        EXPECT_EQ(estimate.basisText(u"$84,000"_s, u"32.5%"_s), testCase.line);
    }
}

TEST(TaxClaimablePage, APageWithoutANextLinkIsTheLast)
{
    const auto page = Decoder::parse(R"({"count": 1, "results": [{"id": "t-1",
        "date": "2025-03-02", "name": "Officeworks", "amount": "-42.00", "currency": "AUD",
        "kind": null, "suggestedKind": "equipment"}]})")
                              .value<TaxClaimablePage>();
    // The document has no next key at all, and that absence is what marks the last page.
    EXPECT_EQ(page.next, std::nullopt);
    // A null kind stays empty even though a suggestion is present; the suggestion does not fill it
    // in.
    EXPECT_EQ(page.results.value(0).kind, std::nullopt);
    EXPECT_EQ(page.results.value(0).suggestedKind, u"equipment"_s);
}

const auto payJson = R"({"id": "pay-1", "employer": "Harbour Logistics",
    "payDate": "2024-05-15", "earned": "250.50", "currency": "AUD", "status": "matched",
    "reasons": ["super"], "notSeenAnswer": "other_account"})"_json;

TEST(TaxPay, ReadsMissingPartsAsEmptyAndUnknownStatusesAsNoBankData)
{
    const auto pay = [](const QByteArray &json) {
        return Decoder::parse(json).value<TaxPay>();
    };
    // A status that is unknown, null or missing must not stop the pay from decoding; all three
    // read as noBankData. Without that, one new status word from the service would make a whole
    // ledger undecodable.
    const struct
    {
        const char *name;
        QByteArray json;
        TaxPayStatus status;
    } statuses[] = {
            {"matched", DecodeCase::text(payJson), TaxPayStatus::matched},
            {"not seen", with(payJson, "status", "not_seen"), TaxPayStatus::notSeen},
            {"another status", with(payJson, "status", "pending"), TaxPayStatus::noBankData},
            {"a null status", with(payJson, "status", nullptr), TaxPayStatus::noBankData},
            {"no status", without(payJson, {"status"}), TaxPayStatus::noBankData},
    };
    for (const auto &testCase : statuses) {
        SCOPED_TRACE(testCase.name);
        EXPECT_EQ(pay(testCase.json).status, testCase.status);
    }

    // A null QString equals any empty one, so this pins that the text is empty, not that it is
    // null.
    EXPECT_EQ(pay(with(payJson, "employer", nullptr)).employer, QString());
    EXPECT_EQ(pay(without(payJson, {"reasons"})).reasons, QStringList());
    // An empty answer counts as no answer, while the next line shows that a filled one is kept as
    // it came.
    EXPECT_EQ(pay(with(payJson, "notSeenAnswer", "")).notSeenAnswer, std::nullopt);
    EXPECT_EQ(pay(DecodeCase::text(payJson)).notSeenAnswer, u"other_account"_s);
    // As with the estimate, an amount sent as a number is refused rather than converted.
    EXPECT_THROW(pay(with(payJson, "earned", 250.5)), DecodingError);
}

// Built after payJson in the same file, which guarantees that payJson is initialised before it is
// copied in here. nlohmann turns a brace list of pairs led by strings into an object, so the lists
// are spelled out with json::array.
const auto ledgerJson = nlohmann::json {
        {"id", "ledger-1"},
        {"fyStart", "2023-07-01"},
        {"fyEnd", "2024-06-30"},
        {"years", nlohmann::json::array({{{"fyStart", "2023-07-01"}, {"fyEnd", "2024-06-30"}}})},
        {"currency", "AUD"},
        {"total", "1000"},
        {"pays", nlohmann::json::array({payJson})},
        {"reasons", nlohmann::json::array({{{"key", "super"}, {"label", "Super"}}})}};

TEST(TaxPayLedger, DecodesOnlyWithItsListsAndATextTotal)
{
    const auto ledger = [](const QByteArray &json) {
        return Decoder::parse(json).value<TaxPayLedger>();
    };
    // A ledger may lack its id, either by a missing key or by null. The lists and the total below
    // have no such leave.
    EXPECT_EQ(ledger(without(ledgerJson, {"id"})).id, std::nullopt);
    EXPECT_EQ(ledger(with(ledgerJson, "id", nullptr)).id, std::nullopt);
    for (const char *required : {"years", "pays", "reasons", "total"}) {
        SCOPED_TRACE(required);
        EXPECT_THROW(ledger(without(ledgerJson, {required})), DecodingError);
    }
    EXPECT_THROW(ledger(with(ledgerJson, "total", 1000)), DecodingError);
}

// The amount taken off is the 250.50 of pay-1: 1000 leaves 749.5 and 1000.50 leaves 750, both
// without trailing zeros. A total that holds no number counts as zero, which leaves -250.5. The
// sums are compared as text, so a binary rounding error would show.
TEST(TaxPayLedger, RemovingAPayTakesItsAmountOffTheTotalExactly)
{
    const auto ledger = Decoder::parse(DecodeCase::text(ledgerJson)).value<TaxPayLedger>();
    const struct
    {
        const char *name;
        QString total;
        QString expected;
    } cases[] = {
            {"a whole total", u"1000"_s, u"749.5"_s},
            {"a total with cents", u"1000.50"_s, u"750"_s},
            {"a total that holds no number", u"n/a"_s, u"-250.5"_s},
    };
    for (const auto &testCase : cases) {
        SCOPED_TRACE(testCase.name);
        // A copy for each case, so the decoded ledger is still untouched for the comparison after
        // the loop.
        TaxPayLedger shown = ledger;
        shown.total = testCase.total;
        // From here to the end of the loop body this name hides the without helper imported at the
        // top of the file.
        const TaxPayLedger without = shown.removingPay(u"pay-1"_s);
        EXPECT_EQ(without.total, testCase.expected);
        EXPECT_TRUE(without.pays.isEmpty());
        EXPECT_EQ(without.id, std::nullopt) << "the service never made this ledger";
        EXPECT_EQ(without.years, shown.years);
        EXPECT_EQ(without.reasons, shown.reasons);
    }
    // With no matching id the result equals the ledger in full, including the id that a real
    // removal clears.
    EXPECT_EQ(ledger.removingPay(u"pay-9"_s), ledger) << "an unknown pay changes nothing";
}

TEST(FinancialYearLabel, NamesASpanningYearWithAnEnDash)
{
    // Two dates in one year give the bare year; dates in different years give both, joined by the
    // dash. The year is taken from the front of the text without checking it, so the short "202"
    // appears as it stands.
    EXPECT_EQ(financialYearLabel(u"2024-01-01"_s, u"2024-12-31"_s), u"2024"_s);
    EXPECT_EQ(financialYearLabel(u"2023-07-01"_s, u"2024-06-30"_s), u"FY 2023\u20132024"_s);
    EXPECT_EQ(financialYearLabel(u"202"_s, u"2024-06-30"_s), u"FY 202\u20132024"_s);
}

TEST(TaxPayErrorMessage, NamesWhatTheServiceRefusedOrFallsBackToTheSaveText)
{
    // The caller supplies the text for a pay that was not found; the other texts come from
    // taxPayErrorMessage itself.
    const QString notFound = u"That pay is no longer there."_s;
    const QString saveFailed = u"Couldn't save that pay. Please try again."_s;
    const QString sentence = u"Pay dates must fall in the year."_s;
    // A known code is translated whatever the status, 409 or 500. A readable sentence is passed on
    // for 400 and 409 but not for 500, where the save text replaces it. An unknown code such as
    // "nope" is not shown to the user either, and an exception of a foreign type ends at the same
    // save text.
    const struct
    {
        const char *name;
        std::exception_ptr error;
        QString text;
    } cases[] = {
            {"a known code",
             std::make_exception_ptr(APIError::serverError(409, u"duplicate_pay"_s)),
             u"You already have a pay with that date, amount and employer."_s},
            {"a known code on a 500",
             std::make_exception_ptr(APIError::serverError(500, u"too_many_pays"_s)),
             u"You've reached the limit on pays you can enter."_s},
            {"a sentence on a 400", std::make_exception_ptr(APIError::serverError(400, sentence)),
             sentence},
            {"a sentence on a 409", std::make_exception_ptr(APIError::serverError(409, sentence)),
             sentence},
            {"a sentence on a 500", std::make_exception_ptr(APIError::serverError(500, sentence)),
             saveFailed},
            {"an unknown code", std::make_exception_ptr(APIError::serverError(409, u"nope"_s)),
             saveFailed},
            {"no message", std::make_exception_ptr(APIError::serverError(400, std::nullopt)),
             saveFailed},
            {"not found", std::make_exception_ptr(APIError::notFound()), notFound},
            {"no answer", std::make_exception_ptr(APIError::noResponse()),
             u"No response from server. Check your connection."_s},
            {"signed out", std::make_exception_ptr(APIError::unauthorized()), saveFailed},
            {"not an APIError", std::make_exception_ptr(std::runtime_error("x")), saveFailed},
    };
    for (const auto &testCase : cases) {
        SCOPED_TRACE(testCase.name);
        EXPECT_EQ(taxPayErrorMessage(testCase.error, notFound), testCase.text);
    }
}

} // namespace
