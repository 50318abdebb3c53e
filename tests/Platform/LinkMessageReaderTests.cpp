#include "Platform/LinkMessageReader.h"

#include "TestSupport/QtPrinters.h"

#include <gtest/gtest.h>

#include <string>

using namespace Qt::StringLiterals;

namespace {

using State = LinkMessageReader::State;

struct MessageCase
{
    std::string name;
    QByteArray message;
    State state;
    QStringList links = {};
};

} // namespace

TEST(LinkMessageReaderTest, AMessageReadsTheSameInOnePieceAndAByteAtATime)
{
    const QByteArray longest(LinkMessageReader::maxLinkBytes, 'a');
    QByteArray mostLinks;
    for (qsizetype link = 0; link < LinkMessageReader::maxLinks; ++link)
        mostLinks += "lumbry://bills\n";
    const MessageCase cases[] = {
            {"two links",
             "lumbry://bills\nlumbry://budgets\n\n",
             State::complete,
             {u"lumbry://bills"_s, u"lumbry://budgets"_s}},
            {"no link", "\n", State::complete},
            {"bytes after the end",
             "lumbry://bills\n\nlumbry://x\n\n",
             State::complete,
             {u"lumbry://bills"_s}},
            {"a link without its end of line yet", "lumbry://bills", State::reading},
            {"a link without the empty line yet",
             "lumbry://bills\n",
             State::reading,
             {u"lumbry://bills"_s}},
            {"a link at the size cap",
             longest + "\n\n",
             State::complete,
             {QString::fromLatin1(longest)}},
            {"a link a byte over the size cap, its end not yet come", longest + "a",
             State::refused},
            {"as many links as a message carries", mostLinks + "\n", State::complete,
             QStringList(LinkMessageReader::maxLinks, u"lumbry://bills"_s)},
            {"one link too many", mostLinks + "lumbry://bills\n", State::refused},
            {"a blank inside a link", "lumbry://bi lls\n\n", State::refused},
            {"a byte outside ASCII", "lumbry://b\xc3\xa9\n\n", State::refused},
    };
    for (const MessageCase &messageCase : cases) {
        SCOPED_TRACE(messageCase.name);
        LinkMessageReader whole;
        EXPECT_EQ(whole.read(messageCase.message), messageCase.state);
        EXPECT_EQ(whole.links(), messageCase.links);
        EXPECT_EQ(whole.refusal().isEmpty(), messageCase.state != State::refused);

        LinkMessageReader bytewise;
        for (const char byte : messageCase.message)
            bytewise.read(QByteArrayView(&byte, 1));
        EXPECT_EQ(bytewise.state(), messageCase.state);
        EXPECT_EQ(bytewise.links(), messageCase.links);
        EXPECT_EQ(bytewise.refusal(), whole.refusal());
    }
}
