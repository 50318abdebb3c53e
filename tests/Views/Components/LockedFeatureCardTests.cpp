/*
 * Checks the card that offers a locked feature for a price: its texts for each perk in two
 * languages, its growth with a long message, its click signal and its refusal of unknown perks.
 * The card makes its title and button text from the `perk` value, while the message belongs to the
 * caller and is shown unchanged. Most tests load the card alone; the click test wraps it in an
 * item that counts the signal.
 */
#include "Views/ViewTest.h"

#include "TestSupport/QtPrinters.h"

#include <QQuickItem>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

using LockedFeatureCardTest = ViewTest;

// Serves as the short message for the height comparison and as a caller's English sentence that
// must stay English when the language changes.
const QString cashflowMessage = u"See where your cash is heading over the next 7 days."_s;

TEST_F(LockedFeatureCardTest, namesEachPerkAndItsPriceInTheChosenLanguage)
{
    // One perk's raw value with the title and button text expected in each language. The price is
    // part of the button text and is the same number in both.
    struct Case
    {
        QString perk;
        QString title;
        QString unlockTitle;
        QString spanishTitle;
        QString spanishUnlockTitle;
    };
    const Case cases[] {
            {u"cashflow_forecast_7d"_s, u"Cashflow Forecast"_s, u"Unlock in Store · 150"_s,
             u"Previsión de flujo de caja"_s, u"Desbloquear en la tienda · 150"_s},
            {u"spending_insights_7d"_s, u"Spending Insights"_s, u"Unlock in Store · 100"_s,
             u"Análisis de gastos"_s, u"Desbloquear en la tienda · 100"_s},
            {u"budget_ai_suggest_30d"_s, u"AI Budget Suggestions"_s, u"Unlock in Store · 300"_s,
             u"Sugerencias de presupuesto con IA"_s, u"Desbloquear en la tienda · 300"_s},
    };
    for (const Case &perk : cases) {
        SCOPED_TRACE(perk.perk.toStdString());
        // The row before ended in Spanish, so English is chosen again before the card loads.
        useLanguage(u"en"_s);
        ASSERT_TRUE(m_view.load(u"LockedFeatureCard"_s,
                                {{u"perk"_s, perk.perk}, {u"message"_s, cashflowMessage}},
                                {440, 200}));
        EXPECT_EQ(m_view.text(u"locked-feature-title"_s), perk.title);
        EXPECT_EQ(m_view.text(u"locked-feature-unlock"_s), perk.unlockTitle);
        EXPECT_EQ(m_view.accessibleName(u"locked-feature-unlock"_s), perk.unlockTitle);
        EXPECT_EQ(m_view.text(u"locked-feature-message"_s), cashflowMessage);

        // The language changes under the loaded card, with no second load, so its texts must
        // follow by themselves.
        useLanguage(u"es"_s);
        EXPECT_EQ(m_view.text(u"locked-feature-title"_s), perk.spanishTitle);
        EXPECT_EQ(m_view.text(u"locked-feature-unlock"_s), perk.spanishUnlockTitle);
        EXPECT_EQ(m_view.text(u"locked-feature-message"_s), cashflowMessage)
                << "the caller's sentence is shown as it came";
    }
}

TEST_F(LockedFeatureCardTest, aLongMessageWrapsAndTheCardGrowsToShowAllOfIt)
{
    QQuickItem *shortCard
            = m_view.load(u"LockedFeatureCard"_s, {{u"message"_s, cashflowMessage}}, {440, 320});
    ASSERT_TRUE(shortCard);
    // Both heights are kept as numbers, since they are compared after another card has been
    // loaded.
    const qreal shortHeight = shortCard->implicitHeight();
    const qreal shortMessageHeight = m_view.find(u"locked-feature-message"_s)->height();
    screenshotAll(u"LockedFeatureCard"_s);

    // Six copies of a 52-character sentence with a space after each, less the last space, make 317
    // characters: enough to pass three lines at this width.
    const QString longMessage = QString(cashflowMessage + u' ').repeated(6).trimmed();
    QQuickItem *longCard
            = m_view.load(u"LockedFeatureCard"_s, {{u"message"_s, longMessage}}, {440, 320});
    ASSERT_TRUE(longCard);
    m_view.screenshot(u"LockedFeatureCard-long-message"_s);
    const QQuickItem *message = m_view.find(u"locked-feature-message"_s);
    EXPECT_GT(message->property("lineCount").toInt(), 3);
    EXPECT_FALSE(message->property("truncated").toBool());
    // The card must grow by as much as its message, within one pixel: a message 60 taller needs a
    // card 60 taller. Less would mean that the text overflows, more that there is an empty gap.
    EXPECT_NEAR(longCard->implicitHeight() - shortHeight, message->height() - shortMessageHeight,
                1);
}

TEST_F(LockedFeatureCardTest, eachClickRunsTheCallersActionOnceAndTheCardStays)
{
    // The wrapper counts each `unlock` signal in a property the test can read from the root.
    QQuickItem *root = m_view.loadSource(R"(
        import QtQuick
        import Pelfin
        Item {
            property int unlocks: 0
            width: 440
            height: 200
            LockedFeatureCard {
                width: parent.width
                message: "See where your cash is heading."
                onUnlock: parent.unlocks += 1
            }
        })",
                                         {}, {440, 200});
    ASSERT_TRUE(root);
    // The count must equal the number of clicks so far, so a signal sent twice would already fail
    // at the first click with 2.
    for (int click = 1; click <= 2; ++click) {
        m_view.click(u"locked-feature-unlock"_s);
        EXPECT_EQ(root->property("unlocks").toInt(), click);
    }
    EXPECT_TRUE(m_view.find(u"locked-feature-unlock"_s)->isVisible());
    EXPECT_EQ(m_view.text(u"locked-feature-title"_s), u"Cashflow Forecast"_s);
}

TEST_F(LockedFeatureCardTest, aTextThatNamesNoPerkIsRefusedAndTheCardKeepsItsPerk)
{
    // Starts from a perk other than the one shown when none is given (Cashflow Forecast), so that
    // keeping the perk can be told from falling back to the default.
    QQuickItem *card = m_view.load(u"LockedFeatureCard"_s, {{u"perk"_s, u"spending_insights_7d"_s}},
                                   {440, 200});
    ASSERT_TRUE(card);
    // The warning is announced before the first refused value is set, because setting it is what
    // raises the warning.
    m_view.expectQmlWarning(u"perk must be the raw value of a perk"_s);
    // Three ways to name no perk: a known name in the wrong case, an unknown name and an empty
    // text.
    for (const QString &refused : {u"Spending_Insights_7d"_s, u"gold_badge_30d"_s, QString()}) {
        SCOPED_TRACE(refused.toStdString());
        card->setProperty("perk", refused);
        m_view.settle();
        EXPECT_EQ(m_view.text(u"locked-feature-title"_s), u"Spending Insights"_s);
        EXPECT_EQ(m_view.text(u"locked-feature-unlock"_s), u"Unlock in Store · 100"_s);
    }
}

} // namespace
