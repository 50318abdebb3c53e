/*
 * Drives a BulkTagScreen against a fake tag service whose requests stay open until the test
 * answers them, and checks what a view would read: the name field, the chosen row, the texts, the
 * error and the buttons. A test acts on the screen, looks at the recorded call, answers or fails
 * it by index and reads the screen straight away. Creating or selecting a tag leads to a dry run,
 * and apply() then sends the real run. The service and the change announcer are shared with the
 * screen, so they can be inspected even after a screen is gone.
 */
#include "ViewModels/Tags/BulkTagScreen.h"

#include "FakeTagService.h"
#include "Models/TransactionChanges.h"
#include "Networking/CodedRefusal.h"
#include "TestSupport/QtPrinters.h"

#include <QAbstractItemModelTester>
#include <QCoreApplication>
#include <QEvent>

#include <gtest/gtest.h>

#include <memory>

using namespace Qt::StringLiterals;

namespace BulkTagScreenTests {

Tag screenTag(const QString &id)
{
    return {id, u"Tag "_s + id, 0, std::nullopt, u"2025-01-01"_s};
}

class BulkTagScreenTest : public ::testing::Test
{
protected:
    // Ends the requests still held while the screen and the fakes exist, since a destructor's body
    // runs before its members are destroyed.
    ~BulkTagScreenTest() override
    {
        m_service->failUnanswered();
        m_waits.answers.failUnanswered();
    }

    // Answers the newest list request, so it also works when the test has already started others.
    void loaded(const QList<Tag> &tags)
    {
        m_screen.load();
        m_service->lists.answer(m_service->lists.count() - 1, tags);
    }

    // Reads the selection through the model's roles, as a view does. It gathers all selected rows
    // and not just the first, so a comparison with one ID also proves that no other row is marked.
    QStringList selectedIDs()
    {
        QStringList ids;
        auto *rows = m_screen.tags();
        for (int row = 0; row < rows->rowCount(); ++row) {
            const auto index = rows->index(row);
            // These offsets must follow the order of the model's roles: +3 is read as the selected
            // flag and +1 as the tag ID.
            if (rows->data(index, Qt::UserRole + 3).toBool())
                ids << rows->data(index, Qt::UserRole + 1).toString();
        }
        return ids;
    }

    const std::shared_ptr<FakeTagService> m_service = std::make_shared<FakeTagService>();
    const std::shared_ptr<TransactionChanges> m_changes = std::make_shared<TransactionChanges>();
    HeldTagWaits m_waits;
    // Must stay below the service, the announcer and the waits, because members are built in order
    // of declaration and the screen takes all three. It is also destroyed before them.
    BulkTagScreen m_screen {TransactionFilters {.search = u"cafe"_s}, m_service, m_changes,
                            m_waits.function()};
    // Watches the list model through each test and aborts on a broken model contract, such as rows
    // changing without the matching signals.
    QAbstractItemModelTester m_tester {m_screen.tags(),
                                       QAbstractItemModelTester::FailureReportingMode::Fatal};
};

TEST_F(BulkTagScreenTest, AddIsOfferedForAnyNameBeyondSpacesAndTabs)
{
    const struct
    {
        QString name;
        bool canAdd;
    } cases[] = {
            {u""_s, false},  {u"   "_s, false},    {u" \t "_s, false},
            {u"\n"_s, true}, {u" Trips "_s, true},
    };
    for (const auto &c : cases) {
        m_screen.setNewName(c.name);
        EXPECT_EQ(m_screen.canAdd(), c.canAdd) << c.name.toStdString();
    }
}

// canAdd() accepts a lone newline, as the cases above show, so add() needs its own check. The text
// stays in the field because nothing was sent.
TEST_F(BulkTagScreenTest, ANewlineOnlyNameSendsNothing)
{
    m_screen.setNewName(u"\n"_s);
    m_screen.add();
    EXPECT_TRUE(m_service->createdNames.isEmpty());
    EXPECT_EQ(m_screen.newName(), u"\n"_s);
}

TEST_F(BulkTagScreenTest, ACreatedTagEmptiesTheFieldAndIsChosenAndPreviewed)
{
    loaded({screenTag(u"a"_s)});
    m_screen.setNewName(u"Trips"_s);
    m_screen.add();
    ASSERT_EQ(m_service->createdNames, QStringList {u"Trips"_s});
    // The new ID "n" was not in the loaded list, so the screen has to insert the row itself before
    // it can be shown as selected.
    m_service->creates.answer(0, {u"n"_s, u"Trips"_s, 0, std::nullopt, u"2025-01-02"_s});

    EXPECT_EQ(m_screen.newName(), QString());
    EXPECT_EQ(selectedIDs(), QStringList {u"n"_s});
    EXPECT_TRUE(m_screen.isPreviewing());
    ASSERT_EQ(m_service->bulkCalls.size(), 1);
    EXPECT_EQ(m_service->bulkCalls[0].tagID, u"n"_s);
    // The values are the dry run flag, then the matched, added, already tagged and full counts.
    // The text uses the matched count and the title the added one; both are 12 here.
    m_service->bulkAnswers.answer(0, {true, 12, 12, 0, 0});
    EXPECT_EQ(m_screen.previewText(), u"12 transactions match."_s);
    EXPECT_EQ(m_screen.applyTitle(), u"Tag 12 transactions"_s);
    EXPECT_TRUE(m_screen.canApply());
}

TEST_F(BulkTagScreenTest, ARefusedNameStaysAsTypedUnderItsReason)
{
    m_screen.setNewName(u"Trips"_s);
    m_screen.add();
    // A refused create must not go on to select or preview anything, as there is no new tag to
    // use.
    m_service->creates.fail(0, CodedRefusal(409, u"duplicate_tag_name"_s, {}, {}, {}));

    EXPECT_EQ(m_screen.newName(), u"Trips"_s);
    EXPECT_EQ(m_screen.error(), u"You already have a tag with that name."_s);
    EXPECT_TRUE(m_service->bulkCalls.isEmpty());
}

TEST_F(BulkTagScreenTest, TheBannerShowsTheBulkErrorBeforeTheListError)
{
    m_screen.setNewName(u"Trips"_s);
    m_screen.add();
    m_service->creates.fail(0, CodedRefusal(409, u"duplicate_tag_name"_s, {}, {}, {}));
    // The list has to be loaded before select(), which does nothing for an ID it does not hold.
    loaded({screenTag(u"a"_s)});
    m_screen.select(u"a"_s);
    m_service->bulkAnswers.fail(0, CodedRefusal(404, u"tag_not_found"_s, {}, {}, {}));

    EXPECT_EQ(m_screen.error(),
              u"That tag no longer exists. Close this and open Tag these again."_s);
}

TEST_F(BulkTagScreenTest, AfterARunTheResultShowsAndTheTitleStillNamesThePreview)
{
    loaded({screenTag(u"a"_s), screenTag(u"b"_s)});
    m_screen.select(u"b"_s);
    EXPECT_EQ(selectedIDs(), QStringList {u"b"_s});
    // Of 40 matches 31 would be added, so the title checked below must show 31 and not 40.
    m_service->bulkAnswers.answer(0, {true, 40, 31, 7, 2});
    m_screen.apply();
    EXPECT_TRUE(m_screen.isApplying());
    m_screen.apply();
    // The two calls are the preview and the first run.
    ASSERT_EQ(m_service->bulkCalls.size(), 2) << "a second apply while running sends nothing";
    m_service->bulkAnswers.answer(1, {false, 40, 31, 7, 2});

    EXPECT_EQ(m_screen.resultText(), u"Tagged 31 transactions."_s);
    // The preview is kept after the run, so the title still has its number while canApply() turns
    // false.
    EXPECT_EQ(m_screen.applyTitle(), u"Tag 31 transactions"_s);
    EXPECT_FALSE(m_screen.canApply());
    // Just the real run counts as a change; the dry run before it left the total alone.
    EXPECT_EQ(m_changes->tagTotalsStaleCount(), 1);
}

TEST_F(BulkTagScreenTest, ClosingTheSheetStopsTheListButNotACreateUnderWay)
{
    // Held by pointer so that the test can destroy the screen while two requests are open.
    auto screen = std::make_unique<BulkTagScreen>(TransactionFilters {.search = u"cafe"_s},
                                                  m_service, m_changes, m_waits.function());
    screen->load();
    screen->setNewName(u"Trips"_s);
    screen->add();
    screen.reset();
    // A list read is of no use without its screen and is cancelled. The create is left to finish,
    // so its answer below arrives with no screen to receive it.
    EXPECT_TRUE(m_service->lists.hasEnded(0));
    EXPECT_FALSE(m_service->creates.hasEnded(0));
    m_service->creates.answer(0, screenTag(u"t"_s));
    // Delivers pending deleteLater() calls, which would otherwise wait for an event loop that this
    // test does not run. The check below then sees the state after that cleanup.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(m_service->bulkCalls.isEmpty()) << "nothing previews for a closed sheet";
}

TEST_F(BulkTagScreenTest, AnUnknownTagIDChoosesNothing)
{
    loaded({screenTag(u"a"_s)});
    m_screen.select(u"gone"_s);
    EXPECT_TRUE(m_service->bulkCalls.isEmpty());
    EXPECT_TRUE(selectedIDs().isEmpty());
}

} // namespace BulkTagScreenTests
