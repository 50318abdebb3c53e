/*
 * Tests the list of tags behind the tag views: loading it, picking the chips to offer, and
 * creating a tag. The first fixture runs the real TagService over a fake client, so JSON and
 * overlapping requests are covered. The second puts a fake service and held pauses under the
 * model, and the test answers these by hand in the order it needs. In both, a load or create
 * returns a task whose readiness marks the end of the work, and the tests look at the model before
 * and after that point.
 */
#include "ViewModels/Tags/TagListViewModel.h"

#include "FakeTagService.h"
#include "Networking/CodedRefusal.h"
#include "Services/ClientOverFake.h"
#include "Services/TagService.h"
#include "TestSupport/RunTask.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <memory>
#include <optional>
#include <string>

using namespace Qt::StringLiterals;
using TestSupport::runTask;
using TestSupport::runUntil;

namespace TagListViewModelTests {

// Ids count from 1, so a count of 7 gives t1 to t7 in that order.
nlohmann::json tagList(int count, const std::string &prefix = "t")
{
    // Starting from an array makes a count of 0 serve an empty list; a default json value would be
    // null.
    nlohmann::json list = nlohmann::json::array();
    for (int index = 1; index <= count; ++index)
        list.push_back({{"id", prefix + std::to_string(index)},
                        {"name", "Tag " + std::to_string(index)},
                        {"transactionCount", 0},
                        {"createdAt", "2025-01-01T00:00:00Z"}});
    return list;
}

QStringList ids(const QList<Tag> &tags)
{
    QStringList list;
    for (const Tag &tag : tags)
        list.append(tag.id);
    return list;
}

class TagListViewModelTest : public ::testing::Test
{
protected:
    // The answer is scripted before the load that takes it. The assertion ends this helper on
    // failure, not the test that called it.
    void serve(int count)
    {
        m_client.fake.script("GET", "tags/", Fake::Answer::json(tagList(count)));
        runTask(m_model.load());
        ASSERT_EQ(m_model.tags().size(), count);
    }

    ClientOverFake m_client;
    TagListViewModel m_model {std::make_shared<TagService>(m_client.client())};
};

TEST_F(TagListViewModelTest, ChipTagsMakeRoomForASelectedTagFurtherDown)
{
    struct Case
    {
        const char *name;
        int count;
        std::optional<QString> selected;
        QStringList expected;
    };
    // At most six chips come back. With t7 selected it moves to the front and t1 to t5 fill the
    // rest, so t6 drops out; t2 is already among the first six and keeps its place. An id that is
    // not in the list adds no chip.
    const Case cases[] = {
            {"four, none selected", 4, std::nullopt, {u"t1"_s, u"t2"_s, u"t3"_s, u"t4"_s}},
            {"seventh selected",
             7,
             u"t7"_s,
             {u"t7"_s, u"t1"_s, u"t2"_s, u"t3"_s, u"t4"_s, u"t5"_s}},
            {"second selected", 7, u"t2"_s, {u"t1"_s, u"t2"_s, u"t3"_s, u"t4"_s, u"t5"_s, u"t6"_s}},
            {"unknown id", 7, u"nope"_s, {u"t1"_s, u"t2"_s, u"t3"_s, u"t4"_s, u"t5"_s, u"t6"_s}},
            {"none at all", 0, u"t1"_s, {}},
    };
    for (const Case &c : cases) {
        serve(c.count);
        EXPECT_EQ(ids(m_model.chipTags(c.selected)), c.expected) << c.name;
    }
}

TEST_F(TagListViewModelTest, OnlyTheNewestLoadAppliesAndEndsLoading)
{
    // The first load is held at the client so that the second can overtake it.
    m_client.holdNext("GET", "tags/");
    auto first = m_model.load();
    const auto held = m_client.heldRequest();
    ASSERT_TRUE(held);
    // Scripted after the first request is known to be held, so that the second load receives these
    // two tags.
    m_client.fake.script("GET", "tags/", Fake::Answer::json(tagList(2)));
    auto second = m_model.load();
    ASSERT_TRUE(runUntil([&] { return m_model.tags().size() == 2; }));
    EXPECT_FALSE(m_model.isLoading());
    // Two loads have begun and just the second has been answered, yet the generation already reads
    // 2.
    EXPECT_EQ(m_model.generation(), 2);

    // The overtaken load still has to end its task when its answer arrives late, without touching
    // the two tags or the model's state.
    m_client.fake.release(*held);
    ASSERT_TRUE(runUntil([&] { return first.isReady(); }));
    EXPECT_EQ(m_model.tags().size(), 2);
}

TEST_F(TagListViewModelTest, AFailedLoadKeepsWhatWasLoadedAndSaysWhy)
{
    // Something must be loaded first, or there would be nothing for the failed load to keep.
    serve(3);
    m_client.fake.script("GET", "tags/", Fake::Answer::json({{"error", "tag_not_found"}}, 404));
    runTask(m_model.load());
    EXPECT_EQ(m_model.tags().size(), 3);
    EXPECT_TRUE(m_model.hasLoaded());
    EXPECT_FALSE(m_model.isLoading());
    EXPECT_EQ(
            m_model.errorText(),
            u"That tag or transaction no longer exists. Press Ctrl-R to refresh and try again."_s);

    // A later success clears the error text and replaces the three tags with one.
    serve(1);
    EXPECT_EQ(m_model.errorText(), QString());
}

TEST_F(TagListViewModelTest, DestroyingTheModelDuringALoadChangesNothing)
{
    // A model of its own, since the one in the fixture cannot be destroyed halfway through a test.
    auto model
            = std::make_unique<TagListViewModel>(std::make_shared<TagService>(m_client.client()));
    m_client.holdNext("GET", "tags/");
    auto loading = model->load();
    ASSERT_TRUE(m_client.heldRequest());
    // The held request is never released here, so the task can become ready only through the
    // model's end.
    model.reset();
    ASSERT_TRUE(runUntil([&] { return loading.isReady(); }));
}

// With no uses and no opened time a tag counts as unused; either one moves it out of that group in
// the placement rule.
Tag listTag(const QString &id, const QString &name, int used = 0,
            std::optional<QString> opened = std::nullopt)
{
    return Tag {id, name, used, std::move(opened), u"2025-01-01T00:00:00Z"_s};
}

// Requests stay open until a test answers or fails them by index, counted from 0 in the order they
// were sent. That lets a test look at the model between the sending and the answer.
class TagListCreateTest : public ::testing::Test
{
protected:
    // Ends whatever a test left open. A destructor's body runs before the members go, so the model
    // is still alive when the failures reach it.
    ~TagListCreateTest() override
    {
        m_service->failUnanswered();
        m_waits.answers.failUnanswered();
    }

    void serve(const QList<Tag> &tags)
    {
        auto loading = m_model.load();
        // The highest index is the newest request, which is the load just begun. Its task is ready
        // as soon as the answer is given, with no event loop run in between.
        m_service->lists.answer(m_service->lists.count() - 1, tags);
        ASSERT_TRUE(loading.isReady());
    }

    // The A (used), B (opened), c, e list of the placement rule.
    QList<Tag> mixedTags() const
    {
        return {listTag(u"A"_s, u"A"_s, 3), listTag(u"B"_s, u"B"_s, 0, u"2025-02-01T00:00:00Z"_s),
                listTag(u"c"_s, u"c"_s), listTag(u"e"_s, u"e"_s)};
    }

    const std::shared_ptr<FakeTagService> m_service = std::make_shared<FakeTagService>();
    HeldTagWaits m_waits;
    // The model gets the held pause in place of a real one, so no test waits and a retry goes out
    // when its pause is answered.
    TagListViewModel m_model {m_service, m_waits.function()};
};

TEST_F(TagListCreateTest, ANameIsSentTrimmedAndABlankOneSendsNothing)
{
    // Trimming leaves nothing of this name, so the task ends with no tag and the creating flag is
    // not left on.
    EXPECT_EQ(runTask(m_model.create(u" \n\t "_s)), std::nullopt);
    EXPECT_TRUE(m_service->createdNames.isEmpty());
    EXPECT_FALSE(m_model.isCreating());

    auto creating = m_model.create(u"  Trip \n"_s);
    EXPECT_EQ(m_service->createdNames, QStringList {u"Trip"_s});
    EXPECT_TRUE(m_model.isCreating());
    // While Trip is unanswered a second create ends at once with no tag, and its name is not kept
    // for later.
    EXPECT_EQ(runTask(m_model.create(u"Other"_s)), std::nullopt) << "not queued";
    EXPECT_EQ(m_service->createdNames.size(), 1);

    m_service->creates.answer(0, listTag(u"t"_s, u"Trip"_s));
    ASSERT_TRUE(creating.isReady());
    EXPECT_EQ(ids(m_model.tags()), QStringList {u"t"_s});
    EXPECT_FALSE(m_model.isCreating());
}

TEST_F(TagListCreateTest, AConflictIsSentOnceMoreAfterThePause)
{
    auto creating = m_model.create(u"Trip"_s);
    m_service->creates.fail(0, CodedRefusal(409, u"transaction_busy"_s, {}, {}, {}));
    // The conflict leads to a pause of 600 ms, and the create counts as running throughout it.
    ASSERT_EQ(m_waits.durations, QList {std::chrono::milliseconds(600)});
    EXPECT_EQ(m_service->createdNames.size(), 1) << "nothing before the pause ends";
    EXPECT_TRUE(m_model.isCreating());

    // Ending the pause sends the same name again as request 1, whose answer completes the task the
    // caller already holds.
    m_waits.answers.answer(0, {});
    ASSERT_EQ(m_service->createdNames, (QStringList {u"Trip"_s, u"Trip"_s}));
    m_service->creates.answer(1, listTag(u"t"_s, u"Trip"_s));
    ASSERT_TRUE(creating.isReady());
    EXPECT_TRUE(runTask(std::move(creating)).has_value());
    EXPECT_EQ(m_model.errorText(), QString());
    EXPECT_FALSE(m_model.isCreating());
}

TEST_F(TagListCreateTest, ARefusalIsWordedAndChangesNoTags)
{
    serve(mixedTags());
    auto creating = m_model.create(u"c"_s);
    // This is a 409 as well, so it is the code and not the status that decides whether to pause
    // and retry.
    m_service->creates.fail(0, CodedRefusal(409, u"duplicate_tag_name"_s, {}, {}, {}));
    ASSERT_TRUE(creating.isReady());
    EXPECT_TRUE(m_waits.durations.isEmpty()) << "only a conflict is retried";
    EXPECT_EQ(m_model.errorText(), u"You already have a tag with that name."_s);
    EXPECT_EQ(m_model.tags(), mixedTags());
    EXPECT_FALSE(m_model.isCreating());
}

TEST_F(TagListCreateTest, ANewTagGoesAmongTheUnusedByNameIgnoringCase)
{
    // Used and opened tags lead and are passed over, so "a" lands before c and not beside A. Among
    // the unused the names compare without case: D goes between c and e, where a plain character
    // order would put it before c. With no unused tag the new one goes last.
    const struct
    {
        const char *name;
        QList<Tag> list;
        QString created;
        QStringList expected;
    } cases[] = {
            {"between c and e", mixedTags(), u"D"_s, {u"A"_s, u"B"_s, u"c"_s, u"new"_s, u"e"_s}},
            {"before c", mixedTags(), u"a"_s, {u"A"_s, u"B"_s, u"new"_s, u"c"_s, u"e"_s}},
            {"after every unused", mixedTags(), u"z"_s, {u"A"_s, u"B"_s, u"c"_s, u"e"_s, u"new"_s}},
            {"all used: appended",
             {listTag(u"x"_s, u"x"_s, 1), listTag(u"y"_s, u"y"_s, 2)},
             u"a"_s,
             {u"x"_s, u"y"_s, u"new"_s}},
    };
    for (const auto &c : cases) {
        serve(c.list);
        // Inserted directly, without a create, and under the id "new" so that its place shows in
        // the list of ids. Each serve replaces the list, so no case sees the tag of the one
        // before.
        m_model.insert(listTag(u"new"_s, c.created));
        EXPECT_EQ(ids(m_model.tags()), c.expected) << c.name;
    }
}

TEST_F(TagListCreateTest, ACreateEndingAfterALoadThatListsItLeavesOneRow)
{
    // The create is sent first but answered last, after a load that already lists its tag t. The
    // answer must find that row by id; adding blindly would give t twice.
    auto creating = m_model.create(u"Trip"_s);
    serve({listTag(u"t"_s, u"Trip"_s), listTag(u"u"_s, u"Umbrella"_s)});
    m_service->creates.answer(0, listTag(u"t"_s, u"Trip"_s));
    ASSERT_TRUE(creating.isReady());
    EXPECT_EQ(ids(m_model.tags()), (QStringList {u"t"_s, u"u"_s}));
}

} // namespace TagListViewModelTests
