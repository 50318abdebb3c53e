/*
 * Checks that a widget snapshot saved through WidgetSnapshotStore comes back unchanged from
 * preferences, and what happens to records that are damaged, extended, cleared or impossible to
 * write. The fixture sets up scoped preferences and opens one UserDefaults over them, which each
 * test shares between the store and its own direct reads and writes under
 * WidgetSnapshotStore::key. Tests either go through save and load, or plant an altered record with
 * storeRecord and then load it. The last test does without the fixture, because it uses the
 * store's default constructor and looks at the database file behind it.
 */
#include "Shared/SharedIdentifiers.h"
#include "Shared/WidgetSnapshotStore.h"

#include "Platform/Decoder.h"
#include "Platform/UserDefaults.h"

#include "TestSupport/QtPrinters.h"
#include "TestSupport/ScopedPreferences.h"

#include <QFile>
#include <QFileDevice>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <functional>
#include <limits>
#include <memory>
#include <optional>

using namespace Qt::StringLiterals;
using nlohmann::json;

namespace {

// ISODateWithMs takes text with or without a fraction of a second, so one helper serves both whole
// seconds and 03.457. A text that does not parse would give an invalid QDateTime.
QDateTime utcMoment(const QString &isoText)
{
    return QDateTime::fromString(isoText, Qt::ISODateWithMs).toUTC();
}

// The fetch time has 457 milliseconds on purpose: a store that rounded to whole seconds would fail
// the equality checks. Optional fields such as dataAsOf and categoryLabel are left unset, so they
// must come back unset too.
const WidgetSnapshot snapshot {.summary
                               = {.generatedAt = u"2026-01-24T08:15:02Z"_s,
                                  .currency = u"AUD"_s,
                                  .hasBank = true,
                                  .refreshAfterSeconds = 1800,
                                  .safeToSpend = {.available = true, .amount = u"412.35"_s},
                                  .budgets = {{.id = u"b-1"_s,
                                               .category = u"Dining"_s,
                                               .limit = u"300.00"_s,
                                               .spent = u"318.40"_s,
                                               .remaining = u"-18.40"_s,
                                               .fraction = 1.0613,
                                               .status = BudgetStatus::over,
                                               .periodEnd = u"2026-01-31"_s,
                                               .daysLeft = 7}},
                                  .bills = {}},
                               .fetchedAt = utcMoment(u"2026-01-24T08:15:03.457Z"_s)};

class WidgetSnapshotStoreTest : public testing::Test
{
protected:
    void SetUp() override
    {
        // A fatal failure here keeps the test body from running, so no test goes on without its
        // scoped preferences or with a null defaults.
        ASSERT_TRUE(preferences.isValid());
        defaults = UserDefaults::open(u"PELFIN.app.pelfin.Pelfin"_s);
        ASSERT_TRUE(defaults);
    }

    // A stored record: the snapshot as saved, changed by the test.
    void storeRecord(const std::function<void(json &)> &change)
    {
        // Starting from the snapshot's own JSON gives a record that loads, so whatever a test then
        // sees comes from its one change.
        json record = json::parse(snapshot.toJson().value().toStdString());
        change(record);
        // The QByteArray makes this a data value; a QString would be stored as text, which load
        // refuses.
        ASSERT_TRUE(
                defaults->set(WidgetSnapshotStore::key, QByteArray::fromStdString(record.dump())));
    }

    // Declared before defaults so that it is destroyed after it: the open UserDefaults goes first,
    // then the preferences it was opened over.
    TestSupport::ScopedPreferences preferences;
    std::unique_ptr<UserDefaults> defaults;
};

TEST_F(WidgetSnapshotStoreTest, GivesBackWhatItSavedToTheMillisecond)
{
    const WidgetSnapshotStore store(*defaults);
    // With nothing saved yet, load answers with no snapshot rather than a default one.
    EXPECT_EQ(store.load(), std::nullopt);

    store.save(snapshot);

    EXPECT_EQ(store.load(), snapshot);
    // As data, never as text, so the host and the application read the same bytes.
    EXPECT_TRUE(defaults->data(WidgetSnapshotStore::key));
    EXPECT_EQ(defaults->string(WidgetSnapshotStore::key), std::nullopt);
}

TEST_F(WidgetSnapshotStoreTest, CountsTheFetchTimeFromTheStartOf2001)
{
    // fetchedAt is a number of seconds counted from 2001-01-01T00:00:00Z, not from the 1970 epoch,
    // so 0 is that very moment.
    storeRecord([](json &record) { record["fetchedAt"] = 0; });
    EXPECT_EQ(WidgetSnapshotStore(*defaults).load()->fetchedAt,
              utcMoment(u"2001-01-01T00:00:00Z"_s));

    // Fractions and times before the start both count: -0.25 is 250 milliseconds earlier, which
    // gives 23:59:59.750 on the last day of 2000.
    storeRecord([](json &record) { record["fetchedAt"] = -0.25; });
    EXPECT_EQ(WidgetSnapshotStore(*defaults).load()->fetchedAt,
              utcMoment(u"2000-12-31T23:59:59.750Z"_s));
}

TEST_F(WidgetSnapshotStoreTest, WhatDoesNotReadBackIsNoSnapshotAndStaysAsItIs)
{
    const struct
    {
        const char *name;
        std::function<void(UserDefaults &)> store;
    } cases[] = {
            {"no fetch time",
             [](UserDefaults &d) {
                 d.set(WidgetSnapshotStore::key, QByteArray(R"({"summary":{"generatedAt":"x"}})"));
             }},
            {"fetch time as a date text",
             [this](UserDefaults &) {
                 storeRecord([](json &r) { r["fetchedAt"] = "2026-01-24T08:15:03Z"; });
             }},
            {"a summary that breaks its rules",
             [this](UserDefaults &) {
                 // budgets is a required key of the summary, so the fetch time alone being good
                 // does not rescue the record.
                 storeRecord([](json &r) { r["summary"].erase("budgets"); });
             }},
            {"not JSON",
             [](UserDefaults &d) {
                 d.set(WidgetSnapshotStore::key, QByteArray("{"));
             }},
            {"text instead of data",
             [](UserDefaults &d) {
                 // The same JSON that loads when stored as data. Only the stored type differs, so
                 // load must not convert text into bytes.
                 d.set(WidgetSnapshotStore::key, QString::fromUtf8(snapshot.toJson().value()));
             }},
    };
    for (const auto &testCase : cases) {
        SCOPED_TRACE(testCase.name);
        testCase.store(*defaults);
        // Taken before load runs, so the comparison below shows whether a failed load removed or
        // rewrote the record.
        const std::optional<QVariant> stored = defaults->value(WidgetSnapshotStore::key);

        EXPECT_EQ(WidgetSnapshotStore(*defaults).load(), std::nullopt);
        EXPECT_EQ(defaults->value(WidgetSnapshotStore::key), stored);
    }
}

TEST_F(WidgetSnapshotStoreTest, LoadsRecordsWithMoreMembersAndDropsThemAtTheNextSave)
{
    storeRecord([](json &record) {
        // One unknown member beside the summary and one inside it, since each level is read
        // separately.
        record["fromALaterVersion"] = true;
        record["summary"]["fromALaterVersion"] = 1;
    });
    const WidgetSnapshotStore store(*defaults);
    const std::optional<WidgetSnapshot> loaded = store.load();
    // Unknown members do not spoil the read. This is an ASSERT because the optional is
    // dereferenced next.
    ASSERT_EQ(loaded, snapshot);

    store.save(*loaded);

    // Save builds the record from the snapshot's fields alone and does not merge it with what was
    // stored, so members the snapshot has no place for are gone.
    const json rewritten = json::parse(defaults->data(WidgetSnapshotStore::key)->toStdString());
    EXPECT_FALSE(rewritten.contains("fromALaterVersion"));
    EXPECT_FALSE(rewritten["summary"].contains("fromALaterVersion"));
}

TEST_F(WidgetSnapshotStoreTest, ASnapshotThatCannotBeWrittenKeepsTheEarlierOne)
{
    const WidgetSnapshotStore store(*defaults);
    store.save(snapshot);
    WidgetSnapshot noFetchTime = snapshot;
    noFetchTime.fetchedAt = QDateTime();
    WidgetSnapshot unwritableFraction = snapshot;
    // JSON has no number for infinity, so this snapshot cannot be turned into a record, just as
    // the one with an invalid fetch time cannot.
    unwritableFraction.summary.budgets[0].fraction = std::numeric_limits<double>::infinity();

    // Neither save may throw out of the test or touch the stored value: the record has to be
    // complete before it replaces the earlier one.
    store.save(noFetchTime);
    store.save(unwritableFraction);

    EXPECT_EQ(store.load(), snapshot);
}

TEST_F(WidgetSnapshotStoreTest, ClearsWhetherOrNotASnapshotIsStored)
{
    const WidgetSnapshotStore store(*defaults);
    // Clearing when nothing is stored must do no harm.
    store.clear();
    store.save(snapshot);

    store.clear();

    EXPECT_EQ(store.load(), std::nullopt);
    // An empty load alone would not prove this, since an unreadable record also loads as nothing;
    // the key itself has to be gone.
    EXPECT_FALSE(defaults->contains(WidgetSnapshotStore::key));
}

TEST(WidgetSnapshotStore, LivesInTheSharedSuiteThatOnlyItsOwnerCanRead)
{
    // Must exist before the store is made, because the default constructor is given no defaults
    // and finds its own place.
    const TestSupport::ScopedPreferences preferences;
    ASSERT_TRUE(preferences.isValid());
    const std::optional<QString> group = SharedIdentifiers::appGroupIdentifier();
    ASSERT_TRUE(group);

    WidgetSnapshotStore().save(snapshot);

    UserDefaults *suite = UserDefaults::suite(*group);
    ASSERT_TRUE(suite);
    // Reading through the suite opened by the group identifier proves that the default constructor
    // writes to that suite.
    EXPECT_EQ(WidgetSnapshotStore(*suite).load(), snapshot);
    const QString file = UserDefaults::storageRoot() + u'/' + *group + u".sqlite"_s;
    // Qt reports the current user's rights as well as the owner's, so both pairs appear for a file
    // one owns. Exact equality also rules out any right for the group or others, and any right to
    // execute.
    EXPECT_EQ(QFile::permissions(file),
              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadUser
                      | QFileDevice::WriteUser);
}

} // namespace
