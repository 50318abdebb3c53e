#include "Views/ViewHarness.h"

#include <QColor>
#include <QFont>
#include <QFontInfo>
#include <QImage>
#include <QQuickItem>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Pixels of a clearly coloured hue: a flag drawn in colour has dozens, while a missing glyph's
// box or any text drawn in black, grey or white has none.
int colouredPixels(const QImage &image)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor colour = image.pixelColor(x, y);
            if (colour.hsvSaturation() > 100 && colour.value() > 60)
                ++count;
        }
    }
    return count;
}

class InterfaceFontTest : public ::testing::Test
{
protected:
    // One line of text in the interface font at the size of the region picker's flags, in
    // black on white, as drawn.
    QImage drawn(const QString &text, const QString &name)
    {
        QQuickItem *view = m_view.loadSource(R"(
                import QtQuick
                Rectangle {
                    property alias text: line.text
                    width: 160
                    height: 60
                    color: "white"
                    Text {
                        id: line
                        anchors.centerIn: parent
                        textFormat: Text.PlainText
                        font.pixelSize: 28
                        color: "black"
                    }
                })",
                                             {{u"text"_s, text}}, QSize(160, 60));
        if (!view)
            return {};
        m_view.settle();
        return m_view.screenshot(u"interface-font-"_s + name);
    }

    TestSupport::ViewHarness m_view;
};

TEST_F(InterfaceFontTest, RegionFlagsDrawInColourWhileTextStaysInInter)
{
    EXPECT_EQ(QFontInfo(QFont()).family(), u"Inter"_s);
    const struct
    {
        QString flag;
        QString region;
    } flags[] = {{u"🇦🇺"_s, u"AU"_s}, {u"🇳🇿"_s, u"NZ"_s}, {u"🇬🇧"_s, u"GB"_s}};
    for (const auto &[flag, region] : flags) {
        SCOPED_TRACE(region.toStdString());
        EXPECT_GT(colouredPixels(drawn(flag, u"flag-"_s + region)), 50);
    }
    EXPECT_EQ(colouredPixels(drawn(u"Australia"_s, u"text"_s)), 0);
}

} // namespace
