/*
 * Checks that each recurring frequency can be read from its raw text, written back to the same
 * text and shown under its English label, and that other spellings are refused.
 */
#include "Models/RecurringFrequency.h"

#include "Shared/LanguageTest.h"
#include "TestSupport/QtPrinters.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

using RecurringFrequencyTest = LanguageTest;

TEST_F(RecurringFrequencyTest, ReadsOnlyItsFiveTextsAndNamesEachInEnglish)
{
    const struct
    {
        QStringView rawValue;
        RecurringFrequency frequency;
        QString label;
    } cases[] = {
            {u"weekly", RecurringFrequency::weekly, u"Weekly"_s},
            {u"fortnightly", RecurringFrequency::fortnightly, u"Fortnightly"_s},
            {u"monthly", RecurringFrequency::monthly, u"Monthly"_s},
            {u"quarterly", RecurringFrequency::quarterly, u"Quarterly"_s},
            {u"annual", RecurringFrequency::annual, u"Annual"_s},
    };
    // The labels are compared with English text, so the language choice is stored before the first
    // one is asked for.
    storeChoice(u"en"_s);
    for (const auto &[rawValue, frequency, label] : cases) {
        SCOPED_TRACE(rawValue.toString().toStdString());
        EXPECT_EQ(RecurringFrequency::fromRawValue(rawValue), frequency);
        EXPECT_EQ(frequency.rawValue(), rawValue);
        EXPECT_EQ(frequency.label(), label);
    }
    // Matching is exact: case, a leading blank and near synonyms all count, and a mismatch gives
    // an empty result.
    for (const QStringView other : {u"yearly", u"Monthly", u"bi-weekly", u" weekly", u""}) {
        SCOPED_TRACE(other.toString().toStdString());
        EXPECT_FALSE(RecurringFrequency::fromRawValue(other));
    }
}

} // namespace
