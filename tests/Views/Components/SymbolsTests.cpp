#include "Views/Components/Symbols.h"

#include "Shared/BudgetCategory.h"
#include "Views/ViewHarness.h"

#include <QDirIterator>
#include <QFile>
#include <QFont>
#include <QFontMetrics>
#include <QRegularExpression>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

struct NamedSymbol
{
    QString name;
    QString place; // file:line
};

// The string literals the views give as symbols: bindings of a property that holds a symbol's
// name (`symbol`, `icon`, `symbolName`, `trailingSymbol`, or `name` of a Symbol or ToolbarIcon),
// including the branches of a condition continued on the lines below. Elements are followed by
// their braces, so a `name` of anything else (a state, a list entry) is not taken for a symbol.
QList<NamedSymbol> symbolsNamedIn(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    static const QRegularExpression elementStart(uR"(^\s*(?:[\w.]+\s*:\s*)?([A-Z][\w.]*)\s*\{)"_s);
    static const QRegularExpression binding(
            uR"(^\s*(?:readonly\s+)?(?:property\s+\w+\s+)?(symbol|icon|symbolName|trailingSymbol|name)\s*:(.*)$)"_s);
    static const QRegularExpression continuation(uR"(^\s*(?:\?\?|\?|:|\|\||&&)(.*)$)"_s);
    static const QRegularExpression literal(uR"re("([^"\\]*)")re"_s);

    QList<NamedSymbol> found;
    QStringList elements; // the innermost last; "" for a block that is no element
    bool collecting = false;
    int lineNumber = 0;
    const auto collect = [&](const QString &expression) {
        for (const auto &match : literal.globalMatch(expression)) {
            if (!match.captured(1).isEmpty())
                found.append({match.captured(1), u"%1:%2"_s.arg(path).arg(lineNumber)});
        }
    };
    while (!file.atEnd()) {
        const QString line = QString::fromUtf8(file.readLine());
        ++lineNumber;
        const QString code = line.trimmed().startsWith(u"//"_s) ? QString() : line;
        if (collecting) {
            if (const auto match = continuation.match(code); match.hasMatch())
                collect(match.captured(1));
            else
                collecting = false;
        }
        if (const auto match = binding.match(code); match.hasMatch()) {
            const QString inner = elements.isEmpty() ? QString() : elements.last();
            collecting = match.captured(1) != u"name"_s || inner == u"Symbol"_s
                    || inner == u"ToolbarIcon"_s;
            if (collecting)
                collect(match.captured(2));
        }
        // Braces opened and closed on this line, outside string literals.
        QString bare = code;
        bare.replace(literal, uR"re("")re"_s);
        const auto opened = elementStart.match(bare);
        bool first = true;
        for (const QChar c : bare) {
            if (c == u'{') {
                elements.append(first && opened.hasMatch() ? opened.captured(1) : QString());
                first = false;
            } else if (c == u'}' && !elements.isEmpty()) {
                elements.removeLast();
            }
        }
    }
    return found;
}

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

// A name the table lacks draws the hollow fallback circle where the view meant a symbol, and
// nothing else reports it; the views' own sources are read from the module's resources.
TEST_F(SymbolsTest, everySymbolTheViewsNameIsInTheTable)
{
    int seen = 0;
    QDirIterator files(u":/qt/qml/Pelfin"_s, {u"*.qml"_s}, QDir::Files,
                       QDirIterator::Subdirectories);
    while (files.hasNext()) {
        for (const NamedSymbol &symbol : symbolsNamedIn(files.next())) {
            ++seen;
            EXPECT_TRUE(Symbols::contains(symbol.name))
                    << symbol.name.toStdString() << " at " << symbol.place.toStdString();
        }
    }
    // The scan found the views' symbols at all (the sort mark, the toolbar's symbols, ...).
    EXPECT_GT(seen, 100);
}

// The service names symbols too: the icons it sends with goal suggestions, challenges and the game.
TEST_F(SymbolsTest, theSymbolsTheServiceNamesAreInTheTable)
{
    for (const QString &name :
         {u"umbrella"_s, u"airplane"_s, u"house"_s, u"fork.knife"_s, u"cart.badge.minus"_s,
          u"chart.pie.fill"_s, u"flame.fill"_s, u"target"_s, u"star.fill"_s}) {
        SCOPED_TRACE(name.toStdString());
        EXPECT_TRUE(Symbols::contains(name));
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
