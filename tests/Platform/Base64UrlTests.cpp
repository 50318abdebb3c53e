/*
 * Pins down the exact text base64URLEncoded writes and the range of texts base64URLDecoded reads.
 * Tables of fixed cases cover the encoder's output, the decoder's tolerance of both alphabets and
 * of padding, and the texts it must answer with nullopt. A closing sweep feeds the encoder's
 * output back to the decoder, so the two are also checked against each other.
 */
#include "Platform/Base64Url.h"

#include "TestSupport/QtPrinters.h"

#include <QByteArray>
#include <QString>

#include <gtest/gtest.h>

#include <optional>

using namespace Qt::StringLiterals;

namespace {

// The list holds unsigned char so that values above 0x7F can stand in braces without a narrowing
// error.
QByteArray bytes(std::initializer_list<unsigned char> values)
{
    QByteArray result;
    for (const unsigned char value : values)
        result.append(char(value));
    return result;
}

TEST(Base64Url, EncodesWithTheUrlAlphabetAndNoPadding)
{
    // FB FF is cut into sixes as 62, 63 and 60, the last being 1111 filled up with two zero bits,
    // hence "-_8". FB FF BF gives 62, 63, 62, 63 with nothing left over.
    const struct
    {
        QByteArray bytes;
        QString text;
    } cases[] = {
            {{}, u""_s},
            {"a", u"YQ"_s},
            {"ab", u"YWI"_s},
            {"abc", u"YWJj"_s},
            {bytes({0xFB, 0xFF}), u"-_8"_s},
            {bytes({0xFB, 0xFF, 0xBF}), u"-_-_"_s},
    };
    for (const auto &[input, text] : cases) {
        SCOPED_TRACE(text.toStdString());
        EXPECT_EQ(base64URLEncoded(input), text);
    }
}

TEST(Base64Url, ReadsEitherAlphabetWithOrWithoutPadding)
{
    const struct
    {
        QString text;
        QByteArray bytes;
    } cases[] = {
            {u"YWI"_s, "ab"},
            {u"YWI="_s, "ab"},
            {u"YQ"_s, "a"},
            {u"YQ="_s, "a"},
            {u"YQ=="_s, "a"},
            {u"-_8"_s, bytes({0xFB, 0xFF})},
            {u"+/8="_s, bytes({0xFB, 0xFF})},
            {u"-_-_"_s, bytes({0xFB, 0xFF, 0xBF})},
            {u"+/+/"_s, bytes({0xFB, 0xFF, 0xBF})},
            {u""_s, {}},
    };
    for (const auto &[text, expected] : cases) {
        SCOPED_TRACE(text.toStdString());
        // Wrapping the expected bytes makes the empty array a present value, so empty text has to
        // decode to no bytes and not to nullopt.
        EXPECT_EQ(base64URLDecoded(text), std::optional(expected));
    }
}

TEST(Base64Url, RefusesAnyTextThatIsNotBase64)
{
    // "YWJjZ" leaves one character after a full group of four; it carries 6 bits, too few for a
    // byte.
    const struct
    {
        const char *name;
        QString text;
    } cases[] = {
            {"a blank inside", u"YW I"_s},
            {"a leading blank", u" YWI"_s},
            {"a trailing line break", u"YWI\n"_s},
            {"a tab", u"YW\tI"_s},
            {"a line break inside a long text", u"YWJjZGVm\nZ2hp"_s},
            {"a character of neither alphabet", u"YW*I"_s},
            {"a percent-encoded pad", u"YWI%3D"_s},
            {"a letter outside ASCII", u"YWÍ"_s},
            {"a full-width digit", u"YW\uFF11"_s},
            {"padding in the middle", u"YW=I"_s},
            {"too much padding", u"YWI=="_s},
            {"only padding", u"===="_s},
            {"a length no encoder produces", u"YWJjZ"_s},
            {"two padded groups", u"YQ==YQ=="_s},
    };
    for (const auto &[name, text] : cases) {
        SCOPED_TRACE(name);
        EXPECT_EQ(base64URLDecoded(text), std::nullopt);
    }
}

TEST(Base64Url, EveryByteValueAndLengthReadsBackAsWritten)
{
    QByteArray all;
    for (int value = 0; value < 256; ++value)
        all.append(char(value));
    // Lengths 0 to 7 meet each remainder modulo 3, and so each form of the last group, at least
    // twice.
    for (qsizetype length = 0; length <= 7; ++length) {
        for (qsizetype start = 0; start + length <= all.size(); ++start) {
            const QByteArray input = all.mid(start, length);
            const QString text = base64URLEncoded(input);
            ASSERT_FALSE(text.contains(u'=') || text.contains(u'+') || text.contains(u'/'))
                    << text.toStdString();
            ASSERT_EQ(base64URLDecoded(text), std::optional(input)) << text.toStdString();
        }
    }
}

} // namespace
