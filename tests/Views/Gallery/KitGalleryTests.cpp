#include "Views/ViewTest.h"

#include <QFile>
#include <QQuickItem>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

using KitGalleryTest = ViewTest;

// Writes KitGallery-<language>-<scheme>.png into PELFIN_SCREENSHOTS: the page a person looks at
// to judge the kit. The test itself only proves that every component loads in each combination.
TEST_F(KitGalleryTest, showsEveryComponentInBothAppearancesAndLanguages)
{
    QFile page(u":/gallery/KitGallery.qml"_s);
    ASSERT_TRUE(page.open(QIODevice::ReadOnly));
    ASSERT_TRUE(m_view.loadSource(page.readAll(), {}, {1240, 1500}));
    EXPECT_TRUE(m_view.find(u"back-button"_s));
    EXPECT_TRUE(m_view.find(u"period-picker"_s));
    screenshotAll(u"KitGallery"_s);
    EXPECT_EQ(m_view.accessibleName(u"back-button"_s), u"Back"_s);
}

} // namespace
