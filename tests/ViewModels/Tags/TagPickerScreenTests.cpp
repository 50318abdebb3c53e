/*
 * Tests the tags of one transaction in three views: the short line in a table, the section with
 * its chips, and the picker that checks, unchecks and creates tags. The picker works on a section
 * handed to it, so a toggle in the picker and a removal in the section go through the same writes,
 * and the chips and check marks follow the service's answer. The fake service holds each request
 * until the test answers it by index. Several tests use this to close a view while its request is
 * still open.
 */
#include "ViewModels/Tags/TagPickerScreen.h"

#include "FakeTagService.h"
#include "Models/TransactionChanges.h"
#include "Networking/CodedRefusal.h"
#include "TestSupport/QtPrinters.h"
#include "ViewModels/Tags/TransactionTagsLine.h"
#include "ViewModels/Tags/TransactionTagsScreen.h"

#include <QAbstractItemModelTester>
#include <QCoreApplication>
#include <QEvent>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <memory>

using namespace Qt::StringLiterals;

namespace TagPickerScreenTests {

Tag pickerTag(const QString &id)
{
    return {id, u"Tag "_s + id, 1, std::nullopt, u"2025-01-01"_s};
}

// No tag list at all and an empty list are different inputs: the first says nothing about tags,
// the second says there are none.
Transaction pickerTransaction(std::optional<QList<TransactionTagRef>> tags)
{
    Transaction made;
    made.id = u"tx1"_s;
    made.transactionDate = u"2025-03-02"_s;
    made.amount = u"10.00"_s;
    made.transactionType = u"debit"_s;
    made.tags = std::move(tags);
    return made;
}

TEST(TransactionTagsLineTest, TheLineShowsTwoNamesAndCountsTheOthers)
{
    const auto refs = [](const QStringList &names) {
        QList<TransactionTagRef> tags;
        for (const QString &name : names)
            tags.append({u"id-"_s + name, name});
        return tags;
    };
    // Tags with an empty name are dropped before counting. The list a, "", b, c, d has four names,
    // so a and b show and the rest become "+2", not "+3". Markup and "%1" in a name have to come
    // through as typed, including in the accessible text, which is put together from several
    // parts.
    const struct
    {
        std::optional<QList<TransactionTagRef>> tags;
        QStringList names;
        QString moreText;
        QString accessibleText;
    } cases[] = {
            {std::nullopt, {}, {}, {}},
            {refs({u""_s, u""_s}), {}, {}, {}},
            {refs({u"a"_s}), {u"a"_s}, {}, u"Tags: a"_s},
            {refs({u"a"_s, u"b"_s}), {u"a"_s, u"b"_s}, {}, u"Tags: a, b"_s},
            {refs({u"a"_s, u"b"_s, u"c"_s}),
             {u"a"_s, u"b"_s},
             u"+1"_s,
             u"Tags: a, b, and 1 more"_s},
            {refs({u"a"_s, u""_s, u"b"_s, u"c"_s, u"d"_s}),
             {u"a"_s, u"b"_s},
             u"+2"_s,
             u"Tags: a, b, and 2 more"_s},
            {refs({u"<b>x</b>"_s, u"%1"_s}), {u"<b>x</b>"_s, u"%1"_s}, {}, u"Tags: <b>x</b>, %1"_s},
    };
    for (const auto &c : cases) {
        const auto texts = TransactionTagsLineTexts::from(c.tags);
        EXPECT_EQ(texts.names, c.names) << c.accessibleText.toStdString();
        EXPECT_EQ(texts.moreText, c.moreText) << c.accessibleText.toStdString();
        EXPECT_EQ(texts.accessibleText, c.accessibleText);
    }
}

// A line given one transaction after another (a table cell given another row) says its texts
// changed only when they did, so that a line whose chips stay lays nothing out again.
TEST(TransactionTagsLineTest, TheTextsNotifyOnlyWhenTheyChange)
{
    // The line is kept for all the steps, so each step is compared with the texts the previous one
    // left.
    TransactionTagsLineModel line;
    QSignalSpy texts(&line, &TransactionTagsLineModel::textsChanged);
    const auto give = [&](std::optional<QList<TransactionTagRef>> tags) {
        line.setTransaction(QVariant::fromValue(pickerTransaction(std::move(tags))));
    };
    // The same tag is given twice in a row, which must notify the first time alone.
    const QList<TransactionTagRef> trips {{u"t1"_s, u"Trips"_s}};
    const struct
    {
        const char *name;
        std::optional<QList<TransactionTagRef>> tags;
        bool notifies;
        QStringList names;
    } steps[] = {
            {"no tag list, as before any", std::nullopt, false, {}},
            {"an empty list shows as none", QList<TransactionTagRef> {}, false, {}},
            {"a tag", trips, true, {u"Trips"_s}},
            {"the same tag in another transaction", trips, false, {u"Trips"_s}},
            {"none again", std::nullopt, true, {}},
    };
    for (const auto &step : steps) {
        SCOPED_TRACE(step.name);
        // Cleared before the step so that the spy holds no signal from an earlier one.
        texts.clear();
        give(step.tags);
        EXPECT_EQ(!texts.isEmpty(), step.notifies);
        EXPECT_EQ(line.names(), step.names);
    }
    // Less room than a chip takes keeps the chip: a lone first chip still shows, cut.
    give(QList<TransactionTagRef> {{u"t1"_s, u"Trips"_s}, {u"t2"_s, u"Work"_s}});
    // Giving the two tags has notified already; clearing the spy leaves just what the change of
    // room causes. One chip stays, so the second tag moves into the count.
    texts.clear();
    line.setRoom(1);
    EXPECT_FALSE(texts.isEmpty());
    EXPECT_EQ(line.names(), QStringList {u"Trips"_s});
    EXPECT_EQ(line.moreText(), u"+1"_s);
}

// The section starts with the tags a and b, and shares its service, changes and pauses with the
// picker. Member order matters: the model testers come last and so are destroyed before the models
// they watch, and the picker goes before the section it points to.
class TagPickerScreenTest : public ::testing::Test
{
protected:
    // Ends open requests and pauses while the screens still exist, since the members are destroyed
    // after this body.
    ~TagPickerScreenTest() override
    {
        m_service->failUnanswered();
        m_waits.answers.failUnanswered();
    }

    TransactionTagsScreen::Dependencies dependencies()
    {
        return {m_service, m_changes, m_waits.function()};
    }

    // Answers the newest list request, which is the one load has just sent.
    void loaded(const QList<Tag> &tags)
    {
        m_picker.load();
        m_service->lists.answer(m_service->lists.count() - 1, tags);
    }

    // Finds the row by the id under the first user role and reads its check mark under the third.
    // A tag that is not listed also gives false, so a false result alone does not show that the
    // row exists.
    bool checked(const QString &id)
    {
        auto *rows = m_picker.tags();
        for (int row = 0; row < rows->rowCount(); ++row)
            if (rows->data(rows->index(row), Qt::UserRole + 1).toString() == id)
                return rows->data(rows->index(row), Qt::UserRole + 3).toBool();
        return false;
    }

    QStringList chipIDs()
    {
        QStringList ids;
        auto *chips = m_section.chips();
        for (int row = 0; row < chips->rowCount(); ++row)
            ids << chips->data(chips->index(row), Qt::UserRole + 1).toString();
        return ids;
    }

    const std::shared_ptr<FakeTagService> m_service = std::make_shared<FakeTagService>();
    const std::shared_ptr<TransactionChanges> m_changes = std::make_shared<TransactionChanges>();
    HeldTagWaits m_waits;
    TransactionTagsScreen m_section {pickerTransaction(QList<TransactionTagRef> {
                                             {u"a"_s, u"Tag a"_s}, {u"b"_s, u"Tag b"_s}}),
                                     dependencies()};
    TagPickerScreen m_picker {dependencies()};
    QAbstractItemModelTester m_chipsTester {m_section.chips(),
                                            QAbstractItemModelTester::FailureReportingMode::Fatal};
    QAbstractItemModelTester m_rowsTester {m_picker.tags(),
                                           QAbstractItemModelTester::FailureReportingMode::Fatal};

    // Without this link the picker would have no transaction to tag.
    void SetUp() override { m_picker.setTransactionTags(&m_section); }
};

TEST_F(TagPickerScreenTest, AddIsOfferedBeyondSpacesAndTabsAndABlankNameSendsNothing)
{
    // Add looks past spaces and tabs but not line breaks, so a lone "\n" enables it although it is
    // blank.
    const struct
    {
        QString name;
        bool canAdd;
    } cases[] = {{u""_s, false}, {u" \t "_s, false}, {u"\n"_s, true}, {u" x "_s, true}};
    for (const auto &c : cases) {
        m_picker.setNewName(c.name);
        EXPECT_EQ(m_picker.canAdd(), c.canAdd) << c.name.toStdString();
    }
    // The create trims more than Add does, so this name ends up empty and nothing is sent. The
    // field keeps what was typed, as no tag was made.
    m_picker.setNewName(u"\n"_s);
    m_picker.add();
    EXPECT_TRUE(m_service->createdNames.isEmpty());
    EXPECT_EQ(m_picker.newName(), u"\n"_s);
}

TEST_F(TagPickerScreenTest, ACreatedTagIsCheckedOnlyOnceTheAddIsAnswered)
{
    loaded({pickerTag(u"a"_s)});
    m_picker.setNewName(u"  Trips "_s);
    m_picker.add();
    EXPECT_EQ(m_service->createdNames, QStringList {u"Trips"_s});
    // Creating and tagging are two requests. The answer to the first empties the name field and
    // sends the second with the new tag's id, and until that is answered the row stays unchecked.
    m_service->creates.answer(0, pickerTag(u"t"_s));
    EXPECT_TRUE(m_picker.newName().isEmpty());
    ASSERT_EQ(m_service->adds.size(), 1);
    EXPECT_EQ(m_service->adds[0].tagID, u"t"_s);
    EXPECT_FALSE(checked(u"t"_s));
    // The answer carries the transaction's whole tag list and replaces the old one. It names a and
    // t, so the chip for b goes as well.
    m_service->tagWrites.answer(0, {{{u"a"_s, u"Tag a"_s}, {u"t"_s, u"Tag t"_s}}});
    EXPECT_TRUE(checked(u"t"_s));
    EXPECT_EQ(chipIDs(), (QStringList {u"a"_s, u"t"_s})) << "the section follows at once";
}

TEST_F(TagPickerScreenTest, ARefusedNameStaysUnderItsReasonAndTheListErrorComesFirst)
{
    loaded({pickerTag(u"a"_s)});
    // The removal fails in the section, and with no error of its own the picker shows that one.
    m_section.remove(u"a"_s);
    m_service->tagWrites.fail(0, CodedRefusal(404, u"tag_not_found"_s, {}, {}, {}));
    EXPECT_EQ(m_picker.error(),
              u"That tag or transaction no longer exists. Press Ctrl-R to refresh and try again."_s)
            << "the section's error shows as the picker opens";
    m_picker.setNewName(u"Trips"_s);
    m_picker.add();
    // Now both have an error. The picker puts the one from the create first, and the section goes
    // on holding its own.
    m_service->creates.fail(0, CodedRefusal(409, u"duplicate_tag_name"_s, {}, {}, {}));
    EXPECT_EQ(m_picker.newName(), u"Trips"_s);
    EXPECT_EQ(m_picker.error(), u"You already have a tag with that name."_s);
    EXPECT_EQ(
            m_section.error(),
            u"That tag or transaction no longer exists. Press Ctrl-R to refresh and try again."_s);
}

TEST_F(TagPickerScreenTest, ARowTogglesItsTagAndTwoQuickRemovalsSendOne)
{
    loaded({pickerTag(u"a"_s), pickerTag(u"c"_s)});
    EXPECT_TRUE(checked(u"a"_s));
    // Tag a is checked, so toggling sends a removal. It stays open while the section is asked to
    // remove b, which is dropped.
    m_picker.toggle(u"a"_s);
    m_section.remove(u"b"_s);
    EXPECT_EQ(m_service->removes.size(), 1) << "one write at a time";
    // The answer lists b alone, which unchecks a and leaves one chip.
    m_service->tagWrites.answer(0, {{{u"b"_s, u"Tag b"_s}}});
    EXPECT_FALSE(checked(u"a"_s));
    EXPECT_EQ(chipIDs(), QStringList {u"b"_s});
    // The same call now sends an add, because the toggle goes by the current check mark.
    m_picker.toggle(u"a"_s);
    ASSERT_EQ(m_service->adds.size(), 1);
    EXPECT_EQ(m_service->adds[0].tagID, u"a"_s);
}

TEST_F(TagPickerScreenTest, TheSectionFollowsItsOwnTransactionChangedElsewhere)
{
    // This copy has an empty tag list but another id; if the id were not compared, the chips would
    // be cleared.
    Transaction other = pickerTransaction(QList<TransactionTagRef> {});
    other.id = u"tx2"_s;
    m_section.adopt(QVariant::fromValue(other));
    EXPECT_EQ(chipIDs(), (QStringList {u"a"_s, u"b"_s}));
    m_section.adopt(QVariant::fromValue(pickerTransaction(std::nullopt)));
    EXPECT_EQ(chipIDs(), (QStringList {u"a"_s, u"b"_s})) << "a copy without tags keeps them";
    // The right id with an empty list does clear the chips, unlike the copy before it that had no
    // list.
    m_section.adopt(QVariant::fromValue(pickerTransaction(QList<TransactionTagRef> {})));
    EXPECT_FALSE(m_section.hasTags());
}

TEST_F(TagPickerScreenTest, ClosingThePickerStopsTheListButACreateStillTagsTheTransaction)
{
    // A picker of its own, so that it can be closed while its list and its create are both
    // unanswered. The section lives on.
    auto picker = std::make_unique<TagPickerScreen>(dependencies());
    picker->setTransactionTags(&m_section);
    picker->load();
    picker->setNewName(u"Trips"_s);
    picker->add();
    picker.reset();
    // Closing ends the list request, which has nobody left to show it, but leaves the create
    // running because its result still belongs on the transaction.
    EXPECT_TRUE(m_service->lists.hasEnded(0));
    EXPECT_FALSE(m_service->creates.hasEnded(0));
    // With the picker gone, the answer must still lead to the add, and the add's answer must reach
    // the section.
    m_service->creates.answer(0, pickerTag(u"t"_s));
    ASSERT_EQ(m_service->adds.size(), 1);
    m_service->tagWrites.answer(0, {{{u"t"_s, u"Tag t"_s}}});
    // No event loop runs here, so objects waiting for deleteLater are deleted by hand. The chips
    // are read afterwards to show that they outlast this.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(chipIDs(), QStringList {u"t"_s});
}

TEST_F(TagPickerScreenTest, ClosingTheSectionLetsARemovalFinishAndAnnounce)
{
    auto section = std::make_unique<TransactionTagsScreen>(
            pickerTransaction(QList<TransactionTagRef> {{u"a"_s, u"Tag a"_s}}), dependencies());
    section->remove(u"a"_s);
    section.reset();
    // Read before the answer, so that the difference of one can come from the removal alone. The
    // section is already gone by then, and others still have to learn that their tag totals are
    // out of date.
    const int stale = m_changes->tagTotalsStaleCount();
    m_service->tagWrites.answer(0, {{}});
    EXPECT_EQ(m_changes->tagTotalsStaleCount(), stale + 1);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace TagPickerScreenTests
