#include "Shared/GraphemePrefix.h"

#include "TestSupport/QtPrinters.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// A family of four: seven code points joined into one character.
const QString family = u"\U0001F468\u200D\U0001F469\u200D\U0001F467\u200D\U0001F466"_s;
// "e" followed by a combining acute accent: two code units, one character.
const QString decomposedE = u"e\u0301"_s;

struct Cut
{
    const char *name;
    QString text;
    int limit;
    QString expected;
};

TEST(GraphemePrefix, CutsBetweenCharactersAsAReaderCountsThem)
{
    const Cut cuts[] {
            {"a shorter text is kept whole", u"Café"_s, 50, u"Café"_s},
            {"a text of exactly the limit is kept whole", u"abc"_s, 3, u"abc"_s},
            {"plain letters", u"abcdef"_s, 4, u"abcd"_s},
            {"a joined emoji counts once and is never split", u"ab"_s + family + u"cd"_s, 3,
             u"ab"_s + family},
            {"a combining accent stays with its letter", u"caf"_s + decomposedE + u"s"_s, 4,
             u"caf"_s + decomposedE},
            {"an empty text", QString(), 5, QString()},
            {"no characters wanted", u"abc"_s, 0, QString()},
    };
    for (const Cut &cut : cuts) {
        SCOPED_TRACE(cut.name);
        EXPECT_EQ(graphemePrefix(cut.text, cut.limit), cut.expected);
    }
}

} // namespace
