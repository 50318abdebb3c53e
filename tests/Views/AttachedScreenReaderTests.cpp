// What the attached reader takes for a view's fault as it hears the view change.
#include "Views/ViewHarness.h"

#include <QQuickItem>

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// A row heard as one text that keeps its figure in a property named `value`: Qt Quick tells the
// reader the row's value changed, and the row has none to read.
TEST(AttachedScreenReaderTest, aChangeOfValueFromAnItemWithoutOneFailsTheTest)
{
    EXPECT_NONFATAL_FAILURE(
            {
                TestSupport::ViewHarness view;
                QQuickItem *row = view.loadSource(R"(
                    import QtQuick
                    Item {
                        property string value: "$10.00"
                        width: 120; height: 20
                        Accessible.role: Accessible.StaticText
                        Accessible.name: "Saved, " + value
                    })");
                ASSERT_TRUE(row);
                row->setProperty("value", u"$12.00"_s);
            },
            "no value to read");
}

// The controls that hold a value tell the reader of each change, and the reader reads it.
TEST(AttachedScreenReaderTest, theControlsThatHoldAValueAreHeardAsItChanges)
{
    const QByteArray controls[] = {
            "Slider { from: 0; to: 10; value: 2 }",
            "SpinBox { from: 0; to: 10; value: 2 }",
    };
    for (const QByteArray &control : controls) {
        SCOPED_TRACE(control.toStdString());
        TestSupport::ViewHarness view;
        QQuickItem *item = view.loadSource("import QtQuick\nimport QtQuick.Controls\n" + control);
        ASSERT_TRUE(item);
        item->setProperty("value", 7);
        view.settle();
        EXPECT_EQ(view.screenReader().editsHeard(item).value(0), u"7"_s);
    }
}

} // namespace
