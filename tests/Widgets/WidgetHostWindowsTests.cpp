#include "Widgets/Host/WidgetHostWindows.h"

#include "TestSupport/QtPrinters.h"
#include "TestSupport/RunTask.h"
#include "TestSupport/ShownAsWritten.h"
#include "WidgetTestBench.h"
#include "Widgets/Host/WidgetHost.h"
#include "Widgets/PelfinWidgetsBundle.h"
#include "Widgets/SharedWidgetFetch.h"

#include "FakeService.h"

#include <QDir>
#include <QNetworkAccessManager>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>

using namespace Qt::StringLiterals;
using namespace WidgetTestBench;

namespace WidgetHostWindowsTestsFile {

// The host against the fake service's demo user, as a signed-in application leaves it.
class WidgetHostWindowsTests : public WidgetBench
{
protected:
    void SetUp() override
    {
        WidgetBench::SetUp();
        ASSERT_TRUE(folder.isValid());
        fake.start();
        std::ifstream issued(FakeService::sourceDataDirectory() / "auth-widget-token.json");
        const auto token = nlohmann::json::parse(issued).at("widgetToken").get<std::string>();
        credentials->stored = WidgetCredential {QString::fromStdString(token),
                                                QDateTime::currentDateTimeUtc().addDays(1),
                                                QUrl(QString::fromStdString(fake.baseUrl()))};
        clock = QDateTime::currentDateTime();
    }

    WidgetEnvironment demoEnvironment()
    {
        WidgetEnvironment demo = environment();
        demo.makeLoader = [this] {
            return WidgetLoader(credentials, WidgetSnapshotStore(),
                                [this](const WidgetCredential &credential) {
                                    return SharedWidgetFetch::fetchSummary(credential, network,
                                                                           u"3.1.0"_s, false);
                                });
        };
        return demo;
    }

    static void keep(QQuickWindow *window, const QString &name)
    {
        const QString shots = qEnvironmentVariable("PELFIN_SCREENSHOTS");
        if (!window || shots.isEmpty() || !QDir().mkpath(shots))
            return;
        TestSupport::runUntil([&] { return window->isExposed(); });
        QCoreApplication::processEvents();
        window->grabWindow().save(QDir(shots).filePath(u"widget-host-"_s + name + u".png"_s));
    }

    // Items of views and repeaters hang in the visual tree, not always under their QObject parent.
    static QQuickItem *itemNamed(QQuickItem *root, const QString &objectName)
    {
        if (root->objectName() == objectName)
            return root;
        for (QQuickItem *child : root->childItems()) {
            if (QQuickItem *found = itemNamed(child, objectName))
                return found;
        }
        return nullptr;
    }

    static bool press(QQuickWindow *window, const QString &objectName)
    {
        QQuickItem *button = itemNamed(window->contentItem(), objectName);
        return button && QMetaObject::invokeMethod(button, "clicked");
    }

    FakeService fake;
    QNetworkAccessManager network;
    QTemporaryDir folder;
    QQmlEngine engine;
};

TEST_F(WidgetHostWindowsTests, TheGalleryPlacesEachWidgetWithTheDemosFigures)
{
    QList<QUrl> opened;
    WidgetHost host(PelfinWidgetsBundle().widgets(demoEnvironment()),
                    PlacedWidgetStore(folder.filePath(u"placed.json"_s)),
                    [&](const QUrl &link) { opened.append(link); });
    host.start();
    WidgetHostWindows windows(host, engine);
    windows.showGallery();
    ASSERT_TRUE(windows.gallery());
    keep(windows.gallery(), u"gallery"_s);

    for (const QString &button : {u"add-SafeToSpendWidget-small"_s, u"add-BillsWidget-medium"_s,
                                  u"add-BudgetsWidget-large"_s}) {
        ASSERT_TRUE(press(windows.gallery(), button)) << button.toStdString();
    }
    ASSERT_EQ(host.placedViews().size(), 3);
    ASSERT_TRUE(windows.configuration()) << "a budgets widget asks which budget to follow";
    ASSERT_TRUE(TestSupport::runUntil([&] {
        return std::all_of(
                host.placedViews().cbegin(), host.placedViews().cend(),
                [](PlacedWidgetView *view) { return view->schedule().reloadAt().isValid(); });
    }));
    keep(windows.configuration(), u"configuration"_s);
    ASSERT_TRUE(press(windows.configuration(), u"configuration-done"_s))
            << "the dialog holds every other window until it is answered";

    // The figures the demo's summary gives: the amount a day, and the budget most at risk first.
    const auto summary = nlohmann::json::parse(
            fake.routeAnswer("GET", "bank/widgets/summary/", {},
                             {{"Authorization",
                               "Bearer " + credentials->stored->token.toStdString()}})
                    ->body);
    const auto digits = [](const QString &text) {
        QString kept;
        for (const QChar character : text) {
            if (character.isDigit())
                kept += character;
        }
        return kept;
    };
    const QVariantMap safe = host.placedViews()[0]->face();
    EXPECT_EQ(digits(safe.value(u"perDay"_s).toString()),
              digits(QString::fromStdString(summary.at("safeToSpend").at("perDay"))));
    const QVariantMap budgets = host.placedViews()[2]->face();
    EXPECT_EQ(budgets.value(u"rows"_s).toList().front().toMap().value(u"name"_s),
              QString::fromStdString(summary.at("budgets").at(0).at("category")));
    for (PlacedWidgetView *view : host.placedViews()) {
        EXPECT_FALSE(view->redacted()) << view->kind().toStdString();
        QQuickWindow *window = windows.widgetWindow(view->widgetId());
        ASSERT_TRUE(window);
        EXPECT_EQ(window->size(), view->size());
        keep(window, view->kind());
    }

    // A row opens its own budget; the caption opens the list.
    QQuickWindow *budgetsWindow = windows.widgetWindow(host.placedViews()[2]->widgetId());
    const QString firstId
            = budgets.value(u"rows"_s).toList().front().toMap().value(u"id"_s).toString();
    TestSupport::runUntil([&] { return budgetsWindow->isExposed(); });
    QCoreApplication::processEvents();
    QQuickItem *row = itemNamed(budgetsWindow->contentItem(), u"budget-row-"_s + firstId);
    ASSERT_TRUE(row);
    QTest::mouseClick(budgetsWindow, Qt::LeftButton, {},
                      row->mapToScene(QPointF(row->width() / 2, row->height() / 2)).toPoint());
    QTest::mouseClick(budgetsWindow, Qt::LeftButton, {}, QPoint(30, 20));
    EXPECT_EQ(
            opened,
            (QList<QUrl> {QUrl(u"lumbry://budget?id="_s + firstId), QUrl(u"lumbry://budgets"_s)}));

    host.remove(host.placedViews()[1]->widgetId());
    EXPECT_EQ(host.placedViews().size(), 2);
}

// A budget's name is the service's text: the configuration shows it as written, never as markup
// (which would turn bold, or fetch a picture from anywhere for an "<img>").
TEST_F(WidgetHostWindowsTests, TheConfigurationShowsBudgetNamesAsWritten)
{
    const QStringList names {u"<b>x</b>"_s, u"<img src=\"http://127.0.0.1:9/x.png\"> & Co"_s};
    WidgetBudget bold = benchBudget(u"bold"_s);
    bold.categoryLabel = names[0];
    WidgetBudget picture = benchBudget(u"picture"_s);
    picture.categoryLabel = names[1];
    storeSummary(benchSummary({bold, picture}), clock);
    WidgetHost host(PelfinWidgetsBundle().widgets(environment()),
                    PlacedWidgetStore(folder.filePath(u"placed.json"_s)), [](const QUrl &) {});
    host.start();
    WidgetHostWindows windows(host, engine);
    windows.configure(host.place(u"BudgetsWidget"_s, u"large"_s));
    ASSERT_TRUE(windows.configuration());
    keep(windows.configuration(), u"configuration-as-written"_s);

    for (const auto &[id, name] : {std::pair {u"bold"_s, names[0]}, {u"picture"_s, names[1]}}) {
        QQuickItem *choice
                = itemNamed(windows.configuration()->contentItem(), u"budget-choice-"_s + id);
        ASSERT_TRUE(choice) << id.toStdString();
        EXPECT_TRUE(TestSupport::shownAsWritten(
                choice->property("contentItem").value<QQuickItem *>(), name));
    }
}

} // namespace WidgetHostWindowsTestsFile
