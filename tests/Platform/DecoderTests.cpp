/*
 * Turns small JSON bodies into C++ values through Decoder and checks both the values and what a
 * DecodingError says when a read fails. A test parses a body into a root decoder, reads a type
 * from it, and compares the result, or wraps the read in errorOf() and compares the kind, path and
 * description. The nested models and Account decode themselves through a static decode(), while
 * Share is reached through a DecodeTraits specialisation. Subjects with many inputs are tables run
 * in a loop, with a trace naming the row where its input alone identifies it.
 */
#include "Platform/Decoder.h"

#include "Platform/JsonText.h"
#include "TestSupport/QtPrinters.h"

#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

// {"a":{"b":[{"c":…,"d":…}]}} as three nested models.
struct Inner
{
    int c;
    int d;

    static Inner decode(const Decoder &decoder)
    {
        // Braced initialisers run from left to right, so c is read before d. For {"c":1} the first
        // read gives 1 and the second throws, which is why the error names d.
        return {decoder.decode<int>("c"), decoder.decode<int>("d")};
    }
};

struct Middle
{
    QList<Inner> b;

    // The list read hands each element to Inner::decode() with a decoder that already carries the
    // element's index, so nothing here has to add [0] to the path.
    static Middle decode(const Decoder &decoder) { return {decoder.decode<QList<Inner>>("b")}; }
};

struct Outer
{
    Middle a;

    // A read of Outer from the root starts here and goes down one model per key: a, then b, then
    // the element. No level catches anything, so an error thrown at the bottom arrives with its
    // whole path.
    static Outer decode(const Decoder &decoder) { return {decoder.decode<Middle>("a")}; }
};

struct Account
{
    QString name;
    // Empty both when the member is absent and when it is null. A balance of another type, such as
    // "1", still throws.
    std::optional<double> balance;

    static Account decode(const Decoder &decoder)
    {
        // The name is required, so its absence or null throws, while decodeIfPresent() lets the
        // balance be missing.
        return {decoder.decode<QString>("name"), decoder.decodeIfPresent<double>("balance")};
    }
};

// A type decoded from outside itself, as the readers of dates and money are: a share written as
// text such as "35%".
struct Share
{
    // The number in front of the sign: 35 for the text "35%".
    int percent;
};

} // namespace

// A specialisation has to be declared in the namespace of its template, not in the unnamed one, so
// that namespace is closed before this and opened again after it. It must also come before the
// first read of a Share.
template<> struct DecodeTraits<Share>
{
    static Share decode(const Decoder &decoder)
    {
        // The text is read first, so a member that is not text fails with the error of that read
        // and never reaches the check of the form.
        const QString text = decoder.value<QString>();
        bool isNumber = false;
        // "35%" is chopped to "35" and gives 35. Without the sign toInt() is not called, so
        // isNumber stays false and "35" is refused like "x"; "%" alone is chopped to an empty
        // text, which toInt() refuses.
        const int percent = text.endsWith(u'%') ? text.chopped(1).toInt(&isNumber) : 0;
        if (!isNumber)
            throw decoder.dataCorruptedError(u"Expected a share such as \"35%\"."_s);
        return {percent};
    }
};

namespace {

// Runs the callable, drops what it returns and hands back a copy of the DecodingError it threw, or
// nothing if it finished. An exception of another type passes through and fails the test that
// called it.
template<typename Function> std::optional<DecodingError> errorOf(Function &&decode)
{
    try {
        decode();
    } catch (const DecodingError &error) {
        return error;
    }
    return std::nullopt;
}

// Lets a failed comparison print the name of the kind instead of a bare enum value. The switch has
// no default label, so a compiler that checks switches can point out a kind added without a name.
std::string kindName(DecodingError::Kind kind)
{
    switch (kind) {
    case DecodingError::Kind::keyNotFound:
        return "keyNotFound";
    case DecodingError::Kind::valueNotFound:
        return "valueNotFound";
    case DecodingError::Kind::typeMismatch:
        return "typeMismatch";
    case DecodingError::Kind::dataCorrupted:
        return "dataCorrupted";
    }
    // Reached only by a value outside the four kinds above.
    return "?";
}

// The length is taken up to the first NUL, so a body with a NUL inside cannot go through here and
// is built as a QByteArray with its length given. Malformed JSON throws from this call, before any
// read.
Decoder parsed(const char *json)
{
    return Decoder::parse(QByteArray(json));
}

TEST(DecoderTest, aMissingKeyThreeLevelsDeepReportsThePathToItsObject)
{
    const auto error = errorOf([] { parsed(R"({"a":{"b":[{"c":1}]}})").value<Outer>(); });

    // The checks below dereference the optional, so the test has to stop here if nothing was
    // thrown.
    ASSERT_TRUE(error);
    EXPECT_EQ(error->kind(), DecodingError::Kind::keyNotFound);
    // For a missing key the path ends at the object that lacks it, here the first element of b.
    // The key itself is not on the path and is asked of missingKey().
    const QList<CodingKey> path {CodingKey(u"a"_s), CodingKey(u"b"_s), CodingKey::index(0)};
    EXPECT_EQ(error->codingPath(), path);
    // An index has two spellings: "Index 0" as the text of the key itself, and [0] within
    // pathText().
    EXPECT_EQ(error->codingPath().last().stringValue(), u"Index 0"_s);
    EXPECT_EQ(error->missingKey(), u"d"_s);
    EXPECT_EQ(error->pathText(), u"a.b.[0]"_s);
    EXPECT_EQ(error->debugDescription(), u"No value associated with key \"d\"."_s);
    EXPECT_STREQ(error->what(), R"(Decoding failed at a.b.[0]: No value associated with key "d".)");
}

TEST(DecoderTest, aNumberWhereTextWasExpectedIsATypeMismatchAtThatMember)
{
    // The first account decodes although it has no balance, so the error can only come from the
    // second one, whose name is a number.
    const auto error = errorOf([] {
        parsed(R"({"accounts":[{"name":"Cash"},{"name":5}]})").decode<QList<Account>>("accounts");
    });

    ASSERT_TRUE(error);
    EXPECT_EQ(error->kind(), DecodingError::Kind::typeMismatch);
    // Unlike a missing key, a value of the wrong type is itself on the path: accounts, element 1,
    // name.
    const QList<CodingKey> path {CodingKey(u"accounts"_s), CodingKey::index(1),
                                 CodingKey(u"name"_s)};
    EXPECT_EQ(error->codingPath(), path);
    EXPECT_EQ(error->expectedType(), u"String"_s);
    EXPECT_EQ(error->debugDescription(), u"Expected String but found number instead."_s);
}

TEST(DecoderTest, readsAreStrictAboutJsonTypes)
{
    struct Case
    {
        const char *json;
        // The return type is void, so the rows can ask for different types and the decoded value
        // is dropped; only the error matters.
        std::function<void(const Decoder &)> read;
        DecodingError::Kind kind;
        QString description;
    };
    // No row is converted to the type asked for: "5" is not an Int, 1 is not a Bool and true is
    // not a number. Account appears under two names. Null is refused in the name of the type asked
    // for, Account, while a string is refused as not being the Dictionary<String, Any> that keyed
    // reads need. The last row is text, so it passes the type check and is refused by Share's own
    // decode().
    const Case cases[] = {
            {R"({"v":"5"})", [](const Decoder &d) { d.decode<int>("v"); },
             DecodingError::Kind::typeMismatch, u"Expected Int but found string instead."_s},
            {R"({"v":5})", [](const Decoder &d) { d.decode<std::string>("v"); },
             DecodingError::Kind::typeMismatch, u"Expected String but found number instead."_s},
            {R"({"v":true})", [](const Decoder &d) { d.decode<qint64>("v"); },
             DecodingError::Kind::typeMismatch, u"Expected Int64 but found boolean instead."_s},
            {R"({"v":false})", [](const Decoder &d) { d.decode<double>("v"); },
             DecodingError::Kind::typeMismatch, u"Expected Double but found boolean instead."_s},
            {R"({"v":1})", [](const Decoder &d) { d.decode<bool>("v"); },
             DecodingError::Kind::typeMismatch, u"Expected Bool but found number instead."_s},
            {R"({"v":"true"})", [](const Decoder &d) { d.decode<bool>("v"); },
             DecodingError::Kind::typeMismatch, u"Expected Bool but found string instead."_s},
            {R"({"v":[]})", [](const Decoder &d) { d.decode<QString>("v"); },
             DecodingError::Kind::typeMismatch, u"Expected String but found array instead."_s},
            {R"({"v":{}})", [](const Decoder &d) { d.decode<QList<int>>("v"); },
             DecodingError::Kind::typeMismatch, u"Expected Array<Int> but found object instead."_s},
            {R"({"v":[]})", [](const Decoder &d) { d.decode<QMap<QString, bool>>("v"); },
             DecodingError::Kind::typeMismatch,
             u"Expected Dictionary<String, Bool> but found array instead."_s},
            {R"({"v":"Cash"})", [](const Decoder &d) { d.decode<Account>("v"); },
             DecodingError::Kind::typeMismatch,
             u"Expected Dictionary<String, Any> but found string instead."_s},
            {R"({"v":null})", [](const Decoder &d) { d.decode<QString>("v"); },
             DecodingError::Kind::valueNotFound,
             u"Expected String value but found null instead."_s},
            {R"({"v":null})", [](const Decoder &d) { d.decode<Account>("v"); },
             DecodingError::Kind::valueNotFound,
             u"Expected Account value but found null instead."_s},
            {R"({"v":null})", [](const Decoder &d) { d.nested("v").contains("name"); },
             DecodingError::Kind::valueNotFound,
             u"Expected Dictionary<String, Any> value but found null instead."_s},
            {R"({"v":"35"})", [](const Decoder &d) { d.decode<Share>("v"); },
             DecodingError::Kind::dataCorrupted, u"Expected a share such as \"35%\"."_s},
    };
    for (const Case &testCase : cases) {
        SCOPED_TRACE(testCase.json);
        // The body is parsed inside the callable as well, so a row with malformed JSON would come
        // back as dataCorrupted at the root and fail the comparisons below instead of ending the
        // test with an exception.
        const auto error = errorOf([&] { testCase.read(parsed(testCase.json)); });
        ASSERT_TRUE(error);
        // Compared by name so that a failure shows, for instance, typeMismatch against
        // valueNotFound.
        EXPECT_EQ(kindName(error->kind()), kindName(testCase.kind));
        EXPECT_EQ(error->pathText(), u"v"_s);
        EXPECT_EQ(error->debugDescription(), testCase.description);
    }
}

// What each way of reading a member gives for an absent key, null, a value, and a wrong type.
TEST(DecoderTest, nullAndAbsentMembersAreNoneOnlyWhereTheReadAllowsIt)
{
    // Reduces a read to one word, a number, "none" or the name of the error's kind, so that the
    // three ways of reading fit in one table of strings.
    const auto outcome = [](auto read) -> std::string {
        try {
            const auto value = read();
            // The value is declared const, so decltype gives a const optional and the comparison
            // has to say const too. Without it the optional would fall to the other branch, where
            // std::to_string() does not compile for it.
            if constexpr (std::is_same_v<decltype(value), const std::optional<int>>) {
                if (!value)
                    return "none";
                return std::to_string(*value);
            } else {
                return std::to_string(value);
            }
        } catch (const DecodingError &error) {
            return kindName(error.kind());
        }
    };
    struct Case
    {
        const char *json;
        // Expected of decodeIfPresent<int>().
        std::string ifPresent;
        // Expected of decode<std::optional<int>>(), which allows null but still needs the key.
        std::string optional;
        // Expected of decode<int>(), which needs the key and a number.
        std::string required;
    };
    // The absent key is the row that separates the first column from the second, and null the one
    // that separates the second from the third. A value of the wrong type fails in all three.
    const Case cases[] = {
            {R"({})", "none", "keyNotFound", "keyNotFound"},
            {R"({"v":null})", "none", "none", "valueNotFound"},
            {R"({"v":3})", "3", "3", "3"},
            {R"({"v":"3"})", "typeMismatch", "typeMismatch", "typeMismatch"},
    };
    for (const Case &testCase : cases) {
        SCOPED_TRACE(testCase.json);
        const Decoder decoder = parsed(testCase.json);
        EXPECT_EQ(outcome([&] { return decoder.decodeIfPresent<int>("v"); }), testCase.ifPresent);
        EXPECT_EQ(outcome([&] { return decoder.decode<std::optional<int>>("v"); }),
                  testCase.optional);
        EXPECT_EQ(outcome([&] { return decoder.decode<int>("v"); }), testCase.required);
    }
}

TEST(DecoderTest, integerTypesTakeWholeNumbersThatFitAndNothingElse)
{
    // Gives the decimal digits of the number read, or the description of the error, so one string
    // per column covers both outcomes.
    const auto outcome = [](auto read) -> std::string {
        try {
            return std::to_string(read());
        } catch (const DecodingError &error) {
            // The kind is checked here for every refused number, so the table need only hold the
            // description. An ASSERT would not compile in this place, because it returns nothing
            // from a lambda that must return a string.
            EXPECT_EQ(error.kind(), DecodingError::Kind::dataCorrupted);
            return error.debugDescription().toStdString();
        }
    };
    struct Case
    {
        // The whole body is the number, so it is read with value() from the root rather than under
        // a key.
        const char *json;
        std::string asInt;
        std::string asInt64;
    };
    // What counts is the value and not its spelling: 5.0 and 1e2 are whole, 5.5 is not. The limits
    // are tried from both sides: 2147483648 is one more than an int holds, and
    // 9223372036854775808.0 one more than an Int64 holds, while its negative just fits. The
    // description prints the parsed number, not the text of the body, so 1e300 appears as 1e+300
    // and the trailing .0 is gone.
    const Case cases[] = {
            {"5", "5", "5"},
            {"5.0", "5", "5"},
            {"-0.0", "0", "0"},
            {"1e2", "100", "100"},
            {"5.5", "Parsed JSON number <5.5> does not fit in Int.",
             "Parsed JSON number <5.5> does not fit in Int64."},
            {"-2147483648", "-2147483648", "-2147483648"},
            {"2147483648", "Parsed JSON number <2147483648> does not fit in Int.", "2147483648"},
            {"9223372036854775807", "Parsed JSON number <9223372036854775807> does not fit in Int.",
             "9223372036854775807"},
            {"-9223372036854775808",
             "Parsed JSON number <-9223372036854775808> does not fit in Int.",
             "-9223372036854775808"},
            {"-9223372036854775808.0",
             "Parsed JSON number <-9223372036854775808> does not fit in Int.",
             "-9223372036854775808"},
            {"9223372036854775808.0",
             "Parsed JSON number <9223372036854775808> does not fit in Int.",
             "Parsed JSON number <9223372036854775808> does not fit in Int64."},
            {"18446744073709551615",
             "Parsed JSON number <18446744073709551615> does not fit in Int.",
             "Parsed JSON number <18446744073709551615> does not fit in Int64."},
            {"1e300", "Parsed JSON number <1e+300> does not fit in Int.",
             "Parsed JSON number <1e+300> does not fit in Int64."},
    };
    for (const Case &testCase : cases) {
        SCOPED_TRACE(testCase.json);
        const Decoder decoder = parsed(testCase.json);
        EXPECT_EQ(outcome([&] { return decoder.value<int>(); }), testCase.asInt);
        EXPECT_EQ(outcome([&] { return decoder.value<qint64>(); }), testCase.asInt64);
        // On platforms where std::int64_t is long, it is a different type from qint64, which is
        // long long, so both need to be readable and to give the same result.
        EXPECT_EQ(outcome([&] { return decoder.value<std::int64_t>(); }), testCase.asInt64);
    }
}

TEST(DecoderTest, doublesTakeIntegersToo)
{
    EXPECT_EQ(parsed("7").value<double>(), 7.0);
    // -12.25 has an exact binary form, so comparing with == is sound.
    EXPECT_EQ(parsed("-12.25").value<double>(), -12.25);
    // The largest unsigned 64-bit integer has no exact double and rounds to 18446744073709551616.
    // The literal rounds the same way, so the two are equal.
    EXPECT_EQ(parsed("18446744073709551615").value<double>(), 18446744073709551615.0);
}

TEST(DecoderTest, topLevelArraysScalarsAndNullDecode)
{
    // The extra parentheses keep the commas of the braced list from being taken as separators of
    // macro arguments.
    EXPECT_EQ(parsed("[1,2,3]").value<QList<int>>(), (QList<int> {1, 2, 3}));
    // The element type is optional, so the null becomes an empty element and the list keeps its
    // length of two.
    EXPECT_EQ(parsed("[1,null]").value<std::vector<std::optional<qint64>>>(),
              (std::vector<std::optional<qint64>> {1, std::nullopt}));
    // In the raw literal the backslash reaches the parser, which has to resolve the escape. The
    // next line gives the same word as plain UTF-8 bytes.
    EXPECT_EQ(parsed(R"("caf\u00e9")").value<QString>(), u"café"_s);
    EXPECT_EQ(parsed("\"caf\xc3\xa9\"").value<std::string>(), "caf\xc3\xa9");
    EXPECT_EQ(parsed("true").value<bool>(), true);
    // A null at the root is a value like any other: an optional takes it, while the plain int
    // further down refuses it.
    EXPECT_EQ(parsed("null").value<std::optional<int>>(), std::nullopt);
    EXPECT_TRUE(parsed("null").isNull());
    // As many closing brackets as opening ones make a complete document nested exactly as deep as
    // the limit, which must still parse.
    const QByteArray deepest
            = QByteArray(JsonText::maximumDepth, '[') + QByteArray(JsonText::maximumDepth, ']');
    EXPECT_FALSE(Decoder::parse(deepest).isNull());
    using Counts = QMap<QString, int>;
    // The alias keeps the comma of the map's type out of the macro call, where it would split the
    // argument in two.
    EXPECT_EQ(parsed(R"({"x":1,"y":2})").value<Counts>(), (Counts {{u"x"_s, 1}, {u"y"_s, 2}}));
    using Flags = std::map<QString, QList<bool>>;
    EXPECT_EQ(parsed(R"({"x":[true]})").value<Flags>(), (Flags {{u"x"_s, {true}}}));

    const auto topNull = errorOf([] { parsed("null").value<int>(); });
    ASSERT_TRUE(topNull);
    EXPECT_EQ(topNull->kind(), DecodingError::Kind::valueNotFound);
    // The path is empty at the root, and its text says so with a placeholder instead of an empty
    // string.
    EXPECT_EQ(topNull->pathText(), u"<root>"_s);
}

TEST(DecoderTest, elementsAndDictionaryEntriesAddTheirPositionOrKeyToThePath)
{
    struct Case
    {
        const char *json;
        std::function<void(const Decoder &)> read;
        QString path;
    };
    // Indexes count from zero, so in [[1],[2,"3"]] the text "3" is found at [1].[1]. In the last
    // row "5%" is a good share and the entry under "c.d" is not. The dot in that key is not
    // escaped, so x.k.c.d reads the same as four separate keys: the text is for people, and
    // codingPath() is what tells such paths apart.
    const Case cases[] = {
            {R"([{"name":"Cash"},{"name":null}])",
             [](const Decoder &d) { d.value<QList<Account>>(); }, u"[1].name"_s},
            {R"({"cash":{"name":"Cash","balance":"1"}})",
             [](const Decoder &d) { d.value<QMap<QString, Account>>(); }, u"cash.balance"_s},
            {R"({"x":[[1],[2,"3"]]})",
             [](const Decoder &d) { d.decode<QList<std::vector<int>>>("x"); }, u"x.[1].[1]"_s},
            {R"({"x":{"k":{"a b":"5%","c.d":"x"}}})",
             [](const Decoder &d) { d.nested("x").decode<std::map<QString, Share>>("k"); },
             u"x.k.c.d"_s},
    };
    for (const Case &testCase : cases) {
        SCOPED_TRACE(testCase.json);
        const auto error = errorOf([&] { testCase.read(parsed(testCase.json)); });
        ASSERT_TRUE(error);
        EXPECT_EQ(error->pathText(), testCase.path);
    }
}

TEST(DecoderTest, invalidBodiesAreCorruptedDataAtTheRoot)
{
    // Plain literals end at their first NUL, so the bodies with a NUL inside give their length:
    // "123", the NUL and "garbage" are 3 + 1 + 7 = 11 bytes. 1e400 is well formed but larger than
    // any double.
    const QByteArray bodies[] = {
            "",
            " \n",
            "{",
            "nope",
            R"({"a":1} x)",
            "[1,]",
            "// note\n1",
            "NaN",
            "1e400",
            "{'a':1}",
            "\"\xff\"",
            "\"\xc0\xaf\"",
            "\"\xed\xa0\x80\"",
            R"("\ud800")",
            QByteArray("\"a\0b\"", 5),
            QByteArray("{\0\"\0}\0", 6),
            // Bytes after the value, behind a NUL that used to end the text early.
            QByteArray("123\0garbage", 11),
            QByteArray("{\"a\":1}\0{\"a\":2}", 15),
            QByteArray(JsonText::maximumDepth + 1, '['),
    };
    for (const QByteArray &body : bodies) {
        // In hex, because some bodies hold NULs or bytes that are not valid UTF-8 and would not
        // print as they are.
        SCOPED_TRACE(body.toHex(' ').toStdString());
        // Nothing is read from the result, so the error has to come from parse() itself. That is
        // also why the path is empty: no key has been followed yet.
        const auto error = errorOf([&] { Decoder::parse(body); });
        ASSERT_TRUE(error);
        EXPECT_EQ(error->kind(), DecodingError::Kind::dataCorrupted);
        EXPECT_TRUE(error->codingPath().isEmpty());
        EXPECT_EQ(error->debugDescription(), u"The given data was not valid JSON."_s);
    }
}

TEST(DecoderTest, objectsAnswerForTheirKeysInAnyKindOfStringView)
{
    const Decoder decoder = parsed(R"({"café":1,"b":{"c":null},"a":2})");

    // The keys come back sorted and not in the order of the document, where café stands first.
    EXPECT_EQ(decoder.keys(), (QStringList {u"a"_s, u"b"_s, u"café"_s}));
    EXPECT_EQ(decoder.decode<int>("café"), 1);
    EXPECT_EQ(decoder.decode<int>(u"café"), 1);
    EXPECT_EQ(decoder.decode<int>(u"café"_s), 1);
    // Latin-1 writes é as the single byte E9, whereas the plain literal above is UTF-8 and needs
    // two. Each view has to be converted by its own encoding to find the same key.
    EXPECT_EQ(decoder.decode<int>(QLatin1StringView("caf\xe9")), 1);
    EXPECT_TRUE(decoder.contains("b"));
    // Only the object's own keys count: c belongs to the object under b.
    EXPECT_FALSE(decoder.contains("c"));
    // A member that is null is still present, and nested() can step to it without an error;
    // isNull() is how to tell.
    EXPECT_TRUE(decoder.nested("b").contains("c"));
    EXPECT_TRUE(decoder.nested("b").nested("c").isNull());

    // An absent key already fails in nested(), before anything is asked of the result.
    const auto absent = errorOf([&] { decoder.nested("x"); });
    ASSERT_TRUE(absent);
    EXPECT_EQ(absent->kind(), DecodingError::Kind::keyNotFound);
    const auto notAnObject = errorOf([&] { decoder.nested("a").keys(); });
    ASSERT_TRUE(notAnObject);
    EXPECT_EQ(notAnObject->kind(), DecodingError::Kind::typeMismatch);
    // The path names the number that was taken for an object.
    EXPECT_EQ(notAnObject->pathText(), u"a"_s);
}

TEST(DecoderTest, aNestedDecoderKeepsItsDocumentAlive)
{
    // The root decoder is a temporary that is gone at the end of this statement. The nested one
    // must therefore share the document, and must also have kept the key wallet for the paths of
    // later errors.
    const Decoder wallet
            = Decoder::parse(R"({"wallet":{"name":"Cash","iban":5}})"_ba).nested("wallet");

    EXPECT_EQ(wallet.decode<QString>("name"), u"Cash"_s);
    const auto error = errorOf([&] { wallet.decode<QString>("iban"); });
    ASSERT_TRUE(error);
    EXPECT_EQ(error->pathText(), u"wallet.iban"_s);
}

// A shared text is the pool's one copy, whichever document it came from, and is read as strictly
// as any other text.
TEST(DecoderTest, sharedTextsAreOneCopyAndReadAsStrictlyAsTexts)
{
    // One document writes é as an escape and the other as UTF-8, so the two can share a copy only
    // if the decoded text is compared, not the bytes of the body.
    const Decoder first = parsed(R"({"bank":"Harbour Bank \u00e9","n":null,"x":5})");
    const Decoder second = parsed(R"({"bank":"Harbour Bank é"})");

    const QString held = first.decodeShared("bank");
    EXPECT_EQ(held, u"Harbour Bank é"_s);
    // Compares the addresses of the characters, since equal text alone would not show that there
    // is one copy. held is const and still in use, so its buffer is neither detached nor released
    // before the comparison.
    EXPECT_EQ(second.decodeSharedIfPresent("bank").text().constData(), held.constData());
    EXPECT_FALSE(first.decodeSharedIfPresent("n").holdsText());
    EXPECT_FALSE(first.decodeSharedIfPresent("absent").holdsText());

    struct Case
    {
        std::function<void()> read;
        DecodingError::Kind kind;
    };
    // decodeSharedIfPresent() excuses an absent key and null, but not a number.
    const Case cases[] = {
            {[&] { first.decodeShared("absent"); }, DecodingError::Kind::keyNotFound},
            {[&] { first.decodeShared("n"); }, DecodingError::Kind::valueNotFound},
            {[&] { first.decodeShared("x"); }, DecodingError::Kind::typeMismatch},
            {[&] { first.decodeSharedIfPresent("x"); }, DecodingError::Kind::typeMismatch},
    };
    for (const Case &testCase : cases) {
        const auto error = errorOf(testCase.read);
        ASSERT_TRUE(error);
        EXPECT_EQ(kindName(error->kind()), kindName(testCase.kind));
    }
}

// Texts read together are each what decode<QString>() reads, whatever their characters, and end
// in a null unit as any QString does; one changed leaves the others in their block as they were;
// and they fail as decode<QString>() fails.
TEST(DecoderTest, textsReadTogetherAreEachTheirOwn)
{
    // The two raw literals join into one body. The texts are chosen for their characters: a
    // surrogate pair, an empty text, a leading U+FEFF that must not be dropped as a byte order
    // mark, and a zero unit in the middle that must not end the text.
    const Decoder decoder = parsed(
            R"({"id":"tx-\u00e9\ud83d\ude00","date":"","amount":"\ufeff12.50","nul":"a\u0000b",)"
            R"("n":null,"x":5})");
    // Must list the names in the order of the decodeTogether() calls, because texts are matched
    // with their keys by index.
    const char *const keys[] = {"id", "date", "amount", "nul"};
    const std::array<QString, 4> read = decoder.decodeTogether({"id", "date", "amount", "nul"});
    for (std::size_t index = 0; index < read.size(); ++index) {
        SCOPED_TRACE(keys[index]);
        EXPECT_EQ(read[index], decoder.decode<QString>(keys[index]));
        // Reads the unit just behind the text. The size locates it, since a search for the first
        // zero would stop inside the text under nul.
        EXPECT_EQ(read[index].utf16()[read[index].size()], 0);
    }

    // Each change makes the text longer, at its end, its front or in its first character, so
    // writing in place would run into a neighbouring text.
    const std::function<void(QString &)> changes[] = {
            [](QString &text) { text.append(u"-more"_s); },
            [](QString &text) { text.prepend(u"more-"_s); },
            [](QString &text) { text.resize(text.size() + 4, u'x'); },
            [](QString &text) { text.replace(0, 1, u"yz"_s); },
    };
    for (std::size_t change = 0; change < std::size(changes); ++change) {
        for (std::size_t changed = 0; changed < read.size(); ++changed) {
            SCOPED_TRACE(testing::Message() << "change " << change << " of " << keys[changed]);
            // Read afresh for each of the sixteen pairs of change and text, so no change works on
            // a text that an earlier one has altered.
            std::array<QString, 4> texts = decoder.decodeTogether({"id", "date", "amount", "nul"});
            changes[change](texts[changed]);
            for (std::size_t index = 0; index < texts.size(); ++index) {
                // The changed text is meant to differ and is passed over; the others are compared
                // with the texts read before any change.
                if (index != changed) {
                    EXPECT_EQ(texts[index], read[index]);
                }
            }
        }
    }

    // The failing name stands second in two rows and first in one, so a good text beside it must
    // not hide the error.
    const std::pair<std::array<const char *, 2>, DecodingError::Kind> failures[] = {
            {{"id", "absent"}, DecodingError::Kind::keyNotFound},
            {{"n", "id"}, DecodingError::Kind::valueNotFound},
            {{"id", "x"}, DecodingError::Kind::typeMismatch},
    };
    for (const auto &[pair, kind] : failures) {
        // The initialiser gives the pair a name of its own in the lambda, which also works where a
        // compiler will not capture a structured binding directly.
        const auto error = errorOf([&, &members = pair] {
            decoder.decodeTogether({members[0], members[1]});
        });
        ASSERT_TRUE(error);
        EXPECT_EQ(kindName(error->kind()), kindName(kind));
    }
}

TEST(DecoderTest, typeNamesFollowTheWireVocabulary)
{
    EXPECT_EQ(Decoder::typeName<int>(), u"Int"_s);
    EXPECT_EQ(Decoder::typeName<qint64>(), u"Int64"_s);
    // Both 64-bit types share one name, whether or not the platform makes them the same type.
    EXPECT_EQ(Decoder::typeName<std::int64_t>(), u"Int64"_s);
    using Flags = QMap<QString, bool>;
    EXPECT_EQ(Decoder::typeName<Flags>(), u"Dictionary<String, Bool>"_s);
    // A model goes by its bare type name, without the unnamed namespace it is declared in.
    EXPECT_EQ(Decoder::typeName<std::optional<Account>>(), u"Optional<Account>"_s);
    // std::vector and QList are both Array, so an error message does not reveal which container
    // was asked for.
    EXPECT_EQ(Decoder::typeName<std::vector<QList<Share>>>(), u"Array<Array<Share>>"_s);
}

} // namespace
