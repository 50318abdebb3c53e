/*
 * Checks that a refresh requested on the TabRouter reaches the models of the screens on show in
 * the top layer, and that the router's count of refreshes in flight follows their coroutines. Each
 * RefreshCommand in the QML is bound to a model, and the GatedModels all suspend on the fixture's
 * one gate. A test can therefore read the count while reloads are pending, then end them together
 * by opening the gate. The router is installed as the shared one before a test loads any QML.
 */
#include "TestSupport/QtPrinters.h"
#include "Views/ViewHarness.h"

#include "TestSupport/Gate.h"
#include "TestSupport/WarningCapture.h"
#include "ViewModels/App/TabRouter.h"
#include "ViewModels/Window/PresentedSheets.h"
#include "ViewModels/Window/Refreshable.h"

#include <QQuickItem>

#include <gtest/gtest.h>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

// A screen's model whose reloads last until the test opens the gate.
class GatedModel final
    : public QObject
    , public Refreshable
{
public:
    explicit GatedModel(TestSupport::Gate &gate)
        : m_gate(gate)
    { }

    QCoro::Task<> refresh() override
    {
        // QCoro tasks start eagerly, so this rises within the call itself, while the gate is still
        // closed.
        ++started;
        // Nothing of the model is touched after the await: it may be gone by then.
        TestSupport::Gate &gate = m_gate;
        co_await gate;
    }

    int started = 0;

private:
    // Held by reference, so the gate must outlive the model and any reload still suspended on it.
    TestSupport::Gate &m_gate;
};

// A window screen, a hidden screen, and a sheet holding a list beside its detail.
constexpr auto screensSource = R"(
    import QtQuick
    import Pelfin
    Item {
        anchors.fill: parent
        property PresentedSheets sheets
        property QtObject windowModel
        property QtObject hiddenModel
        property QtObject listModel
        property QtObject detailModel
        WindowLayout.presentedSheets: sheets

        Item {
            objectName: "window-screen"
            RefreshCommand { refreshable: windowModel }
        }
        Item {
            visible: false
            RefreshCommand { refreshable: hiddenModel }
        }
        Item {
            WindowLayout.sheetDepth: 1
            Item {
                objectName: "list-screen"
                RefreshCommand { refreshable: listModel }
            }
            Item { RefreshCommand { refreshable: detailModel } }
        }
    })";

class RefreshCommandTest : public ::testing::Test
{
protected:
    void SetUp() override { TabRouter::setShared(m_tabs); }

    QQuickItem *loadScreens()
    {
        // Taking a QObject & makes every variant carry a plain QObject pointer, whatever the
        // derived type, so one lambda serves the sheets and the models.
        const auto object = [](QObject &model) {
            return QVariant::fromValue(&model);
        };
        return m_view.loadSource(screensSource,
                                 {{u"sheets"_s, object(m_sheets)},
                                  {u"windowModel"_s, object(m_window)},
                                  {u"hiddenModel"_s, object(m_hidden)},
                                  {u"listModel"_s, object(m_list)},
                                  {u"detailModel"_s, object(m_detail)}});
    }

    std::shared_ptr<TabRouter> m_tabs = std::make_shared<TabRouter>();
    PresentedSheets m_sheets;
    // Declared before the models that refer to it, so it is destroyed after them.
    TestSupport::Gate m_gate;
    GatedModel m_window {m_gate};
    GatedModel m_hidden {m_gate};
    GatedModel m_list {m_gate};
    GatedModel m_detail {m_gate};
    // Declared last, so it is destroyed first, while the sheets and models given to its QML still
    // exist.
    TestSupport::ViewHarness m_view;
};

TEST_F(RefreshCommandTest, EveryShownScreenOfTheTopLayerReloadsAndIsCountedUntilItEnds)
{
    // One sheet is up before the screens load, so the item at sheetDepth 1 is the top layer from
    // the start.
    m_sheets.sheetDidAppear();
    ASSERT_TRUE(loadScreens());
    EXPECT_EQ(m_list.started, 0) << "showing a screen is no request";

    m_tabs->requestRefresh();
    EXPECT_EQ(m_list.started, 1);
    EXPECT_EQ(m_detail.started, 1);
    EXPECT_EQ(m_window.started, 0) << "under the sheet";
    EXPECT_EQ(m_hidden.started, 0);
    EXPECT_EQ(m_tabs->refreshesInFlight(), 2);

    // Both suspended reloads resume inside open(): the count falls from 2 to 0 with no turn of the
    // event loop.
    m_gate.open();
    EXPECT_EQ(m_tabs->refreshesInFlight(), 0);

    // The window's screen is on top again. The gate stays open, so its reload starts and ends
    // within the request: started is 1 while the count is already 0, and the list keeps its 1 from
    // before.
    m_sheets.sheetDidDisappear();
    m_tabs->requestRefresh();
    EXPECT_EQ(m_window.started, 1);
    EXPECT_EQ(m_list.started, 1);
    EXPECT_EQ(m_tabs->refreshesInFlight(), 0);
}

TEST_F(RefreshCommandTest, AReloadWhoseScreenWentAwayStillLowersTheCount)
{
    ASSERT_TRUE(loadScreens());
    // Owned by the test rather than the fixture, so it can be destroyed in the middle of a reload.
    auto model = std::make_unique<GatedModel>(m_gate);
    QQuickItem *screen = m_view.find(u"window-screen"_s);
    ASSERT_TRUE(screen);
    QQuickItem *command = screen->childItems().value(0);
    ASSERT_TRUE(command);
    command->setProperty("refreshable", QVariant::fromValue(static_cast<QObject *>(model.get())));

    // A second request during the first reload is neither dropped nor merged: two start and two
    // are counted.
    m_tabs->requestRefresh();
    m_tabs->requestRefresh();
    EXPECT_EQ(model->started, 2);
    EXPECT_EQ(m_tabs->refreshesInFlight(), 2);

    // The command goes before the model it points to. Both coroutines are still suspended and
    // resume with neither left, yet the count must fall from 2 to 0.
    delete screen;
    model.reset();
    m_gate.open();
    EXPECT_EQ(m_tabs->refreshesInFlight(), 0);
}

TEST_F(RefreshCommandTest, AModelThatCannotRefreshIsRefusedWithAWarning)
{
    QObject notRefreshable;
    // Capturing starts before the load, because the warning comes as the QML sets the property.
    const TestSupport::WarningCapture warnings;
    ASSERT_TRUE(m_view.loadSource(R"(
        import QtQuick
        import Pelfin
        Item {
            property QtObject model
            RefreshCommand { objectName: "command"; refreshable: model }
        })",
                                  {{u"model"_s, QVariant::fromValue(&notRefreshable)}}));
    EXPECT_NE(warnings.all().find("must implement Refreshable"), std::string::npos)
            << warnings.all();

    m_tabs->requestRefresh();
    EXPECT_EQ(m_tabs->refreshesInFlight(), 0);
}

} // namespace
