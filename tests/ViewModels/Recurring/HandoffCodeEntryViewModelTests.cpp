/*
 * Submitting text that holds a code, bare or inside a link, hands the normalised code to a keep
 * callback and empties the field; other text stays where it is with an invalid result. The fixture
 * gives the model a callback that only records into a list, so its tests need no store. The last
 * test leaves the callback at its default, which works through the shared redeemer and therefore
 * needs one set up first.
 */
#include "ViewModels/Recurring/HandoffCodeEntryViewModel.h"

#include "Platform/UserDefaults.h"
#include "Services/HandoffCodeStore.h"
#include "Services/HandoffRedeemer.h"
#include "TestSupport/QtPrinters.h"
#include "TestSupport/ScopedPreferences.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

using EntryResult = HandoffCodeEntryViewModel::Result;

class HandoffCodeEntryViewModelTest : public ::testing::Test
{
protected:
    // Declared ahead of the model, whose callback appends here through this: the list is built
    // first and destroyed last.
    QStringList kept;
    HandoffCodeEntryViewModel model {[this](const QString &entered) {
        kept.append(entered);
    }};
};

TEST_F(HandoffCodeEntryViewModelTest, AValidCodeIsKeptNormalisedAndTheFieldEmptied)
{
    const struct
    {
        const char *name;
        QString typed;
    } cases[] = {
            {"typed in lower case with white space", u"  abcd23\n"_s},
            {"a handoff link", u"https://"_s + HandoffCodeStore::linkHost() + u"/h/abcd23"_s},
    };
    for (const auto &testCase : cases) {
        SCOPED_TRACE(testCase.name);
        // The cases share one model, so the list is emptied to show that each submission keeps
        // exactly one code.
        kept.clear();
        model.setText(testCase.typed);
        model.submit();
        EXPECT_EQ(kept, QStringList {u"ABCD23"_s});
        EXPECT_EQ(model.text(), QString());
        EXPECT_EQ(model.result(), EntryResult::saved);
    }

    // After a save, new text does not bring back the editing state, as it does after an invalid
    // result.
    model.setText(u"a"_s);
    EXPECT_EQ(model.result(), EntryResult::saved) << "typing after a save leaves it";
}

TEST_F(HandoffCodeEntryViewModelTest, TextWithoutACodeStaysInTheFieldUntilTheUserTypes)
{
    // The link has the right host and a well-formed code, but /join/ in place of /h/, so the path
    // alone makes it invalid.
    for (const QString &typed :
         {u"ABC-23"_s, QString(),
          QString(u"https://"_s + HandoffCodeStore::linkHost() + u"/join/ABCD23"_s)}) {
        SCOPED_TRACE(typed.toStdString());
        model.setText(typed);
        model.submit();
        EXPECT_EQ(model.result(), EntryResult::invalid);
        EXPECT_EQ(model.text(), typed);
        EXPECT_TRUE(kept.isEmpty());

        // Made after the submission, so the one change counted is the step from invalid to
        // editing.
        QSignalSpy results(&model, &HandoffCodeEntryViewModel::resultChanged);
        model.setText(typed);
        EXPECT_EQ(model.result(), EntryResult::invalid) << "no change of the text, no change";
        model.setText(typed + u'4');
        EXPECT_EQ(model.result(), EntryResult::editing);
        EXPECT_EQ(results.size(), 1);
    }
}

// The screen's own keep action makes the code the shared redeemer's pending one.
TEST(HandoffCodeEntryViewModel, TheDefaultKeepReplacesThePendingCode)
{
    const TestSupport::ScopedPreferences preferences;
    ASSERT_TRUE(preferences.isValid());
    const HandoffCodeStore store(UserDefaults::standard());
    HandoffRedeemer::setShared(std::make_shared<HandoffRedeemer>(store, nullptr));
    store.keep(u"ABCD23"_s);
    // Gives the old code a failed attempt, so that the last check shows the new code starting
    // without a count.
    store.countFailedAttempt(u"ABCD23"_s);

    HandoffCodeEntryViewModel model;
    model.setText(u"wxyz89"_s);
    model.submit();

    EXPECT_EQ(store.pendingCode(), u"WXYZ89"_s);
    EXPECT_FALSE(UserDefaults::standard()->contains(u"pendingHandoffAttempts"_s));
}

} // namespace
