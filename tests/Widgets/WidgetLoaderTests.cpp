/*
 * Drives a widget loader with a credential held in memory, scripted fetch answers and a fixed
 * time, and checks what it shows, when it asks to be reloaded and what it leaves in its stores.
 * Tests first set the credential, the snapshot or the queued answers, then run a load to its end
 * on a newly built loader. What one load leaves for the next therefore lies in the credential and
 * snapshot stores, not in a loader object. The last test replaces the scripted answers with
 * requests to a fake service.
 */
#include "Widgets/WidgetLoader.h"

#include "Shared/SharedIdentifiers.h"
#include "TestSupport/QtPrinters.h"
#include "TestSupport/RunTask.h"
#include "TestSupport/ScopedPreferences.h"
#include "Widgets/SharedWidgetFetch.h"

#include "FakeService.h"
#include "TestSupport/OrdinaryTime.h"

#include <QNetworkAccessManager>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

using namespace Qt::StringLiterals;

namespace WidgetLoaderTestsFile {

// Keeps the credential in a public optional, so a test can set it, inspect it or change it while a
// fetch is under way. An empty optional means nobody is signed in.
class HeldCredential final : public WidgetCredentialStoring
{
public:
    std::optional<WidgetCredential> load() const override { return stored; }
    void save(const WidgetCredential &credential) override { stored = credential; }
    bool remove() override
    {
        stored.reset();
        return true;
    }

    std::optional<WidgetCredential> stored;
};

// The expiry, 2'000'000'000 seconds after the epoch, falls in 2033, well after the 2026 time the
// tests load at, so expiry plays no part in their results.
WidgetCredential credentialWith(const QString &token)
{
    return {token, QDateTime::fromSecsSinceEpoch(2'000'000'000, QTimeZone::utc()),
            QUrl(u"http://127.0.0.1:8000/"_s)};
}

// Two calls with the same arguments give equal summaries, which lets a test build its expected
// value afresh instead of keeping the one it saved.
WidgetSummary summaryWith(bool hasBank, qint64 refreshAfterSeconds)
{
    WidgetSummary summary;
    summary.generatedAt = u"2026-01-24T08:15:02Z"_s;
    summary.currency = u"AUD"_s;
    summary.hasBank = hasBank;
    summary.refreshAfterSeconds = refreshAfterSeconds;
    return summary;
}

// Handed to load() as the current time, so ages and reload times come out exact whatever the
// system clock says.
const QDateTime now = QDateTime(QDate(2026, 1, 24), QTime(9, 0), QTimeZone::utc());

class WidgetLoaderTests : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A fatal failure here keeps the test body from running without usable scoped preferences.
        ASSERT_TRUE(preferences.isValid());
        SharedIdentifiers::setAppIdentifierPrefix(u"PELFIN."_s);
        SharedIdentifiers::setBundleIdentifier(u"app.pelfin.Pelfin.Widgets"_s);
        credentials->stored = credentialWith(u"first"_s);
    }

    // Builds a new loader per call. It shares the credential store by pointer, and its own
    // WidgetSnapshotStore reads and writes the same snapshot as the fixture's, which is how tests
    // plant and inspect one. The fetch captures the fixture, so a loader must not outlive it.
    WidgetLoader loader()
    {
        return WidgetLoader(
                credentials, WidgetSnapshotStore(),
                [this](const WidgetCredential &credential) -> QCoro::Task<WidgetFetchOutcome> {
                    fetchedWith.append(credential.token);
                    // The hook is emptied before it runs, so it acts during the first fetch only
                    // and a repeated fetch does not trigger it again.
                    if (duringFetch)
                        std::exchange(duringFetch, nullptr)();
                    // Answers are taken from the front until one is left, and that one is repeated
                    // for later fetches. The list must hold at least one, since first() needs an
                    // element.
                    co_return answers.size() > 1 ? answers.takeFirst() : answers.first();
                });
    }

    WidgetLoad load(const QDateTime &at = now) { return TestSupport::runTask(loader().load(at)); }

    TestSupport::ScopedPreferences preferences;
    std::shared_ptr<HeldCredential> credentials = std::make_shared<HeldCredential>();
    WidgetSnapshotStore snapshots;
    QList<WidgetFetchOutcome> answers {{WidgetFetchOutcome::Failed {}}};
    std::function<void()> duringFetch;
    QList<QString> fetchedWith;
};

TEST_F(WidgetLoaderTests, WithoutACredentialClearsTheSnapshotAndSendsNothing)
{
    credentials->stored.reset();
    snapshots.save({summaryWith(true, 600), now});
    // With no credential the next load is due 900 seconds on, at 09:15 for a load at 09:00.
    EXPECT_EQ(load(), (WidgetLoad {{WidgetContent::SignedOut {}}, now.addSecs(900)}));
    EXPECT_FALSE(snapshots.load());
    EXPECT_TRUE(fetchedWith.isEmpty());
    EXPECT_EQ(loader().cachedContent(), std::nullopt);
}

TEST_F(WidgetLoaderTests, ReusesOnlyASnapshotYoungerThanTwentySeconds)
{
    // The limit is exclusive: 19.9 seconds is still reused, exactly 20 is not. A negative age is a
    // snapshot dated one minute ahead of now, which also counts as young.
    const struct
    {
        qint64 ageMilliseconds;
        bool fetches;
    } cases[] = {{19'900, false}, {20'000, true}, {-60'000, false}};
    for (const auto &scenario : cases) {
        fetchedWith.clear();
        const QDateTime fetchedAt = now.addMSecs(-scenario.ageMilliseconds);
        snapshots.save({summaryWith(true, 600), fetchedAt});
        const WidgetLoad loaded = load();
        EXPECT_EQ(!fetchedWith.isEmpty(), scenario.fetches) << scenario.ageMilliseconds;
        if (!scenario.fetches) {
            // The reload time counts from the fetch, not from this load: a snapshot fetched at
            // 08:59:40.1 with 600 seconds to run is due at 09:09:40.1.
            EXPECT_EQ(loaded,
                      (WidgetLoad {
                              {WidgetContent::Summary {summaryWith(true, 600), fetchedAt, false}},
                              fetchedAt.addSecs(600)}));
        }
    }
}

TEST_F(WidgetLoaderTests, SavesAGoodSummaryAndReloadsWhenItSays)
{
    // The delay is taken as given: zero makes the reload due at once, and 1800 gives 09:30 even
    // when there is no bank to show.
    const struct
    {
        bool hasBank;
        qint64 refreshAfterSeconds;
    } cases[] = {{true, 600}, {true, 0}, {false, 1800}};
    for (const auto &scenario : cases) {
        const WidgetSummary summary = summaryWith(scenario.hasBank, scenario.refreshAfterSeconds);
        answers = {{summary}};
        const WidgetLoad loaded = load();
        const WidgetContent expected = scenario.hasBank
                ? WidgetContent {WidgetContent::Summary {summary, now, false}}
                : WidgetContent {WidgetContent::NoBank {}};
        EXPECT_EQ(loaded, (WidgetLoad {expected, now.addSecs(scenario.refreshAfterSeconds)}));
        // The summary is stored even when it has no bank and the face shows NoBank instead.
        EXPECT_EQ(snapshots.load(), (WidgetSnapshot {summary, now}));
        // Without this the next case would find a snapshot of age zero and reuse it instead of
        // fetching its own answer.
        snapshots.clear();
    }
}

TEST_F(WidgetLoaderTests, AFailureShowsTheStoredSummaryOfAnyAgeAsStale)
{
    const QDateTime twoDaysBack = now.addDays(-2);
    snapshots.save({summaryWith(true, 600), twoDaysBack});
    // The fixture's default answer is a failure. The summary keeps its old fetch time and is
    // marked stale, while the retry counts 900 seconds from now.
    EXPECT_EQ(load(),
              (WidgetLoad {{WidgetContent::Summary {summaryWith(true, 600), twoDaysBack, true}},
                           now.addSecs(900)}));
    EXPECT_EQ(snapshots.load(), (WidgetSnapshot {summaryWith(true, 600), twoDaysBack}));

    snapshots.clear();
    EXPECT_EQ(load().content, WidgetContent {WidgetContent::Unavailable {}});
    EXPECT_EQ(loader().cachedContent(), std::nullopt);
}

TEST_F(WidgetLoaderTests, ARefusalOfTheVersionKeepsBothStores)
{
    // An hour is past the twenty seconds of reuse, so the load has to fetch and meets the refusal.
    const QDateTime old = now.addSecs(-3600);
    snapshots.save({summaryWith(true, 600), old});
    answers = {{WidgetFetchOutcome::UpdateRequired {QUrl(u"https://example.com/get"_s)}}};
    EXPECT_EQ(load(),
              (WidgetLoad {{WidgetContent::UpdateRequired {QUrl(u"https://example.com/get"_s)}},
                           now.addSecs(900)}));
    EXPECT_TRUE(credentials->stored);
    EXPECT_TRUE(snapshots.load());
    // Cached content carries the stale flag unset, even for a snapshot an hour old.
    EXPECT_EQ(loader().cachedContent(),
              (WidgetContent {WidgetContent::Summary {summaryWith(true, 600), old, false}}));
}

TEST_F(WidgetLoaderTests, ARefusedTokenDeletesTheCredentialAndTheSnapshot)
{
    snapshots.save({summaryWith(true, 600), now.addSecs(-3600)});
    answers = {{WidgetFetchOutcome::SignedOut {}}};
    EXPECT_EQ(load().content, WidgetContent {WidgetContent::SignedOut {}});
    EXPECT_FALSE(credentials->stored);
    EXPECT_FALSE(snapshots.load());

    // The second load finds the credential gone, so it reports signed out without a fetch,
    // although the same refusal is still queued.
    fetchedWith.clear();
    EXPECT_EQ(load().content, WidgetContent {WidgetContent::SignedOut {}});
    EXPECT_TRUE(fetchedWith.isEmpty());
}

TEST_F(WidgetLoaderTests, AnAnswerForACredentialSinceDeletedSavesNothing)
{
    answers = {{summaryWith(true, 600)}};
    // Signs out between the request and its answer. The loader has to look at the store again
    // afterwards, or a good summary would be saved for a user who has left.
    duringFetch = [this] {
        credentials->remove();
    };
    EXPECT_EQ(load(), (WidgetLoad {{WidgetContent::SignedOut {}}, now.addSecs(900)}));
    EXPECT_FALSE(snapshots.load());
}

TEST_F(WidgetLoaderTests, AnAnswerForAReplacedCredentialIsAskedAgainWithTheNewOne)
{
    // The previous user's token is refused while the next user signs in: the new credential
    // stays and the next user's summary is what shows.
    answers = {{WidgetFetchOutcome::SignedOut {}}, {summaryWith(true, 600)}};
    duringFetch = [this] {
        credentials->stored = credentialWith(u"second"_s);
    };
    EXPECT_EQ(load().content,
              (WidgetContent {WidgetContent::Summary {summaryWith(true, 600), now, false}}));
    // The refusal belongs to "first" while the store already holds "second", so nothing is deleted
    // and a second fetch takes the queued summary.
    EXPECT_EQ(fetchedWith, (QList<QString> {u"first"_s, u"second"_s}));
    EXPECT_EQ(credentials->stored, credentialWith(u"second"_s));
    EXPECT_EQ(snapshots.load(), (WidgetSnapshot {summaryWith(true, 600), now}));
}

TEST_F(WidgetLoaderTests, TheServiceAnswersOnlyTheIssuedTokenAndItsRefusalSignsOut)
{
    FakeService service {TestSupport::ordinaryServiceTime()};
    service.start();
    const QUrl base(QString::fromStdString(service.baseUrl()));
    const QString issued
            = QString::fromStdString(service.demo("auth-widget-token.json").at("widgetToken"));
    QNetworkAccessManager network;
    // The fetch holds the network manager by reference, so these loaders must finish before it
    // goes out of scope, as runTask ensures.
    const auto loaderOverService = [&] {
        return WidgetLoader(credentials, WidgetSnapshotStore(), [&](const WidgetCredential &used) {
            return SharedWidgetFetch::fetchSummary(used, network, u"3.1.0"_s, false);
        });
    };

    credentials->stored = WidgetCredential {issued, now.addDays(7), base};
    const WidgetLoad loaded = TestSupport::runTask(loaderOverService().load(now));
    EXPECT_TRUE(std::holds_alternative<WidgetContent::Summary>(loaded.content.value));
    EXPECT_TRUE(snapshots.load());

    service.script("GET", "bank/widgets/summary/", Fake::Answer::json({{"detail", "gone"}}, 401));
    // Loading 60 seconds later takes the snapshot just saved past its twenty seconds of reuse. At
    // the same time it would be shown again and the 401 never requested.
    EXPECT_EQ(TestSupport::runTask(loaderOverService().load(now.addSecs(60))).content,
              WidgetContent {WidgetContent::SignedOut {}});
    EXPECT_FALSE(credentials->stored);
    EXPECT_FALSE(snapshots.load());

    // The refusal above emptied both stores, so this load at the earlier time still has to ask the
    // service, now with a token it did not issue.
    credentials->stored = WidgetCredential {u"someone-else"_s, now.addDays(7), base};
    EXPECT_EQ(TestSupport::runTask(loaderOverService().load(now)).content,
              WidgetContent {WidgetContent::SignedOut {}});
}

} // namespace WidgetLoaderTestsFile
