/*
 * Runs NotificationPreferenceService over a fake HTTP service, first on how loadAll gathers pages
 * and then on single requests. In the paging tests serve turns a function of the offset into the
 * route's handler, and the recorded requests show which offsets the service asked for. Preferences
 * are numbered by position, so gaps, repeats and wrong order show in the ids. The later tests rely
 * on the fake's demo data, which keeps changes between requests, and each of them creates its own
 * fake to start afresh.
 */
#include "Services/NotificationPreferenceService.h"

#include "Networking/APIError.h"
#include "Services/ServiceOverFake.h"
#include "TestSupport/QtPrinters.h"
#include "TestSupport/RunTask.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

using namespace Qt::StringLiterals;
using TestSupport::runTask;

namespace {

constexpr auto preferencesPath = "notifications/preferences/";

using PageAnswer = std::function<Fake::Answer(int offset)>;

// The service takes the link as a sign that there is more, not as the place to go on from, so the
// offset in it may differ from the one requested next.
std::string nextLink(int offset)
{
    return "https://api.pelfin.example/notifications/preferences/?channel=push&limit=20&offset="
            + std::to_string(offset);
}

// `count` preferences numbered from `first`, so that a list shows where each came from.
Fake::Answer notificationPreferencePage(int first, int count, std::optional<std::string> next)
{
    // For first 20 and count 5 the ids run from np_20 to np_24, with the even numbers switched on.
    // A count of 0 gives a valid page with no results.
    auto results = nlohmann::json::array();
    for (int number = first; number < first + count; ++number)
        results.push_back({{"id", "np_" + std::to_string(number)},
                           {"notificationType", "kind_" + std::to_string(number)},
                           {"channel", "push"},
                           {"isEnabled", number % 2 == 0}});
    // The total is null, so the end of the list has to be found from the links and the results.
    return Fake::Answer::json({{"count", nullptr},
                               {"next", next ? nlohmann::json(*next) : nlohmann::json()},
                               {"previous", nullptr},
                               {"results", results}});
}

// The service's preferences served by a handler of the offset each request asks for.
class PreferencePagesTest : public ::testing::Test
{
protected:
    void serve(PageAnswer answer)
    {
        // Each call replaces the handler of the row before. The answer is captured by copy because
        // the handler is used after serve has returned.
        m_over.fake.route("GET", preferencesPath, [answer](const Fake::RecordedRequest &request) {
            const auto offset
                    = std::find_if(request.query.cbegin(), request.query.cend(),
                                   [](const auto &item) { return item.first == "offset"; });
            // A request without an offset reaches the handler as -1 instead of passing for the
            // first page.
            return answer(offset == request.query.cend() ? -1 : std::stoi(offset->second));
        });
    }

    // Covers every request since the fixture was made, so a test that loads more than once must
    // cut off the earlier ones.
    std::vector<int> requestedOffsets() const
    {
        std::vector<int> offsets;
        for (const auto &request : m_over.fake.requestsTo("GET", preferencesPath)) {
            for (const auto &[name, value] : request.query) {
                if (name == "offset")
                    offsets.push_back(std::stoi(value));
            }
        }
        return offsets;
    }

    QList<NotificationPreference> loadAll()
    {
        return runTask(m_over.service().loadAll(u"push"_s, std::nullopt, {}));
    }

    ServiceOverFake<NotificationPreferenceService> m_over;
};

// The offsets of full pages: 50 pages give 0, 20 and so on up to 980.
std::vector<int> everyTwentieth(int pages)
{
    std::vector<int> offsets;
    for (int notificationPreferencePage = 0; notificationPreferencePage < pages;
         ++notificationPreferencePage)
        offsets.push_back(notificationPreferencePage * 20);
    return offsets;
}

TEST_F(PreferencePagesTest, WalksThePagesByTheNumberGatheredUntilOneAddsNothing)
{
    // Two rows stop a service that repeats itself. When the first page comes again, its 20 ids are
    // already known, so the load ends with 20. When the page at 20 links to 20 once more, that
    // link has been seen, so the load ends with 40 and does not ask for 40.
    const struct
    {
        const char *name;
        PageAnswer answer;
        std::vector<int> offsets;
        int gathered;
    } cases[] {
            {"45 in pages of 20, 20 and 5",
             [](int offset) {
                 // At offset 40 the smaller of 20 and 5 is 5, and 40 + 5 is not below 45, so the
                 // last page has no link.
                 const int count = std::min(20, 45 - offset);
                 return notificationPreferencePage(
                         offset, count,
                         offset + count < 45 ? std::optional(nextLink(offset + 20)) : std::nullopt);
             },
             {0, 20, 40},
             45},
            {"a short first page with a next link",
             [](int offset) {
                 // The link names 20, but only 15 were gathered, so the next request asks for 15;
                 // following the link would skip np_15 to np_19.
                 return offset == 0 ? notificationPreferencePage(0, 15, nextLink(20))
                                    : notificationPreferencePage(offset, 5, std::nullopt);
             },
             {0, 15},
             20},
            {"a next link on an empty page",
             [](int offset) {
                 // The second page is empty yet promises more; adding nothing is enough to end the
                 // load.
                 return notificationPreferencePage(offset, offset == 0 ? 20 : 0,
                                                   nextLink(offset + 20));
             },
             {0, 20},
             20},
            {"nothing at all",
             [](int) { return notificationPreferencePage(0, 0, std::nullopt); },
             {0},
             0},
            {"a service that answers its first page again",
             [](int) { return notificationPreferencePage(0, 20, nextLink(20)); },
             {0, 20},
             20},
            {"a next link an earlier page gave",
             [](int offset) { return notificationPreferencePage(offset, 20, nextLink(20)); },
             {0, 20},
             40},
            {"pages that never end",
             [](int offset) {
                 // Every page is new and links onward, so only the limit on pages ends this load:
                 // 50 pages of 20 give 1000, returned without an error.
                 return notificationPreferencePage(offset, 20, nextLink(offset + 20));
             },
             everyTwentieth(50), 1000},
    };
    for (const auto &row : cases) {
        SCOPED_TRACE(row.name);
        const auto before = m_over.fake.requestCount("GET", preferencesPath);
        serve(row.answer);
        const QList<NotificationPreference> preferences = loadAll();
        std::vector<int> offsets = requestedOffsets();
        // The fake records across rows, so the offsets of the earlier rows are dropped from the
        // front.
        offsets.erase(offsets.begin(), offsets.begin() + std::ptrdiff_t(before));
        EXPECT_EQ(offsets, row.offsets);
        // Has to stop the test on a mismatch, because the loop below indexes up to the expected
        // number.
        ASSERT_EQ(preferences.size(), row.gathered);
        for (int index = 0; index < row.gathered; ++index) {
            ASSERT_EQ(preferences[index].id, u"np_"_s + QString::number(index))
                    << "in page order, each once";
        }
    }
}

TEST_F(PreferencePagesTest, AFailedPageFailsTheLoadWithoutTryingAgain)
{
    // Starts from a valid page and takes out one field, so the missing switch is the only reason
    // for the load to fail.
    auto withoutSwitch
            = nlohmann::json::parse(notificationPreferencePage(20, 1, std::nullopt).body);
    withoutSwitch["results"][0].erase("isEnabled");
    // A refusal keeps its own kind, while an answer that arrives but cannot be read is reported as
    // noResponse.
    const struct
    {
        const char *name;
        Fake::Answer secondPage;
        APIError::Kind kind;
    } cases[] {
            {"a refusal", Fake::Answer::json({{"detail", "Try again later."}}, 503),
             APIError::Kind::serverError},
            {"a preference without its switch", Fake::Answer::json(withoutSwitch),
             APIError::Kind::noResponse},
    };
    for (const auto &row : cases) {
        SCOPED_TRACE(row.name);
        const auto before = m_over.fake.requestCount("GET", preferencesPath);
        serve([&row](int offset) {
            return offset == 0 ? notificationPreferencePage(0, 20, nextLink(20)) : row.secondPage;
        });
        // Caught by hand because the kind is checked as well as the type. The 20 preferences of
        // the good first page are not returned as a partial list.
        try {
            loadAll();
            ADD_FAILURE() << "the load did not fail";
        } catch (const APIError &error) {
            EXPECT_EQ(error.kind(), row.kind) << error.what();
        }
        // One request for each page; another attempt at the second page would make it 3.
        EXPECT_EQ(m_over.fake.requestCount("GET", preferencesPath) - before, 2u);
    }
}

TEST(NotificationPreferenceService, AsksForTheChannelAndKindGiven)
{
    ServiceOverFake<NotificationPreferenceService> over;
    const auto all = runTask(over.service().loadAll(u"push"_s, std::nullopt, {}));
    EXPECT_EQ(all.size(), 5) << "the demo account's five push switches";
    EXPECT_EQ(over.lastRequest("GET", preferencesPath).target,
              "/notifications/preferences/?channel=push&limit=20&offset=0");

    const auto digestOnly
            = nlohmann::json::array({over.fake.demo("notifications-preference.json")});
    // This answer has neither a count nor a previous link, so the load must manage with next and
    // results alone.
    over.fake.script("GET", preferencesPath,
                     Fake::Answer::json({{"next", nullptr}, {"results", digestOnly}}));
    const auto digest = runTask(over.service().loadAll(u"push"_s, u"weekly_digest"_s, {}));
    EXPECT_EQ(digest,
              (QList {NotificationPreference {u"np_04"_s, u"weekly_digest"_s, u"push"_s, true}}));
    EXPECT_EQ(over.lastRequest("GET", preferencesPath).target,
              "/notifications/preferences/?channel=push&notificationType=weekly_digest&limit=20&"
              "offset=0");
}

TEST(NotificationPreferenceService, CreatesAndChangesOneSwitch)
{
    ServiceOverFake<NotificationPreferenceService> over;
    const auto created
            = runTask(over.service().createPreference(u"weekly_digest"_s, u"push"_s, false, {}));
    EXPECT_EQ(created.id, u"np_04"_s);
    // The service sends no id; the one checked above comes from the answer.
    EXPECT_EQ(over.lastRequest("POST", preferencesPath).jsonBody(),
              (nlohmann::json {{"notificationType", "weekly_digest"},
                               {"channel", "push"},
                               {"isEnabled", false}}));

    const auto changed = runTask(over.service().updatePreference(u"np_04"_s, true, {}));
    EXPECT_TRUE(changed.isEnabled);
    // The route is looked up by its pattern, while the target shows the id that was actually put
    // into the path.
    const auto update = over.lastRequest("PATCH", "notifications/preferences/{id}/");
    EXPECT_EQ(update.target, "/notifications/preferences/np_04/");
    // Only the switch is sent, so a change cannot overwrite the kind or the channel.
    EXPECT_EQ(update.jsonBody(), (nlohmann::json {{"isEnabled", true}}));

    over.fake.script("PATCH", "notifications/preferences/{id}/",
                     Fake::Answer::json({{"detail", "Not found."}}, 404));
    EXPECT_THROW(runTask(over.service().updatePreference(u"np_99"_s, true, {})), APIError);
}

TEST(NotificationPreferenceService, TheDemoKeepsWhatIsSetAndRefusesABadChangeWhole)
{
    ServiceOverFake<NotificationPreferenceService> over;
    // Reads the state back through a fresh load. An empty result means that the kind is absent,
    // which the comparisons with true and false keep apart from a switch that is off.
    const auto enabledOf = [&](const QString &kind) {
        for (const auto &preference : runTask(over.service().loadAll(u"push"_s, kind, {})))
            return std::optional<bool>(preference.isEnabled);
        return std::optional<bool>();
    };

    EXPECT_TRUE(runTask(over.service().updatePreference(u"np_03"_s, true, {})).isEnabled);
    EXPECT_EQ(enabledOf(u"recurring_expense_reminder"_s), true) << "a reload shows the change";

    const auto made = runTask(over.service().createPreference(u"tips"_s, u"push"_s, false, {}));
    EXPECT_EQ(made.notificationType, u"tips"_s);
    EXPECT_EQ(enabledOf(u"tips"_s), false);
    // The demo account starts with five push switches, and the one just created makes six.
    EXPECT_EQ(runTask(over.service().loadAll(u"push"_s, std::nullopt, {})).size(), 6);

    EXPECT_THROW(runTask(over.service().updatePreference(u"np_99"_s, true, {})), APIError);
    // Asks the fake directly, because updatePreference takes a bool and could not send the text
    // "no".
    const auto refused = over.fake.routeAnswer("PATCH", "notifications/preferences/np_01/",
                                               R"({"isEnabled": "no"})");
    ASSERT_TRUE(refused);
    EXPECT_EQ(refused->status, 400);
    EXPECT_EQ(enabledOf(u"spending_alert"_s), true) << "a refused change changes nothing";
}

} // namespace
