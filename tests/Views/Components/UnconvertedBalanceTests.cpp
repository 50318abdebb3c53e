/*
 * Shows an account's balance in its own currency through one QML scene and checks the figure and
 * the note beside it. A test builds an account with account(), hands it to balanceSource as a
 * property, then reads the texts and geometry back by item name. The cases cover balances that
 * cannot be read, a switch of language, alignment, a width too small for the figure and a value of
 * the wrong type.
 */
#include "Views/ViewTest.h"

#include "Models/BankAccount.h"
#include "TestSupport/QtPrinters.h"

#include <QQuickItem>

#include <gtest/gtest.h>

#include <optional>

using namespace Qt::StringLiterals;

namespace {

using UnconvertedBalanceTest = ViewTest;

// The two optional parts are what the tests vary; nullopt stands for a field the account lacks.
// The other fields are fixed, so a difference in what the view shows comes from these two.
BankAccount account(const std::optional<QString> &originalBalance,
                    const std::optional<QString> &originalCurrency)
{
    BankAccount account;
    account.id = u"acc-1"_s;
    account.accountName = u"Everyday"_s;
    account.accountType = u"transaction"_s;
    account.currency = u"AUD"_s;
    // Present on purpose: this view never shows the converted balance.
    account.balance = u"2040.18"_s;
    account.originalBalance = originalBalance;
    account.originalCurrency = originalCurrency;
    return account;
}

// The aliases let a test set the account and the alignment from C++ on the root item, both as the
// scene loads and later through setProperty().
constexpr auto balanceSource = R"(
    import QtQuick
    import Pelfin
    Rectangle {
        property alias account: balance.account
        property alias alignment: balance.alignment
        width: 220
        height: balance.implicitHeight
        color: Theme.palette.surface
        UnconvertedBalance { id: balance; width: parent.width }
    })";

TEST_F(UnconvertedBalanceTest, showsTheOwnCurrencyWithANoteOnlyWhenTheBalanceReads)
{
    struct Case
    {
        const char *name;
        std::optional<QString> originalBalance;
        std::optional<QString> originalCurrency;
        QString figure;
        QString note;
    };
    // Where the balance reads, it is grouped and given two decimals: "1234.5" in GBP becomes
    // "£1,234.50". The last two rows show that the whole text must be a number; a number with a
    // space before it or letters after it counts as unreadable. An empty `note` means that the
    // note is hidden.
    const Case cases[] {
            {"pounds", u"1234.5"_s, u"GBP"_s, u"£1,234.50"_s, u"No exchange rate today"_s},
            {"no currency", u"1234.5"_s, std::nullopt, u"Balance unavailable"_s, {}},
            {"no balance", std::nullopt, u"GBP"_s, u"Balance unavailable"_s, {}},
            {"a leading space", u" 1234.5"_s, u"GBP"_s, u"Balance unavailable"_s, {}},
            {"letters after the digits", u"1234.5abc"_s, u"GBP"_s, u"Balance unavailable"_s, {}},
    };
    for (const Case &balance : cases) {
        SCOPED_TRACE(balance.name);
        ASSERT_TRUE(m_view.loadSource(
                balanceSource,
                {{u"account"_s,
                  QVariant::fromValue(account(balance.originalBalance, balance.originalCurrency))}},
                {220, 80}));
        EXPECT_EQ(m_view.text(u"unconverted-figure"_s), balance.figure);
        const QQuickItem *note = m_view.find(u"unconverted-note"_s);
        EXPECT_EQ(note->isVisible(), !balance.note.isEmpty());
        if (!balance.note.isEmpty()) {
            EXPECT_EQ(m_view.text(u"unconverted-note"_s), balance.note);
        }
    }
}

TEST_F(UnconvertedBalanceTest, theTextsFollowTheChosenLanguage)
{
    ASSERT_TRUE(m_view.loadSource(
            balanceSource, {{u"account"_s, QVariant::fromValue(account(u"1234.5"_s, u"GBP"_s))}},
            {220, 80}));
    screenshotAll(u"UnconvertedBalance"_s);
    useLanguage(u"es"_s);
    // The view is not loaded again after the switch, so the note has to follow the language while
    // it is shown.
    EXPECT_EQ(m_view.text(u"unconverted-note"_s), u"Sin tipo de cambio hoy"_s);

    ASSERT_TRUE(m_view.loadSource(
            balanceSource,
            {{u"account"_s, QVariant::fromValue(account(std::nullopt, std::nullopt))}}, {220, 80}));
    EXPECT_EQ(m_view.text(u"unconverted-figure"_s), u"Saldo no disponible"_s);
}

TEST_F(UnconvertedBalanceTest, aTrailingFigureEndsAtTheEdgeWhileTheNotesLinesStayLeading)
{
    QQuickItem *root
            = m_view.loadSource(balanceSource,
                                {{u"account"_s, QVariant::fromValue(account(u"12.5"_s, u"GBP"_s))},
                                 {u"alignment"_s, int(Qt::AlignRight)}},
                                {220, 80});
    ASSERT_TRUE(root);
    m_view.screenshot(u"UnconvertedBalance-trailing"_s);
    const QQuickItem *figure = m_view.find(u"unconverted-figure"_s);
    const QQuickItem *note = m_view.find(u"unconverted-note"_s);
    // Both right edges are compared with the root's width, half a unit being left for rounding.
    EXPECT_NEAR(figure->x() + figure->width(), root->width(), 0.5);
    EXPECT_NEAR(note->x() + note->width(), root->width(), 0.5);
    // The note's box reaches the right edge, yet the lines inside it stay left aligned; centring,
    // set below, does reach the lines.
    EXPECT_EQ(note->property("horizontalAlignment").toInt(), Qt::AlignLeft);

    root->setProperty("alignment", int(Qt::AlignHCenter));
    m_view.settle();
    EXPECT_EQ(note->property("horizontalAlignment").toInt(), Qt::AlignHCenter);
}

TEST_F(UnconvertedBalanceTest, aFigureTooWideShrinksOnOneLineThenIsCutShort)
{
    QQuickItem *root = m_view.loadSource(
            balanceSource,
            {{u"account"_s, QVariant::fromValue(account(u"123456789012.5"_s, u"GBP"_s))}},
            {220, 80});
    ASSERT_TRUE(root);
    // The scene is loaded at 220 and narrowed afterwards, so this also covers a change of width
    // while the view is shown. At 90 the twelve-digit figure does not fit even when shrunk, hence
    // `truncated` with a line count of 1.
    root->setWidth(90);
    m_view.settle();
    m_view.screenshot(u"UnconvertedBalance-narrow"_s);
    const QQuickItem *figure = m_view.find(u"unconverted-figure"_s);
    EXPECT_EQ(figure->property("lineCount").toInt(), 1);
    EXPECT_LE(figure->width(), 90);
    EXPECT_TRUE(figure->property("truncated").toBool());
}

TEST_F(UnconvertedBalanceTest, somethingOtherThanAnAccountIsRefusedAndTheFigureStays)
{
    QQuickItem *root = m_view.loadSource(
            balanceSource, {{u"account"_s, QVariant::fromValue(account(u"12.5"_s, u"GBP"_s))}});
    ASSERT_TRUE(root);
    // Registered ahead of the assignment that raises the warning. The text names the type
    // received, here QString.
    m_view.expectQmlWarning(u"account must be a BankAccount or null, not QString"_s);
    root->setProperty("account", u"12.5 GBP"_s);
    m_view.settle();
    EXPECT_EQ(m_view.text(u"unconverted-figure"_s), u"£12.50"_s);
}

} // namespace
