#include "Views/Components/Symbols.h"

#include "Shared/BudgetCategory.h"
#include "Views/ViewHarness.h"

#include <QFont>
#include <QFontMetrics>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

class SymbolsTest : public ::testing::Test
{
protected:
    // Registers the bundled fonts, as every view engine of the application has them.
    TestSupport::ViewHarness m_view;
};

TEST_F(SymbolsTest, everyNameInTheTableHasAGlyphInTheBundledFont)
{
    const QFontMetrics metrics {QFont(Symbols::fontFamily())};
    for (const QString &name : Symbols::names()) {
        SCOPED_TRACE(name.toStdString());
        const QString glyph = Symbols::glyph(name);
        ASSERT_EQ(glyph.size(), 1);
        EXPECT_TRUE(metrics.inFont(glyph.front()));
    }
}

TEST_F(SymbolsTest, anUnknownNameGivesTheFallbackGlyph)
{
    const QString fallback = Symbols::glyph(u"no.such.symbol"_s);
    EXPECT_FALSE(Symbols::contains(u"no.such.symbol"_s));
    EXPECT_TRUE(QFontMetrics(QFont(Symbols::fontFamily())).inFont(fallback.front()));
    for (const QString &name : {u""_s, u"Tag"_s, u"tag "_s, u"chevron"_s, u"chevron.left.x"_s}) {
        SCOPED_TRACE(name.toStdString());
        EXPECT_FALSE(Symbols::contains(name));
        EXPECT_EQ(Symbols::glyph(name), fallback);
    }
}

TEST_F(SymbolsTest, everyBudgetCategoryHasItsOwnSymbol)
{
    for (const BudgetCategory category : BudgetCategory::allCases()) {
        SCOPED_TRACE(category.rawValue().toStdString());
        EXPECT_TRUE(Symbols::contains(category.symbolName()));
    }
}

} // namespace
