#include "Views/Components/InputTraits.h"
#include "Views/ViewHarness.h"

#include <QQuickItem>

#include <gmock/gmock.h>

namespace {

// A form states its fields' input traits in QML; the values must reach the field unchanged.
TEST(InputTraitsTest, aFieldKeepsTheTraitsItsFormStates)
{
    TestSupport::ViewHarness view;
    QQuickItem *field = view.loadSource(R"(
        import QtQuick
        import Pelfin
        Item {
            property int keyboardType: UIKeyboardType.DecimalPad
            property textInputAutocapitalization autocapitalization
        })");
    ASSERT_TRUE(field);
    EXPECT_EQ(field->property("keyboardType").toInt(), UIKeyboardType::DecimalPad);
    EXPECT_EQ(field->property("autocapitalization").value<TextInputAutocapitalization>(),
              TextInputAutocapitalization());
}

} // namespace
