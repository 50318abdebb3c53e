/*
 * Checks the banners from the tone table up to a form that scrolls: symbol and tint per tone, the
 * dismiss button, visibility by message, wrapping, the animated slot and the refusal that brings
 * itself into view. Tests that measure layout or animation after changing a property let the event
 * loop run first, because both finish later than the assignment. Items are found by object name,
 * and a pointer to one holds only as long as its scene keeps that item.
 */
#include "ViewModels/Components/BannerTone.h"
#include "Views/Components/Symbols.h"
#include "Views/ViewTest.h"

#include "TestSupport/RunTask.h"

#include <QQuickItem>
#include <QTest>

#include <algorithm>

#include <gmock/gmock.h>

using namespace Qt::StringLiterals;

namespace {

TEST(BannerToneTest, eachToneHasItsSymbolAndPendingAndInfoShareATint)
{
    const Palette &palette = Palette::forScheme(Palette::ColorScheme::dark);
    struct Case
    {
        BannerTone::Value tone;
        QString symbol;
        QColor tint;
    };
    const Case cases[] = {
            {BannerTone::Error, u"exclamationmark.circle.fill"_s, palette.danger},
            {BannerTone::Success, u"checkmark.circle.fill"_s, palette.brand},
            {BannerTone::Pending, u"arrow.triangle.2.circlepath"_s, palette.secondaryText},
            {BannerTone::Info, u"info.circle.fill"_s, palette.secondaryText},
    };
    for (const Case &testCase : cases) {
        SCOPED_TRACE(testCase.tone);
        EXPECT_EQ(BannerTone::symbolName(testCase.tone), testCase.symbol);
        EXPECT_TRUE(Symbols::contains(testCase.symbol));
        EXPECT_EQ(BannerTone::tint(palette, testCase.tone), testCase.tint);
    }
}

using BannerTest = ViewTest;

TEST_F(BannerTest, offersADismissButtonOnlyWithAnActionAndRunsIt)
{
    // The root's flag switches dismissAction between a function and null, so one loaded banner is
    // seen in both states and its message width can be compared with itself.
    QQuickItem *view = m_view.loadSource(R"(
        import QtQuick
        import Pelfin
        Item {
            property bool dismissible: false
            property int dismissals: 0
            Banner {
                width: 360
                message: "Your bank connection needs attention."
                tone: BannerTone.Info
                dismissAction: parent.dismissible ? () => parent.dismissals += 1 : null
            }
        })");
    ASSERT_TRUE(view);
    QQuickItem *message = m_view.find(u"banner-message"_s);
    const qreal widthWithoutCross = message->width();
    EXPECT_FALSE(m_view.find(u"banner-dismiss"_s)->isVisible());

    view->setProperty("dismissible", true);
    m_view.settle();
    // The button takes its room from the message, so the message has to be narrower once the
    // button shows; the layout needs the settling above to get there.
    EXPECT_LT(message->width(), widthWithoutCross);
    EXPECT_EQ(m_view.accessibleName(u"banner-dismiss"_s), u"Dismiss"_s);
    m_view.click(u"banner-dismiss"_s);
    EXPECT_EQ(view->property("dismissals").toInt(), 1);
}

TEST_F(BannerTest, aBannerWithoutAMessageIsNotShown)
{
    for (const QString &type : {u"Banner"_s, u"ErrorBanner"_s}) {
        SCOPED_TRACE(type.toStdString());
        QQuickItem *banner = m_view.load(type, {{u"message"_s, QString()}});
        ASSERT_TRUE(banner);
        EXPECT_FALSE(banner->isVisible());
        // Giving the same banner a message shows it at once, which proves that the empty message
        // hid it and not a hidden parent.
        banner->setProperty("message", u"Wrong password."_s);
        EXPECT_TRUE(banner->isVisible());
    }
}

TEST_F(BannerTest, anErrorBannerIsAnErrorWithNothingToDismiss)
{
    ASSERT_TRUE(m_view.load(u"ErrorBanner"_s, {{u"message"_s, u"Wrong password."_s}}));
    EXPECT_FALSE(m_view.find(u"banner-dismiss"_s)->isVisible());
    EXPECT_EQ(m_view.find(u"banner-symbol"_s)->property("name").toString(),
              u"exclamationmark.circle.fill"_s);
    EXPECT_EQ(m_view.find(u"banner-message"_s)->property("color").value<QColor>(),
              Theme::shared()->palette().danger);
}

TEST_F(BannerTest, aLongMessageWrapsAndTheSymbolStaysCentred)
{
    QQuickItem *banner = m_view.load(
            u"Banner"_s,
            {{u"width"_s, 240},
             {u"message"_s,
              u"We couldn't reach your bank. Your balances may be out of date until it answers "
              "again."_s}});
    ASSERT_TRUE(banner);
    const QQuickItem *message = m_view.find(u"banner-message"_s);
    const QQuickItem *symbol = m_view.find(u"banner-symbol"_s);
    EXPECT_GT(message->property("lineCount").toInt(), 1);
    // The banner is 24 taller than its message, however many lines that takes: a message 60 high
    // makes a banner of 84.
    EXPECT_EQ(banner->height(), message->height() + 24);
    EXPECT_NEAR(symbol->y() + symbol->height() / 2, message->y() + message->height() / 2, 1);
}

// A slot opens its room at the pace of its banner's entrance, so what stands below slides down
// while the banner fades in from above; without a message it all runs backwards with the last
// words still shown, and then nothing of the banner is left.
TEST_F(BannerTest, aSlotMakesRoomAsItsBannerComesAndLeavesNothingOnceGone)
{
    QQuickItem *view = m_view.loadSource(R"(
        import QtQuick
        import QtQuick.Layouts
        import Pelfin
        ColumnLayout {
            property alias message: slot.message
            width: 360
            spacing: 0
            BannerSlot {
                id: slot
                objectName: "slot"
                Layout.fillWidth: true
                spacing: 20
                tone: BannerTone.Error
            }
            Rectangle { objectName: "below"; Layout.fillWidth: true; implicitHeight: 40 }
        })");
    ASSERT_TRUE(view);
    QQuickItem *slot = m_view.find(u"slot"_s);
    const QQuickItem *below = m_view.find(u"below"_s);
    EXPECT_FALSE(slot->isVisible());
    EXPECT_EQ(below->y(), 0);
    // An empty slot holds no banner at all, unlike a Banner with an empty message, which is loaded
    // and merely invisible.
    EXPECT_EQ(m_view.find(u"banner-message"_s), nullptr);

    // What the banner and the item below look like at each turn of the event loop until the
    // slot is still.
    struct Frame
    {
        qreal below;
        qreal bannerTop;
        qreal opacity;
    };
    // Polls until the slot reports no motion and records a frame at each poll, the still one
    // included, so the predicate reads the positions before it gives its answer. The check is an
    // EXPECT because an ASSERT returns without a value and does not compile in a lambda that
    // returns a list.
    const auto framesUntilStill = [&] {
        QList<Frame> frames;
        EXPECT_TRUE(TestSupport::runUntil([&] {
            // The lookup gives null when the slot has no child, as it does once the banner is
            // gone, and such a poll adds no frame.
            const QQuickItem *content = slot->childItems().value(0);
            if (content)
                frames.append({below->y(), content->y(), content->opacity()});
            return !slot->property("isMoving").toBool();
        }));
        // The column places its items once more for the last step.
        m_view.settle();
        return frames;
    };
    const auto isBetween = [](qreal value, qreal low, qreal high) {
        return value > low && value < high;
    };

    view->setProperty("message", u"Wrong password."_s);
    EXPECT_TRUE(slot->isVisible());
    const QList<Frame> entrance = framesUntilStill();
    const QQuickItem *message = m_view.find(u"banner-message"_s);
    ASSERT_TRUE(message);
    EXPECT_EQ(message->property("text").toString(), u"Wrong password."_s);
    // The 20 is the spacing set on the slot in the scene: a banner 44 high pushes the item below
    // down to 64.
    const qreal room = slot->childItems().value(0)->height() + 20;
    EXPECT_EQ(below->y(), room);
    // Equal neighbours pass, so two polls at the same step do no harm. An empty list would pass
    // too; the next check is what demands recorded frames.
    EXPECT_TRUE(std::ranges::is_sorted(entrance, {}, &Frame::below)) << "it slides down";
    // A slot that jumped straight to its end would record no position strictly between 0 and the
    // full room. The banner's top is negative while it is still above its place.
    EXPECT_TRUE(std::ranges::any_of(entrance, [&](const Frame &frame) {
        return isBetween(frame.below, 0, room) && frame.bannerTop < 0
                && isBetween(frame.opacity, 0, 1);
    })) << "part-way, the banner is above its place and faded";

    view->setProperty("message", QString());
    EXPECT_TRUE(slot->isVisible());
    // The banner found after the entrance is still in the slot with its old words, though the
    // slot's message is already empty. This pointer must not be used after the exit, when the
    // banner is gone.
    EXPECT_EQ(message->property("text").toString(), u"Wrong password."_s);
    const QList<Frame> exit = framesUntilStill();
    EXPECT_TRUE(std::ranges::is_sorted(exit, std::ranges::greater {}, &Frame::below));
    EXPECT_TRUE(std::ranges::any_of(exit, [&](const Frame &frame) {
        return isBetween(frame.below, 0, room) && isBetween(frame.opacity, 0, 1);
    })) << "it leaves the way it came";
    EXPECT_FALSE(slot->isVisible());
    EXPECT_EQ(below->y(), 0);
    EXPECT_EQ(m_view.find(u"banner-message"_s), nullptr);
}

// A form scrolled anywhere shows its refusal when it comes: the form scrolls as little as shows it
// whole, out through a page that scrolls around the form, and again for a refusal that comes back
// after the person scrolled away from the first.
TEST_F(BannerTest, aFormRefusalComesIntoViewWhereverTheFormStood)
{
    const struct
    {
        const char *name;
        bool refusalLast;
        bool inScrollingPage;
    } cases[] = {
            {"above the fields, form at its end", false, false},
            {"below the fields, form at its start", true, false},
            {"above, in a page that scrolls", false, true},
            {"below, in a page that scrolls", true, true},
    };
    for (const auto &test : cases) {
        SCOPED_TRACE(test.name);
        QByteArray source = R"(
            import QtQuick
            import QtQuick.Layouts
            import Pelfin
            Flickable {
                id: page
                property alias refusal: refusal.message
                width: 360; height: 240
                contentHeight: inPage ? form.height + 400 : height
                Flickable {
                    id: form
                    objectName: "form"
                    y: inPage ? 200 : 0
                    width: page.width; height: 240
                    contentHeight: fields.implicitHeight
                    clip: true
                    ColumnLayout {
                        id: fields
                        width: form.width
                        spacing: 12
                        Repeater {
                            model: refusalLast ? 10 : 0
                            Rectangle { Layout.fillWidth: true; implicitHeight: 50 }
                        }
                        FormRefusal { id: refusal; objectName: "refusal"; Layout.fillWidth: true }
                        Repeater {
                            model: refusalLast ? 0 : 10
                            Rectangle { Layout.fillWidth: true; implicitHeight: 50 }
                        }
                    }
                }
            })";
        // Both words are replaced in the text before it is loaded, so the scene is built with
        // fixed values. The source is made anew for each case, which keeps the words there to be
        // replaced.
        source.replace("inPage", test.inScrollingPage ? "true" : "false");
        source.replace("refusalLast", test.refusalLast ? "true" : "false");
        QQuickItem *page = m_view.loadSource(source);
        ASSERT_TRUE(page);
        QQuickItem *form = m_view.find(u"form"_s);
        const QQuickItem *refusal = m_view.find(u"refusal"_s);
        const auto scrollAway = [&] {
            // A refusal after ten fields starts at 10 × 50 + 10 × 12 = 620, out of sight of a form
            // 240 high that stands at 0. With the refusal on top, 600 leaves it far above the
            // view.
            form->setProperty("contentY", test.refusalLast ? 0 : 600);
            // In the scrolling page the form covers 200 to 440, so at 0 only its first 40 are in
            // view and at 400 only its last 40, and the page has to move as well.
            page->setProperty("contentY", test.refusalLast ? 0 : 400);
            m_view.settle();
        };
        scrollAway();

        const QString refusals[] = {u"Please enter a valid amount."_s,
                                    u"The service refused this budget: its limit is out of the "
                                    "range it accepts. Choose a smaller limit and try again."_s};
        for (const QString &message : refusals) {
            page->setProperty("refusal", message);
            EXPECT_TRUE(m_view.waitForSight(refusal)) << message.toStdString();
            // The refusal is cleared and the form scrolled away after each message, so that the
            // next one has something to bring back.
            page->setProperty("refusal", QString());
            scrollAway();
        }

        // A refusal already in view moves nothing.
        page->setProperty("refusal", refusals[0]);
        ASSERT_TRUE(m_view.waitForSight(refusal));
        // The next message replaces this one with no clearing or scrolling in between, so a change
        // of contentY could only come from the refusal asking to be shown again.
        const qreal shownAt = form->property("contentY").toReal();
        page->setProperty("refusal", u"Please enter a goal name."_s);
        m_view.settle();
        EXPECT_TRUE(TestSupport::ViewHarness::isInSight(refusal));
        EXPECT_EQ(form->property("contentY").toReal(), shownAt);
        m_view.clear();
    }
}

TEST_F(BannerTest, everyToneInBothAppearancesAndLanguages)
{
    // The window is 392 wide: the 360 of the column plus 16 on either side. The Info banner is the
    // opaque one and the Success banner the one with a dismiss action, so both variants appear in
    // the images.
    ASSERT_TRUE(m_view.loadSource(R"(
        import QtQuick
        import QtQuick.Layouts
        import Pelfin
        Rectangle {
            color: Theme.palette.surface
            ColumnLayout {
                x: 16; y: 16; width: 360; spacing: 10
                ErrorBanner { Layout.fillWidth: true; message: "Wrong email or password." }
                Banner {
                    Layout.fillWidth: true
                    message: "Budget saved."
                    tone: BannerTone.Success
                    dismissAction: () => {}
                }
                Banner { Layout.fillWidth: true; message: "Syncing your accounts…"; tone: BannerTone.Pending }
                Banner {
                    Layout.fillWidth: true
                    message: "Transactions from the last 90 days are shown."
                    tone: BannerTone.Info
                    isOpaque: true
                }
            }
        })",
                                  {}, {392, 240}));
    screenshotAll(u"Banner"_s);
}

} // namespace
