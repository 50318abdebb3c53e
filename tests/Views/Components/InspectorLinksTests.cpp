/*
 * Checks the QML elements that open something in the shared TransactionInspector: three kinds of
 * link, opened by a click, and OpensTransaction, which opens whatever is put in its property. Each
 * test has an inspector of its own, installed before any scene is loaded, and compares what it
 * holds after the click or the assignment. Only one of its transaction, tag and purchase may be
 * held at a time, so opening one has to drop the others. Wrong input must leave the inspector
 * alone and be named in a captured warning.
 */
#include "TestSupport/QtPrinters.h"
#include "TestSupport/WarningCapture.h"
#include "Views/ViewHarness.h"

#include "ViewModels/Inspector/TransactionInspector.h"

#include <QQuickItem>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

// All transactions made here are alike but for `id`, so comparing two of them tells which one is
// shown.
Transaction inspectorLinksTransaction(const QString &id)
{
    return {.id = id,
            .transactionDate = u"2026-03-01T09:30:00Z"_s,
            .amount = u"-4.50"_s,
            .transactionType = u"debit"_s,
            .isIncome = false};
}

const TransactionTagRef groceries {.id = u"t1"_s, .name = u"Groceries"_s};

const SharedBudgetPurchaseDetail sharedDinner {
        .id = u"p1"_s, .date = u"2026-03-01"_s, .currency = u"AUD"_s, .addedBy = u"Robin"_s};

// A link of `type` whose label is a line of text.
QByteArray linkWithLabel(const char *type)
{
    // The element's type name is pasted into the QML source, so one scene serves all three links.
    // The link is clicked by the name "link" and its text measured by the name "label".
    return "import QtQuick\nimport Pelfin\n" + QByteArray(type) + R"( {
        objectName: "link"
        Text { objectName: "label"; text: "Dinner at Mario's"; font.pixelSize: 15 }
    })";
}

class InspectorLinksTest : public ::testing::Test
{
protected:
    // GoogleTest builds a new fixture for each test, so the inspector starts with nothing opened
    // by an earlier one.
    void SetUp() override { TransactionInspector::setShared(m_inspector); }

    std::shared_ptr<TransactionInspector> m_inspector = std::make_shared<TransactionInspector>();
    // Declared after the inspector and so destroyed before it, which takes the scene down while
    // the fixture still holds the inspector.
    TestSupport::ViewHarness m_view;
};

// Each link, clicked while another kind of item is shown, shows its own item instead.
TEST_F(InspectorLinksTest, AClickShowsTheLinksItemInPlaceOfWhatWasShown)
{
    // Each case opens an item of another kind first, so the click has something to replace: a
    // purchase before the transaction, a transaction before the tag, a tag before the purchase.
    const struct
    {
        const char *type;
        QVariantMap properties;
        std::function<void(TransactionInspector &)> shownBefore;
        std::function<bool(const TransactionInspector &)> showsTheLinksItem;
    } cases[] {
            {"TransactionLink",
             {{u"transaction"_s, QVariant::fromValue(inspectorLinksTransaction(u"tx-1"_s))}},
             [](TransactionInspector &i) { i.openPurchase(sharedDinner); },
             [](const TransactionInspector &i) {
                 return i.transaction() == inspectorLinksTransaction(u"tx-1"_s);
             }},
            {"TagLink",
             {{u"tag"_s, QVariant::fromValue(groceries)}, {u"surface"_s, u"home"_s}},
             [](TransactionInspector &i) {
                 i.openTransaction(inspectorLinksTransaction(u"tx-1"_s));
             },
             [](const TransactionInspector &i) {
                 return i.tag() == groceries && i.tagSurface() == TagSurface::home;
             }},
            {"SharedBudgetPurchaseLink",
             {{u"purchase"_s, QVariant::fromValue(sharedDinner)}},
             [](TransactionInspector &i) { i.openTag(groceries, u"insights"_s); },
             [](const TransactionInspector &i) {
                 return i.purchase() == sharedDinner;
             }},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.type);
        c.shownBefore(*m_inspector);
        ASSERT_TRUE(m_view.loadSource(linkWithLabel(c.type), c.properties));

        m_view.click(u"link"_s);
        EXPECT_TRUE(c.showsTheLinksItem(*m_inspector));
        // Adding up the three optionals catches an old item left behind. After the tag's case the
        // sum is 0 + 1 + 0; had the transaction stayed, it would be 2.
        EXPECT_EQ(int(m_inspector->transaction().has_value()) + int(m_inspector->tag().has_value())
                          + int(m_inspector->purchase().has_value()),
                  1);
    }
}

// The whole label is the button, drawn as the label alone.
TEST_F(InspectorLinksTest, TheLabelIsTheWholeButton)
{
    ASSERT_TRUE(m_view.loadSource(
            linkWithLabel("TransactionLink"),
            {{u"transaction"_s, QVariant::fromValue(inspectorLinksTransaction(u"tx-1"_s))}}));
    const QQuickItem *link = m_view.find(u"link"_s);
    const QQuickItem *label = m_view.find(u"label"_s);
    ASSERT_TRUE(link && label);
    // Two items of no size would also pass the comparison below, so the label must have some
    // width.
    EXPECT_GT(label->width(), 0);
    EXPECT_EQ(link->size(), label->size());
    // Equal sizes alone could still be offset. With the same origin in the scene as well, link and
    // label cover the same rectangle.
    EXPECT_EQ(link->mapToScene({}), label->mapToScene({}));
    m_view.screenshot(u"TransactionLink"_s);
}

// A link handed something that is not its item, or a surface that is none, says so in the log
// and leaves the inspector as it was.
TEST_F(InspectorLinksTest, BadInputIsReportedAndChangesNothing)
{
    // The inputs are a string where a transaction belongs, the surface "Home" where "home" is the
    // accepted spelling, and a transaction where a purchase belongs. `reported` is the part of the
    // warning that tells which input was refused.
    const struct
    {
        const char *type;
        QVariantMap properties;
        QString reported;
    } cases[] {
            {"TransactionLink", {{u"transaction"_s, u"tx-1"_s}}, u"TransactionLink.qml"_s},
            {"TagLink",
             {{u"tag"_s, QVariant::fromValue(groceries)}, {u"surface"_s, u"Home"_s}},
             u"\"Home\""_s},
            {"SharedBudgetPurchaseLink",
             {{u"purchase"_s, QVariant::fromValue(inspectorLinksTransaction(u"tx-1"_s))}},
             u"SharedBudgetPurchaseLink.qml"_s},
    };
    // Opened once, ahead of the loop: every case has to leave this same transaction in place for
    // the next.
    m_inspector->openTransaction(inspectorLinksTransaction(u"shown"_s));
    for (const auto &c : cases) {
        SCOPED_TRACE(c.type);
        ASSERT_TRUE(m_view.loadSource(linkWithLabel(c.type), c.properties));
        // Capturing begins once the scene is loaded, so the warning has to come from the click and
        // not from the loading.
        const TestSupport::WarningCapture warnings;
        m_view.click(u"link"_s);
        EXPECT_EQ(m_inspector->transaction(), inspectorLinksTransaction(u"shown"_s));
        EXPECT_TRUE(warnings.messages().join(u'\n').contains(c.reported)) << warnings.all();
    }
}

// A screen that hands transactions over through a property of its own.
const QByteArray handingOverScreen = R"(
    import QtQuick
    import Pelfin
    Item {
        property alias picked: opener.transaction
        OpensTransaction { id: opener }
    })";

// A pick is a handover: setting the property opens the transaction at once, and the property is
// then emptied, ready for the next pick.
TEST_F(InspectorLinksTest, APickedTransactionIsOpenedAndThePropertyEmptied)
{
    QQuickItem *screen = m_view.loadSource(handingOverScreen);
    ASSERT_TRUE(screen);

    screen->setProperty("picked", QVariant::fromValue(inspectorLinksTransaction(u"tx-1"_s)));
    EXPECT_EQ(m_inspector->transaction(), inspectorLinksTransaction(u"tx-1"_s));
    EXPECT_FALSE(screen->property("picked").isValid());

    // A tag is opened in between so that the second pick has a visible effect. The pick equals the
    // first one, and it counts as a change because the property was emptied; had it kept tx-1,
    // there would be nothing new to react to.
    m_inspector->openTag(groceries, u"insights"_s);
    screen->setProperty("picked", QVariant::fromValue(inspectorLinksTransaction(u"tx-1"_s)));
    EXPECT_EQ(m_inspector->transaction(), inspectorLinksTransaction(u"tx-1"_s))
            << "the same pick opens again";
    EXPECT_FALSE(m_inspector->tag());
}

// A value given as the scene is built is held without being opened or emptied. Only a later
// change, here to tx-2, opens the inspector.
TEST_F(InspectorLinksTest, ATransactionHeldWhenTheScreenIsBuiltIsNotHandedOver)
{
    QQuickItem *screen = m_view.loadSource(
            handingOverScreen,
            {{u"picked"_s, QVariant::fromValue(inspectorLinksTransaction(u"tx-1"_s))}});
    ASSERT_TRUE(screen);
    EXPECT_FALSE(m_inspector->isOpen());
    EXPECT_EQ(screen->property("picked").value<Transaction>(),
              inspectorLinksTransaction(u"tx-1"_s));

    screen->setProperty("picked", QVariant::fromValue(inspectorLinksTransaction(u"tx-2"_s)));
    EXPECT_EQ(m_inspector->transaction(), inspectorLinksTransaction(u"tx-2"_s));
}

TEST_F(InspectorLinksTest, APickThatIsNoTransactionIsReportedAndChangesNothing)
{
    // Starting with tx-1 held but not opened lets the test see two things at once: the refused
    // string opens nothing, and it doesn't push out the value already there.
    QQuickItem *screen = m_view.loadSource(
            handingOverScreen,
            {{u"picked"_s, QVariant::fromValue(inspectorLinksTransaction(u"tx-1"_s))}});
    ASSERT_TRUE(screen);

    // Set up after the scene is loaded, so that only what the assignment logs is looked at.
    const TestSupport::WarningCapture warnings;
    screen->setProperty("picked", u"tx-2"_s);
    EXPECT_FALSE(m_inspector->isOpen());
    EXPECT_EQ(screen->property("picked").value<Transaction>(),
              inspectorLinksTransaction(u"tx-1"_s));
    EXPECT_TRUE(warnings.messages().join(u'\n').contains(u"must be a Transaction"_s))
            << warnings.all();
}

} // namespace
