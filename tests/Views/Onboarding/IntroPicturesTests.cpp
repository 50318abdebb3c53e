#include <QImage>
#include <QString>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// The intro's window frame loads these by name; a missing or misdrawn one leaves a blank frame.
TEST(IntroPicturesTest, EveryFeaturePageHasItsPictureInTheWindowsProportion)
{
    for (const QString &name : {u"IntroMacSafeToSpend"_s, u"IntroMacSharedBudgets"_s,
                                u"IntroMacTags"_s, u"IntroMacBudgets"_s}) {
        SCOPED_TRACE(name.toStdString());
        const QImage picture(u":/qt/qml/Pelfin/Onboarding/images/"_s + name + u".png"_s);
        EXPECT_EQ(picture.size(), QSize(1200, 820));
    }
}

} // namespace
