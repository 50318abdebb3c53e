#include "Views/QmlWarningGate.h"
#include "Views/ViewHarness.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

TEST(QmlWarningGateTest, aViewThatMeetsNullFailsTheTestThatShowedIt)
{
    EXPECT_NONFATAL_FAILURE(
            {
                TestSupport::ViewHarness view;
                view.loadSource(R"(
                    import QtQuick
                    Item {
                        property Item sheet: null
                        width: sheet.width
                    })");
            },
            "of null");
}

TEST(QmlWarningGateTest, anExpectedRefusalMustCome)
{
    EXPECT_NONFATAL_FAILURE(
            {
                TestSupport::ViewHarness view;
                view.expectQmlWarning(u"must be a Transaction"_s);
                view.loadSource("import QtQuick\nItem {}");
            },
            "never printed the expected \"must be a Transaction\"");
}

TEST(QmlWarningGateTest, onlyWhatQmlAndQtQuickSayIsAFault)
{
    struct Case
    {
        QtMsgType type;
        const char *category;
        QString message;
        bool isFault;
    };
    const Case cases[] = {
            {QtWarningMsg, "qml", u"qrc:/qt/qml/Pelfin/X.qml:26: TypeError: Cannot read property 'dismissed' of null"_s, true},
            {QtWarningMsg, "default", u"QQmlContext: Cannot set property on internal context."_s, true},
            {QtWarningMsg, "default", u"QQmlComponent: Cannot create new component instance before completing the previous"_s, true},
            {QtWarningMsg, "qt.qml.binding", u"QML Text: Binding loop detected for property \"width\""_s, true},
            {QtCriticalMsg, "js", u"Error: oops"_s, true},
            {QtWarningMsg, "default", u"file:///x/View.qml:3:5: Unable to assign [undefined] to QString"_s, true},
            {QtDebugMsg, "qml", u"qrc:/qt/qml/Pelfin/X.qml:3: a console.log of the view's own"_s, false},
            {QtWarningMsg, "pelfin.network", u"request failed: timed out"_s, false},
    };
    for (const Case &testCase : cases) {
        EXPECT_EQ(TestSupport::QmlWarningGate::isFault(testCase.type, testCase.category,
                                                       testCase.message),
                  testCase.isFault)
                << testCase.message.toStdString();
    }
}

} // namespace
