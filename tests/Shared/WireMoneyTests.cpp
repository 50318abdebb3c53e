/*
 * Checks that money text from the service is read whole and exactly, or not at all, by the three
 * readers of WireMoney. One table of texts runs through all of them under two C locales, which the
 * fixture sets before each run and restores after it.
 */
#include "Shared/WireMoney.h"

#include "TestSupport/QtPrinters.h"

#include <gtest/gtest.h>

#include <clocale>
#include <optional>
#include <ostream>
#include <string>

using namespace Qt::StringLiterals;

// Lets GoogleTest show a Decimal as its digits when a check fails. It stays outside the unnamed
// namespace, where argument-dependent lookup would not find it.
static void PrintTo(Decimal value, std::ostream *out)
{
    *out << value.toStdString();
}

namespace {

struct WireMoneyCase
{
    const char *name;
    // None stands for a field that was absent, which must read like an unreadable one.
    std::optional<QString> text;
    // None when the amount is unreadable.
    std::optional<QString> read;
};

// Wire text must not follow the C locale, so the table also runs under a German one, whose
// decimal separator is a comma.
class WireMoneyTest : public ::testing::TestWithParam<const char *>
{
protected:
    void SetUp() override
    {
        // A null argument only asks for the current locale. The name is copied because the next
        // setlocale call may overwrite it.
        m_savedLocale = std::setlocale(LC_ALL, nullptr);
        // Null means the locale is not installed, which fails the test instead of silently running
        // it under the old one.
        ASSERT_NE(std::setlocale(LC_ALL, GetParam()), nullptr);
    }
    void TearDown() override { std::setlocale(LC_ALL, m_savedLocale.c_str()); }

private:
    std::string m_savedLocale;
};

TEST_P(WireMoneyTest, ReadsTheWholeTextExactlyAndKeepsWhatDoesNotReadUnreadable)
{
    const WireMoneyCase cases[] = {
            {"plain", u"12.50"_s, u"12.50"_s},
            {"negative", u"-0.25"_s, u"-0.25"_s},
            {"whole", u"100"_s, u"100"_s},
            {"leading zeros", u"007.5"_s, u"7.5"_s},
            {"a point alone before", u".5"_s, u"0.5"_s},
            {"a point alone after", u"5."_s, u"5"_s},
            {"a power of ten", u"1.5e3"_s, u"1500"_s},
            {"a negative power of ten", u"25E-2"_s, u"0.25"_s},
            {"more digits than a double holds", u"12345678901234567.89"_s,
             u"12345678901234567.89"_s},
            {"absent", std::nullopt, std::nullopt},
            {"empty", u""_s, std::nullopt},
            {"a blank before", u" 12.50"_s, std::nullopt},
            {"a blank after", u"12.50 "_s, std::nullopt},
            {"a plus sign", u"+5"_s, std::nullopt},
            {"a decimal comma", u"12,50"_s, std::nullopt},
            {"grouped", u"1,250.00"_s, std::nullopt},
            {"a currency sign", u"$5"_s, std::nullopt},
            {"trailing letters", u"5abc"_s, std::nullopt},
            {"hexadecimal", u"0x10"_s, std::nullopt},
            {"not a number", u"nan"_s, std::nullopt},
            {"infinity", u"inf"_s, std::nullopt},
            {"non-ASCII digits", u"١٢"_s, std::nullopt},
            {"beyond what a decimal holds", u"1e400"_s, std::nullopt},
    };
    for (const WireMoneyCase &entry : cases) {
        SCOPED_TRACE(entry.name);
        const std::optional<Decimal> expected
                = entry.read ? Decimal::fromString(QStringView(*entry.read)) : std::nullopt;
        const std::optional<Decimal> read = WireMoney::read(entry.text);
        EXPECT_EQ(read, expected);
        if (read) {
            // Checks the scale too: 12.50 must print as 12.50, though leading zeros go and 007.5
            // becomes 7.5.
            EXPECT_EQ(read->toString(), *entry.read) << "the text keeps the digits it was sent";
        }
        // Here an unreadable or absent amount becomes zero, while readAsDouble below keeps it as
        // none.
        EXPECT_EQ(WireMoney::readCountingUnreadableAsZero(entry.text),
                  expected.value_or(Decimal()));
        EXPECT_EQ(WireMoney::readAsDouble(entry.text),
                  expected ? std::optional(expected->toDouble()) : std::nullopt);
    }
}

INSTANTIATE_TEST_SUITE_P(Locales, WireMoneyTest, ::testing::Values("C", "de_DE.UTF-8"));

} // namespace
