/*
 * Loads BackButton in a view harness and checks its accessible name and what a click runs. The
 * fixture refreshes the shared translator around each test, because that translator outlives the
 * view and would carry a changed language into the next test.
 */
#include "TestSupport/QtPrinters.h"
#include "Views/ViewHarness.h"

#include "Shared/AppTranslator.h"
#include "Shared/LanguageTest.h"

#include <QQuickItem>

#include <gmock/gmock.h>

using namespace Qt::StringLiterals;

namespace {

class BackButtonTest : public LanguageTest
{
protected:
    void SetUp() override
    {
        LanguageTest::SetUp();
        AppTranslator::shared()->refresh();
    }
    void TearDown() override
    {
        storeChoice(u"system"_s);
        AppTranslator::shared()->refresh();
        LanguageTest::TearDown();
    }

    TestSupport::ViewHarness m_view;
};

TEST_F(BackButtonTest, readsBackInTheChosenLanguageWithoutARestart)
{
    ASSERT_TRUE(m_view.load(u"BackButton"_s));
    EXPECT_EQ(m_view.accessibleName(u"back-button"_s), u"Back"_s);
    m_view.screenshot(u"BackButton-en"_s);

    // The same view stays loaded, so the name has to follow the new choice by itself; settling
    // lets that happen before it is read.
    storeChoice(u"es"_s);
    m_view.settle();
    EXPECT_EQ(m_view.accessibleName(u"back-button"_s), u"Atrás"_s);
}

TEST_F(BackButtonTest, aTitleIsShownAndReadAsTheName)
{
    ASSERT_TRUE(m_view.load(u"BackButton"_s, {{u"title"_s, u"Cancel"_s}}));
    EXPECT_EQ(m_view.accessibleName(u"back-button"_s), u"Cancel"_s);
}

TEST_F(BackButtonTest, runsTheCallersStepOnceBeforeTheDismissal)
{
    QQuickItem *view = m_view.loadSource(R"(
        import QtQuick
        import Pelfin
        Item {
            property var steps: []
            BackButton {
                beforeDismiss: function() { parent.steps = parent.steps.concat(["before"]) }
                onDismissed: parent.steps = parent.steps.concat(["dismissed"])
            }
        })");
    ASSERT_TRUE(view);
    m_view.click(u"back-button"_s);
    // The list is compared whole, so a step run twice, as in before, before, dismissed, fails just
    // as a wrong order does.
    EXPECT_EQ(view->property("steps").toStringList(), (QStringList {u"before"_s, u"dismissed"_s}));
}

} // namespace
