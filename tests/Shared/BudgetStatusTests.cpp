/*
 * Checks how a budget status travels from service text to screen: raw text becomes a status, JSON
 * decodes to and encodes from it, and a status yields a tint and a label. Reading raw text is
 * strict and gives nothing for an unknown text, while decoding JSON is lenient and falls back to
 * onTrack; a JSON value of another type is an error in either case. Most checks are tables run in
 * a loop, with a trace naming the failing row. The label tests change the application language, so
 * their fixture saves it first and restores it afterwards.
 */
#include "Shared/BudgetStatus.h"
#include "TestSupport/QtPrinters.h"

#include "Platform/Decoder.h"
#include "Platform/DecodingError.h"
#include "Platform/JsonBody.h"
#include "Shared/AppLanguage.h"
#include "Shared/Palette.h"
#include "Shared/SharedIdentifiers.h"

#include <QByteArray>
#include <QColor>
#include <QString>

#include <gtest/gtest.h>

#include <optional>
#include <ostream>

using namespace Qt::StringLiterals;

// GoogleTest finds this overload by argument-dependent lookup, so it must stay in the global
// namespace beside BudgetStatus; inside the anonymous namespace below it would not be found.
static void PrintTo(BudgetStatus status, std::ostream *out)
{
    *out << status.rawValue().toStdString();
}

namespace {

TEST(BudgetStatusTest, readsOnlyTheServicesExactTexts)
{
    const struct
    {
        QString text;
        // Empty means the text is refused. The near misses differ by case, a space or a suffix, so
        // matching may neither trim nor fold case.
        std::optional<BudgetStatus> status;
    } cases[] = {
            {u"on_track"_s, BudgetStatus::onTrack},
            {u"risk"_s, BudgetStatus::risk},
            {u"critical"_s, BudgetStatus::critical},
            {u"over"_s, BudgetStatus::over},
            {u""_s, std::nullopt},
            {u"Risk"_s, std::nullopt},
            {u"on track"_s, std::nullopt},
            {u"over_budget"_s, std::nullopt},
            {u" over"_s, std::nullopt},
    };
    for (const auto &[text, status] : cases) {
        SCOPED_TRACE(text.toStdString());
        EXPECT_EQ(BudgetStatus::fromRawValue(text), status);
    }
}

TEST(BudgetStatusTest, decodesAnUnknownTextAsOnTrack)
{
    const struct
    {
        // Each literal keeps its inner quotes because the whole JSON document is a single string,
        // decoded at the root without a key.
        const char *json;
        BudgetStatus status;
    } cases[] = {
            {R"("on_track")", BudgetStatus::onTrack},  {R"("risk")", BudgetStatus::risk},
            {R"("critical")", BudgetStatus::critical}, {R"("over")", BudgetStatus::over},
            {R"("")", BudgetStatus::onTrack},          {R"("over_budget")", BudgetStatus::onTrack},
            {R"("RISK")", BudgetStatus::onTrack},
    };
    for (const auto &[json, status] : cases) {
        SCOPED_TRACE(json);
        EXPECT_EQ(Decoder::parse(json).value<BudgetStatus>(), status);
    }
}

TEST(BudgetStatusTest, aValueThatIsNotTextIsADecodingError)
{
    // The array and the object both contain a valid text, yet neither may be unwrapped to reach
    // it.
    for (const char *json : {R"({"status":1})", R"({"status":true})", R"({"status":["risk"]})",
                             R"({"status":{"raw":"risk"}})"}) {
        SCOPED_TRACE(json);
        try {
            Decoder::parse(json).decodeIfPresent<BudgetStatus>("status");
            // Reached only when nothing was thrown; without it, a value that decoded quietly would
            // pass the test.
            ADD_FAILURE() << "decoded";
        } catch (const DecodingError &error) {
            EXPECT_EQ(error.kind(), DecodingError::Kind::typeMismatch);
            EXPECT_EQ(error.pathText(), u"status"_s);
        }
    }
    // Null counts as an absent value, so it gives neither an error nor the onTrack fallback.
    EXPECT_EQ(Decoder::parse(R"({"status":null})").decodeIfPresent<BudgetStatus>("status"),
              std::nullopt);
}

TEST(BudgetStatusTest, encodesToTheTextItDecodesFrom)
{
    // Since unknown text decodes to onTrack, a wrong raw text for another status would come back
    // as onTrack and fail here.
    for (const BudgetStatus status : BudgetStatus::allCases()) {
        SCOPED_TRACE(status.rawValue().toStdString());
        const QByteArray body = JsonBody().set("status", status.rawValue()).toJson();
        EXPECT_EQ(Decoder::parse(body).decode<BudgetStatus>("status"), status);
    }
    // The round trip cannot notice a text changed on both sides at once, so one encoded body is
    // pinned literally.
    EXPECT_EQ(JsonBody().set("status", BudgetStatus(BudgetStatus::risk).rawValue()).toJson(),
              QByteArray(R"({"status":"risk"})"));
}

TEST(BudgetStatusTest, tintsEachStatusFromThePalette)
{
    for (const Palette::ColorScheme scheme :
         {Palette::ColorScheme::light, Palette::ColorScheme::dark}) {
        const Palette &palette = Palette::forScheme(scheme);
        QColor fadedAmber = palette.warning;
        // 204 of 255 is 80% opacity. QColor compares alpha too, so this keeps risk distinct from
        // critical, which uses the same amber at its own opacity.
        fadedAmber.setAlpha(204);
        EXPECT_EQ(BudgetStatus(BudgetStatus::onTrack).tint(scheme), palette.brand);
        EXPECT_EQ(BudgetStatus(BudgetStatus::risk).tint(scheme), fadedAmber);
        EXPECT_EQ(BudgetStatus(BudgetStatus::critical).tint(scheme), palette.warning);
        EXPECT_EQ(BudgetStatus(BudgetStatus::over).tint(scheme), palette.systemRed);
    }
}

// Labels in English, whatever language the machine running the tests is set to.
class BudgetStatusLabelTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Must be read before apply, or the language to restore would already be English.
        m_previous = AppLanguage::current();
        AppLanguage::apply(AppLanguage::english, {SharedIdentifiers::sharedDefaults()});
    }

    // GoogleTest runs this even after a failed expectation, so the language does not leak into
    // later tests.
    void TearDown() override
    {
        AppLanguage::apply(m_previous, {SharedIdentifiers::sharedDefaults()});
    }

private:
    AppLanguage m_previous;
};

TEST_F(BudgetStatusLabelTest, countsDaysLeftExceptWhenOverBudget)
{
    const struct
    {
        BudgetStatus status;
        // May be negative: -2 is printed as it is, not clamped to zero. An over status ignores the
        // count, so 5 and 0 give the same label.
        qint64 daysLeft;
        QString label;
    } cases[] = {
            {BudgetStatus::onTrack, 5, u"On track · 5 days left"_s},
            {BudgetStatus::risk, 0, u"Risk · 0 days left"_s},
            {BudgetStatus::critical, -2, u"Critical · -2 days left"_s},
            {BudgetStatus::over, 5, u"Over budget"_s},
            {BudgetStatus::over, 0, u"Over budget"_s},
    };
    for (const auto &[status, daysLeft, label] : cases) {
        SCOPED_TRACE(label.toStdString());
        EXPECT_EQ(status.label(daysLeft), label);
    }
}

} // namespace
