/*
 * Checks the rich text that SentToMessage::markup builds from a translated sentence, a destination
 * and an accent colour. Each row of one table goes through the same call and is compared as a
 * whole string, so a change in the style text, the escaping or the spacing fails it. Two small
 * lambdas assemble the expected markup from text the rows have already escaped by hand.
 */
#include "Views/SignIn/SentToMessage.h"

#include "TestSupport/QtPrinters.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

TEST(SentToMessageTest, PutsTheEscapedAddressWhereTheSentenceHoldsItsPlace)
{
    // Written as hex in CSS this is #112233, the colour the address lambda spells out; the two
    // must change together.
    const QColor accent(0x11, 0x22, 0x33);
    const auto address = [](const QString &shown) -> QString {
        return u"<span style=\"color:#112233; font-weight:500\">"_s + shown + u"</span>"_s;
    };
    // The pre-wrap style keeps runs of spaces that rich text would otherwise collapse, such as the
    // two before the address in the markup row.
    const auto sentence = [](const QString &shown) -> QString {
        return u"<span style=\"white-space:pre-wrap\">"_s + shown + u"</span>"_s;
    };
    const struct
    {
        const char *name;
        QString sentence;
        QString destination;
        QString markup;
    } cases[] = {
            {"at the end", u"We sent a verification link to %1"_s, u"maya@orvanta.example"_s,
             sentence(u"We sent a verification link to "_s + address(u"maya@orvanta.example"_s))},
            {"inside, with more sentence after it", u"Sent to %1. Check your inbox."_s,
             u"m@o.example"_s,
             sentence(u"Sent to "_s + address(u"m@o.example"_s) + u". Check your inbox."_s)},
            {"first, as a translation may put it", u"%1 recibió el enlace"_s, u"m@o.example"_s,
             sentence(address(u"m@o.example"_s) + u" recibió el enlace"_s)},
            {"the second placeholder once the first was filled", u"We sent a 6-digit code to %2"_s,
             u"d•••@o.example"_s,
             sentence(u"We sent a 6-digit code to "_s + address(u"d•••@o.example"_s))},
            {"markup in the sentence and the address, spaces kept", u"<i>Sent</i> & to  %1"_s,
             u" <b>Maya</b>@o.example "_s,
             sentence(u"&lt;i&gt;Sent&lt;/i&gt; &amp; to  "_s
                      + address(u" &lt;b&gt;Maya&lt;/b&gt;@o.example "_s))},
            {"a placeholder inside the address", u"Sent to %1"_s, u"%1%2@o.example"_s,
             sentence(u"Sent to "_s + address(u"%1%2@o.example"_s))},
            {"no address", u"Sent to %1"_s, u""_s, sentence(u"Sent to "_s + address(u""_s))},
    };
    for (const auto &c : cases) {
        // Names the failing row, since all rows share one expectation.
        SCOPED_TRACE(c.name);
        EXPECT_EQ(SentToMessage::markup(c.sentence, c.destination, accent), c.markup);
    }
}

} // namespace
