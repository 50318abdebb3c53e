#include <QImage>
#include <QString>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// The intro's window frame loads these by name, in the appearance's drawing; a missing or
// misdrawn one leaves a blank frame.
TEST(IntroPicturesTest, EveryFeaturePageHasItsPictureInTheWindowsProportionInBothAppearances)
{
    for (const QString &name : {u"IntroMacSafeToSpend"_s, u"IntroMacSharedBudgets"_s,
                                u"IntroMacTags"_s, u"IntroMacBudgets"_s}) {
        for (const bool dark : {false, true}) {
            const QString file = name + (dark ? u"Dark"_s : QString());
            SCOPED_TRACE(file.toStdString());
            const QImage picture(u":/qt/qml/Pelfin/Onboarding/images/"_s + file + u".png"_s);
            ASSERT_EQ(picture.size(), QSize(1200, 820));
            // The content's background, well inside the picture's right edge.
            EXPECT_EQ(picture.pixelColor(1180, 800).lightnessF() < 0.5, dark);
        }
    }
}

} // namespace
