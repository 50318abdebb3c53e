#include "ViewModels/Tags/TagListViewModel.h"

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

nlohmann::json tagList(int count, const std::string &prefix = "t")
{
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
    m_client.holdNext("GET", "tags/");
    auto first = m_model.load();
    const auto held = m_client.heldRequest();
    ASSERT_TRUE(held);
    m_client.fake.script("GET", "tags/", Fake::Answer::json(tagList(2)));
    auto second = m_model.load();
    ASSERT_TRUE(runUntil([&] { return m_model.tags().size() == 2; }));
    EXPECT_FALSE(m_model.isLoading());
    EXPECT_EQ(m_model.generation(), 2);

    m_client.fake.release(*held);
    ASSERT_TRUE(runUntil([&] { return first.isReady(); }));
    EXPECT_EQ(m_model.tags().size(), 2);
}

TEST_F(TagListViewModelTest, AFailedLoadKeepsWhatWasLoadedAndSaysWhy)
{
    serve(3);
    m_client.fake.script("GET", "tags/", Fake::Answer::json({{"error", "tag_not_found"}}, 404));
    runTask(m_model.load());
    EXPECT_EQ(m_model.tags().size(), 3);
    EXPECT_TRUE(m_model.hasLoaded());
    EXPECT_FALSE(m_model.isLoading());
    EXPECT_EQ(
            m_model.errorText(),
            u"That tag or transaction no longer exists. Press Ctrl-R to refresh and try again."_s);

    serve(1);
    EXPECT_EQ(m_model.errorText(), QString());
}

TEST_F(TagListViewModelTest, DestroyingTheModelDuringALoadChangesNothing)
{
    auto model
            = std::make_unique<TagListViewModel>(std::make_shared<TagService>(m_client.client()));
    m_client.holdNext("GET", "tags/");
    auto loading = model->load();
    ASSERT_TRUE(m_client.heldRequest());
    model.reset();
    ASSERT_TRUE(runUntil([&] { return loading.isReady(); }));
}

} // namespace TagListViewModelTests
