/*
 * Shows the host's gallery, placed widgets, configuration and menus in real Qt Quick windows and
 * works them as a person or a screen reader would, by mouse, keys and accessible names. A test
 * starts a WidgetHost, builds WidgetHostWindows over it and the fixture's QML engine, acts on
 * items found by their objectName, and reads the effect back from the host or the windows. One
 * test loads its figures from the fake service; the others use the bench's. Exposure, focus and
 * timelines arrive through the event loop, so steps that depend on them wait first.
 */
#include "Widgets/Host/WidgetHostWindows.h"

#include "Platform/UserDefaults.h"
#include "Shared/Palette.h"
#include "TestSupport/QmlWarningGate.h"
#include "TestSupport/QtPrinters.h"
#include "TestSupport/RunTask.h"
#include "TestSupport/ShownAsWritten.h"
#include "WidgetTestBench.h"
#include "Widgets/Host/WidgetHost.h"
#include "Widgets/Host/WidgetHostBus.h"
#include "Widgets/PelfinWidgetsBundle.h"
#include "Widgets/SharedWidgetFetch.h"

#include "FakeService.h"
#include "TestSupport/OrdinaryTime.h"

#include <QAbstractItemModelTester>
#include <QAccessible>
#include <QDir>
#include <QGuiApplication>
#include <QNetworkAccessManager>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <fstream>
#include <functional>

using namespace Qt::StringLiterals;
using namespace WidgetTestBench;

namespace WidgetHostWindowsTestsFile {

// The host against the fake service's demo user, as a signed-in application leaves it.
class WidgetHostWindowsTests : public WidgetBench
{
protected:
    // The service has to be running before its address goes into the credential, and the
    // credential has to be in place before a host starts.
    void SetUp() override
    {
        WidgetBench::SetUp();
        ASSERT_TRUE(folder.isValid());
        fake.start();
        // The token comes from the fake service's own data, so that the service knows it when the
        // widgets present it.
        std::ifstream issued(FakeService::sourceDataDirectory() / "auth-widget-token.json");
        const auto token = nlohmann::json::parse(issued).at("widgetToken").get<std::string>();
        credentials->stored = WidgetCredential {QString::fromStdString(token),
                                                QDateTime::currentDateTimeUtc().addDays(1),
                                                QUrl(QString::fromStdString(fake.baseUrl()))};
        // The credential was just given a day from the present, so the bench's clock is brought to
        // the present too.
        clock = QDateTime::currentDateTime();
    }

    // The bench's environment with its canned answers replaced by real requests to the fake
    // service. The loaders reach back into the fixture for the credential and the network manager,
    // so a host using them must be gone before the fixture is.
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

    // Saves a picture of a window for a person to look at, when PELFIN_SCREENSHOTS names a folder.
    // No check rests on it: without the variable, or without a window, it returns at once.
    static void keep(QQuickWindow *window, const QString &name)
    {
        const QString shots = qEnvironmentVariable("PELFIN_SCREENSHOTS");
        if (!window || shots.isEmpty() || !QDir().mkpath(shots))
            return;
        // The outcome of the wait is not checked, since a missing picture should not fail a test.
        // The events handled next let pending layout and colours reach the picture.
        TestSupport::runUntil([&] { return window->isExposed(); });
        QCoreApplication::processEvents();
        window->grabWindow().save(QDir(shots).filePath(u"widget-host-"_s + name + u".png"_s));
    }

    // Items of views and repeaters hang in the visual tree, not always under their QObject parent.
    static QQuickItem *itemNamed(QQuickItem *root, const QString &objectName)
    {
        // Searches depth first from the root itself and gives the first match, or null. Callers
        // that go on to use the item check for null first, or rely on a name the gallery is known
        // to have.
        if (root->objectName() == objectName)
            return root;
        for (QQuickItem *child : root->childItems()) {
            if (QQuickItem *found = itemNamed(child, objectName))
                return found;
        }
        return nullptr;
    }

    // Calls the button's clicked directly, so it needs no exposed window, position or focus. It is
    // false when there is no such button. Tests about the mouse or the keyboard send real events
    // instead.
    static bool press(QQuickWindow *window, const QString &objectName)
    {
        QQuickItem *button = itemNamed(window->contentItem(), objectName);
        return button && QMetaObject::invokeMethod(button, "clicked");
    }

    FakeService fake {TestSupport::ordinaryServiceTime()};
    // Shared by the loaders of demoEnvironment(), and part of the fixture so that it outlives the
    // hosts that fetch through it.
    QNetworkAccessManager network;
    QTemporaryDir folder;
    // Made before the engine and gone after it, to hear the engine's last words too.
    TestSupport::QmlWarningGate qmlWarnings;
    QQmlEngine engine;
};

TEST_F(WidgetHostWindowsTests, TheGalleryPlacesEachWidgetWithTheDemosFigures)
{
    QList<QUrl> opened;
    // The one host here that loads over the network; its links are collected in opened instead of
    // being launched.
    WidgetHost host(PelfinWidgetsBundle().widgets(demoEnvironment()),
                    PlacedWidgetStore(folder.filePath(u"placed.json"_s)),
                    [&](const QUrl &link) { opened.append(link); });
    host.start();
    // Declared after the host it refers to, so it is destroyed first. The other tests keep the
    // same order.
    WidgetHostWindows windows(host, engine);
    windows.showGallery();
    ASSERT_TRUE(windows.gallery());
    keep(windows.gallery(), u"gallery"_s);

    // A screen reader hears which widget each Add places, and in which size.
    QQuickItem *galleryContent = windows.gallery()->contentItem();
    // The order of placing fixes the indexes used below: 0 is safe to spend, 1 the bills and 2 the
    // budgets.
    for (const auto &[kind, size] :
         {std::pair {u"SafeToSpendWidget"_s, u"Small"_s}, std::pair {u"BillsWidget"_s, u"Medium"_s},
          std::pair {u"BudgetsWidget"_s, u"Large"_s}}) {
        // A section's first child is its title, so the expected name is built from the text the
        // gallery really shows.
        const QString name = itemNamed(galleryContent, u"gallery-"_s + kind)
                                     ->childItems()
                                     .constFirst()
                                     ->property("text")
                                     .toString();
        // The size in an Add's objectName is in lower case, as in add-BillsWidget-medium, while
        // the spoken name has it as displayed.
        QQuickItem *add = itemNamed(galleryContent, u"add-"_s + kind + u'-' + size.toLower());
        ASSERT_TRUE(add) << kind.toStdString();
        EXPECT_EQ(QAccessible::queryAccessibleInterface(add)->text(QAccessible::Name),
                  u"Add, "_s + name + u", "_s + size);
        ASSERT_TRUE(press(windows.gallery(), add->objectName()));
    }
    ASSERT_EQ(host.placedViews().size(), 3);
    ASSERT_TRUE(windows.configuration()) << "a budgets widget asks which budget to follow";
    // Waits for real answers from the fake service, which take as many turns of the event loop as
    // they need.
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
            fake.routeAnswer(
                        "GET", "bank/widgets/summary/", {},
                        {{"Authorization", "Bearer " + credentials->stored->token.toStdString()}})
                    ->body);
    // Keeps just the digits, so that a currency sign or separators on the face do not matter:
    // "$1,234.50" and "1234.50" both give "123450".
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
    // The summary's first budget must also be the first row, as the widget was left to follow the
    // budget most at risk.
    EXPECT_EQ(budgets.value(u"rows"_s).toList().front().toMap().value(u"name"_s),
              QString::fromStdString(summary.at("budgets").at(0).at("category")));
    for (PlacedWidgetView *view : host.placedViews()) {
        EXPECT_FALSE(view->redacted()) << view->kind().toStdString();
        QQuickWindow *window = windows.widgetWindow(view->widgetId());
        ASSERT_TRUE(window);
        QQuickItem *face = itemNamed(window->contentItem(), u"widget-face"_s);
        ASSERT_TRUE(face);
        EXPECT_EQ(face->size().toSize(), view->size());
        // The window is larger than the face, as it also holds the strip for the hover buttons.
        // The stored position is the face's, so the face's offset in its window is added before
        // comparing.
        EXPECT_EQ(window->position() + face->position().toPoint(), view->position())
                << "a widget stands where its face is";
        keep(window, view->kind());
    }

    // A row opens its own budget; the caption opens the list.
    QQuickWindow *budgetsWindow = windows.widgetWindow(host.placedViews()[2]->widgetId());
    const QString firstId
            = budgets.value(u"rows"_s).toList().front().toMap().value(u"id"_s).toString();
    // The clicks below go to positions, so the window must be up and laid out before those are
    // worked out.
    TestSupport::runUntil([&] { return budgetsWindow->isExposed(); });
    QCoreApplication::processEvents();
    QQuickItem *row = itemNamed(budgetsWindow->contentItem(), u"budget-row-"_s + firstId);
    ASSERT_TRUE(row);
    // A row is heard as one text that says which budget it is, how it stands and its figures.
    const QVariantMap firstRow = budgets.value(u"rows"_s).toList().front().toMap();
    EXPECT_EQ(QAccessible::queryAccessibleInterface(row)->text(QAccessible::Name),
              QStringList({firstRow.value(u"name"_s).toString(),
                           firstRow.value(u"statusLine"_s).toString(),
                           firstRow.value(u"remaining"_s).toString(),
                           firstRow.value(u"limit"_s).toString()})
                      .join(u", "_s));
    // Clicks the middle of the row, in the coordinates of the window's scene.
    QTest::mouseClick(budgetsWindow, Qt::LeftButton, {},
                      row->mapToScene(QPointF(row->width() / 2, row->height() / 2)).toPoint());
    QQuickItem *face = itemNamed(budgetsWindow->contentItem(), u"widget-face"_s);
    // A point near the top left corner of the face, on the caption and clear of the rows.
    QTest::mouseClick(budgetsWindow, Qt::LeftButton, {},
                      face->mapToScene(QPointF(30, 20)).toPoint());
    // Exactly two links in the order of the clicks: the click on the row must not open the list as
    // well.
    EXPECT_EQ(
            opened,
            (QList<QUrl> {QUrl(u"lumbry://budget?id="_s + firstId), QUrl(u"lumbry://budgets"_s)}));

    // Each new widget found a spot of its own, its hover strip clear of the others too.
    for (PlacedWidgetView *one : host.placedViews()) {
        for (PlacedWidgetView *other : host.placedViews()) {
            const QRect oneWindow = windows.widgetWindow(one->widgetId())->geometry();
            const QRect otherWindow = windows.widgetWindow(other->widgetId())->geometry();
            // Compares whole windows, hover strips included, and skips a widget against itself.
            EXPECT_TRUE(one == other || !oneWindow.intersects(otherWindow))
                    << one->kind().toStdString() << " and " << other->kind().toStdString();
        }
    }

    // Index 1 is the bills widget, taken from the middle of the list.
    host.remove(host.placedViews()[1]->widgetId());
    EXPECT_EQ(host.placedViews().size(), 2);
}

// The host starts at every log-in: the gallery must not greet, at each one, someone who chose to
// place nothing.
// The host gives the application the palette of the chosen appearance, as the host's start
// does: the gallery's buttons draw in it, light or dark, as its faces and texts do.
TEST_F(WidgetHostWindowsTests, TheGallerysButtonsTakeTheChosenAppearance)
{
    // The palette belongs to the whole application, so it is put back at the end for the tests
    // that run after this one.
    const QPalette before = QGuiApplication::palette();
    WidgetHost host(PelfinWidgetsBundle().widgets(environment()),
                    PlacedWidgetStore(folder.filePath(u"placed.json"_s)), [](const QUrl &) {});
    host.start();
    WidgetHostWindows windows(host, engine);
    windows.showGallery();
    ASSERT_TRUE(windows.gallery());
    QQuickItem *add = itemNamed(windows.gallery()->contentItem(), u"add-SafeToSpendWidget-small"_s);
    ASSERT_TRUE(add);
    // Both schemes are tried on the same open gallery, so the change from dark to light has to
    // show on buttons that already exist.
    for (const Palette::ColorScheme scheme :
         {Palette::ColorScheme::dark, Palette::ColorScheme::light}) {
        SCOPED_TRACE(int(scheme));
        const Palette colours = Palette::forScheme(scheme);
        // The controls draw from the application's palette and the host's own items follow its
        // scheme, so both are changed together.
        QGuiApplication::setPalette(colours.controlPalette());
        host.setColorScheme(scheme);
        // The new palette reaches the items through events, which have to be handled before the
        // button is asked for its colours.
        QCoreApplication::processEvents();
        // A control's palette is an object with one property for each role, so the roles below are
        // read by name.
        const QObject *palette = add->property("palette").value<QObject *>();
        ASSERT_TRUE(palette);
        for (const auto &[role, colour] :
             {std::pair {"base", colours.fieldFill}, std::pair {"button", colours.fieldBorder},
              std::pair {"buttonText", colours.text}, std::pair {"highlight", colours.brand}})
            EXPECT_EQ(palette->property(role).value<QColor>(), colour) << role;
        keep(windows.gallery(), u"gallery-"_s + QString::number(int(scheme)));
    }
    QGuiApplication::setPalette(before);
}

TEST_F(WidgetHostWindowsTests, TheGalleryOpensUnaskedOnlyAtTheFirstRunWithNothingPlaced)
{
    // A store of preferences under a name of its own, shared by the rows below.
    const std::unique_ptr<UserDefaults> preferences = UserDefaults::open(u"widget-host-runs"_s);
    ASSERT_TRUE(preferences);
    const QString hasRun = QString::fromLatin1(WidgetHostWindows::hasRunKey);
    // The gallery opens when it is asked for, or when there was no earlier run and nothing is
    // placed. The fourth row has no earlier run but does have a widget, so the gallery stays shut.
    const struct
    {
        const char *name;
        bool asked;
        bool ranBefore;
        bool placedBefore;
        bool opens;
    } cases[] = {
            {"the first run", false, false, false, true},
            {"a later run with nothing placed", false, true, false, false},
            {"a later run from the menu or with --gallery", true, true, false, true},
            {"a first run with widgets placed by a host that did not remember runs", false, false,
             true, false},
            {"asked for with widgets placed", true, true, true, true},
    };
    int run = 0;
    for (const auto &test : cases) {
        SCOPED_TRACE(test.name);
        // The rows share the preferences, and the row before left the key set, so each row has to
        // put it into the state it needs.
        ASSERT_TRUE(test.ranBefore ? preferences->set(hasRun, true) : preferences->remove(hasRun));
        // A file for each row, placed-1.json, placed-2.json and so on, so that a widget placed in
        // one row is not found by the next.
        WidgetHost host(PelfinWidgetsBundle().widgets(environment()),
                        PlacedWidgetStore(folder.filePath(u"placed-%1.json"_s.arg(++run))),
                        [](const QUrl &) {});
        host.start();
        // Placed before the gallery's decision, as widgets read from the file would be.
        if (test.placedBefore)
            host.place(u"BillsWidget"_s, u"small"_s);
        WidgetHostWindows windows(host, engine);
        windows.showGalleryAtStart(test.asked, *preferences);
        // gallery() may be null when it was never opened, which counts as not open.
        EXPECT_EQ(windows.gallery() && windows.gallery()->isVisible(), test.opens);
        // Remembered whether or not the gallery opened, so also in the row where widgets were
        // already placed.
        EXPECT_TRUE(preferences->boolValue(hasRun).value_or(false))
                << "the next run is not the first";
    }
}

// A second launch asks the running host for its gallery; Escape closes it and the configuration,
// which Return answers, and the configuration is titled after the widget it configures.
TEST_F(WidgetHostWindowsTests, EscapeClosesTheGalleryAndTheConfigurationWithoutAChoice)
{
    // Stored before the host starts, so that the configuration has budgets A and B to offer.
    storeSummary(benchSummary({benchBudget(u"A"_s), benchBudget(u"B"_s)}), clock);
    WidgetHost host(PelfinWidgetsBundle().widgets(environment()),
                    PlacedWidgetStore(folder.filePath(u"placed.json"_s)), [](const QUrl &) {});
    host.start();
    WidgetHostWindows windows(host, engine);
    QObject busObject;
    auto *bus = new WidgetHostBus(host, &busObject);
    // The request goes from the bus object through the host to the windows, the way a second
    // launch's would.
    bus->ShowGallery();
    QQuickWindow *gallery = windows.gallery();
    ASSERT_TRUE(gallery && gallery->isVisible());

    ASSERT_TRUE(press(gallery, u"add-BudgetsWidget-medium"_s));
    ASSERT_EQ(host.placedViews().size(), 1);
    const QString placed = host.placedViews().front()->widgetId();
    QQuickWindow *configuration = windows.configuration();
    ASSERT_TRUE(configuration && configuration->isVisible());
    EXPECT_EQ(configuration->title(), u"Budgets"_s);
    // Keys sent to a window that is not up yet could be lost.
    ASSERT_TRUE(TestSupport::runUntil([&] { return configuration->isExposed(); }));
    // B is picked but not confirmed, so Escape has something to throw away and the widget stays on
    // its first choice.
    ASSERT_TRUE(press(configuration, u"budget-choice-B"_s));
    QTest::keyClick(configuration, Qt::Key_Escape);
    EXPECT_FALSE(configuration->isVisible());
    EXPECT_EQ(host.chosenBudget(placed), u"most-at-risk"_s) << "Escape is Cancel";
    windows.configure(placed);
    // Asked for again, since the window that Escape closed need not be the one now open.
    configuration = windows.configuration();
    ASSERT_TRUE(TestSupport::runUntil([&] { return configuration->isExposed(); }));
    ASSERT_TRUE(press(configuration, u"budget-choice-B"_s));
    QTest::keyClick(configuration, Qt::Key_Return);
    EXPECT_FALSE(configuration->isVisible());
    EXPECT_EQ(host.chosenBudget(placed), u"B"_s) << "Return is Done";

    // Closing the configuration need not give the gallery the keyboard back, so the test asks for
    // it and waits.
    gallery->requestActivate();
    ASSERT_TRUE(TestSupport::runUntil([&] { return QGuiApplication::focusWindow() == gallery; }));
    QTest::keyClick(gallery, Qt::Key_Escape);
    EXPECT_FALSE(gallery->isVisible());
    bus->ShowGallery();
    // Checked through the pointer taken before Escape: closing hides this window and does not
    // destroy it, and asking again shows the same one.
    EXPECT_TRUE(gallery->isVisible()) << "the gallery opens again when asked";

    // The language is chosen before the second host is made. That host has a file of its own, so
    // the widget placed by the first is not in it.
    storeChoice(u"es"_s);
    WidgetHost spanish(PelfinWidgetsBundle().widgets(environment()),
                       PlacedWidgetStore(folder.filePath(u"placed-es.json"_s)),
                       [](const QUrl &) {});
    spanish.start();
    WidgetHostWindows spanishWindows(spanish, engine);
    spanishWindows.configure(spanish.place(u"BudgetsWidget"_s, u"small"_s));
    ASSERT_TRUE(spanishWindows.configuration());
    EXPECT_EQ(spanishWindows.configuration()->title(), u"Presupuestos"_s)
            << "in the application's language";
}

// Tab brings each Add into the gallery's view and Return presses it; a placed widget takes the
// keyboard on its face, heard with its name and status, and Tab reaches its Configure and Remove.
TEST_F(WidgetHostWindowsTests, TheGalleryAndAPlacedWidgetAnswerTheKeyboardAlone)
{
    storeSummary(benchSummary({benchBudget(u"A"_s)}), clock);
    WidgetHost host(PelfinWidgetsBundle().widgets(environment()),
                    PlacedWidgetStore(folder.filePath(u"placed.json"_s)), [](const QUrl &) {});
    host.start();
    WidgetHostWindows windows(host, engine);
    windows.showGallery();
    QQuickWindow *gallery = windows.gallery();
    ASSERT_TRUE(gallery);
    // Low enough that the last Add starts outside the window. The assertion below makes sure of
    // it, as the scrolling would otherwise go untested.
    gallery->setHeight(360);
    ASSERT_TRUE(TestSupport::runUntil([&] { return QGuiApplication::focusWindow() == gallery; }));
    // True when the whole item lies within the window, measured in the scene's coordinates; an
    // item scrolled half out does not count as shown.
    const auto shown = [&](const QQuickItem *item) {
        return QRectF(QPointF(), gallery->size())
                .contains(item->mapRectToScene(item->boundingRect()));
    };
    QQuickItem *last = itemNamed(gallery->contentItem(), u"add-BudgetsWidget-large"_s);
    ASSERT_TRUE(last);
    ASSERT_FALSE(shown(last)) << "the case needs an Add below the window's end";

    // Twenty presses at most, so that a Tab order that never reaches the last Add ends in a
    // failure below and not in an endless loop.
    for (int presses = 0; gallery->activeFocusItem() != last && presses < 20; ++presses) {
        QTest::keyClick(gallery, Qt::Key_Tab);
        QQuickItem *focused = gallery->activeFocusItem();
        ASSERT_TRUE(focused);
        // Checked at each stop on the way, not just at the last: whatever has the keyboard must
        // have been scrolled into view.
        EXPECT_TRUE(shown(focused)) << focused->objectName().toStdString();
    }
    ASSERT_EQ(gallery->activeFocusItem(), last);
    QTest::keyClick(gallery, Qt::Key_Return);
    ASSERT_EQ(host.placedViews().size(), 1) << "Return presses the focused Add";
    PlacedWidgetView *view = host.placedViews().front();
    EXPECT_EQ(view->kind(), u"BudgetsWidget"_s);
    QQuickWindow *configuration = windows.configuration();
    ASSERT_TRUE(configuration);
    // Placing a budgets widget opens its configuration, which takes the keyboard.
    ASSERT_TRUE(
            TestSupport::runUntil([&] { return QGuiApplication::focusWindow() == configuration; }));
    // The dialog holds the other windows until it is answered, so it has to close before the
    // widget's window can be given the keyboard.
    QTest::keyClick(configuration, Qt::Key_Escape);

    QQuickWindow *window = windows.widgetWindow(view->widgetId());
    ASSERT_TRUE(window);
    window->requestActivate();
    ASSERT_TRUE(TestSupport::runUntil([&] { return QGuiApplication::focusWindow() == window; }));
    QQuickItem *face = itemNamed(window->contentItem(), u"widget-face"_s);
    ASSERT_TRUE(face);
    // Nothing was clicked or tabbed to in this window: activating it is enough.
    EXPECT_TRUE(face->hasActiveFocus()) << "the face takes the keyboard with the window";
    QAccessibleInterface *heard = QAccessible::queryAccessibleInterface(face);
    ASSERT_TRUE(heard);
    EXPECT_EQ(heard->text(QAccessible::Name), u"Budgets"_s);
    EXPECT_FALSE(view->status().isEmpty());
    EXPECT_EQ(heard->text(QAccessible::Description), view->status());
    EXPECT_TRUE(heard->state().focused);
    keep(window, u"keyboard"_s);

    QQuickItem *buttons = itemNamed(window->contentItem(), u"widget-hover-buttons"_s);
    ASSERT_TRUE(buttons);
    EXPECT_EQ(buttons->opacity(), 0) << "the buttons wait for the pointer or the keyboard";
    // The order of the pairs is the Tab order: Configure first, then Remove. Each spoken name ends
    // with the widget's, as the buttons of several widgets would otherwise sound the same.
    for (const auto &[button, name] : {std::pair {u"configure-widget"_s, u"Configure…, Budgets"_s},
                                       std::pair {u"remove-widget"_s, u"Remove, Budgets"_s}}) {
        QTest::keyClick(window, Qt::Key_Tab);
        QQuickItem *focused = window->activeFocusItem();
        ASSERT_TRUE(focused);
        EXPECT_EQ(focused->objectName(), button);
        EXPECT_EQ(buttons->opacity(), 1) << "the buttons show while one has the keyboard";
        // An empty mask means the whole window shows and takes clicks. While the buttons are
        // hidden the mask is cut down to the face.
        EXPECT_TRUE(window->mask().isEmpty());
        EXPECT_EQ(QAccessible::queryAccessibleInterface(focused)->text(QAccessible::Name), name);
    }
    keep(window, u"keyboard-remove"_s);
    // The loop ended with the keyboard on Remove, so Return acts on that button.
    QTest::keyClick(window, Qt::Key_Return);
    EXPECT_TRUE(host.placedViews().isEmpty()) << "Return presses the focused Remove";
}

// The desktop's window switcher leaves the placed widgets' small tool windows out: the gallery
// lists each placed widget, and its Show, reached with Tab and pressed with Return, gives that
// widget's window the keyboard on its face. The list follows placing and removing.
TEST_F(WidgetHostWindowsTests, TheGalleryGivesTheKeyboardToEachPlacedWidget)
{
    WidgetHost host(PelfinWidgetsBundle().widgets(environment()),
                    PlacedWidgetStore(folder.filePath(u"placed.json"_s)), [](const QUrl &) {});
    host.start();
    // Checks the model's rows and signals at each change and aborts on the first breach. It is
    // attached before anything is placed, so the insertions below are checked too.
    QAbstractItemModelTester tester(host.placedWidgets(),
                                    QAbstractItemModelTester::FailureReportingMode::Fatal);
    // Both are placed before the windows exist, so the windows have to take up widgets that are
    // already there and not just later ones.
    const QString bills = host.place(u"BillsWidget"_s, u"medium"_s);
    const QString safeToSpend = host.place(u"SafeToSpendWidget"_s, u"small"_s);
    WidgetHostWindows windows(host, engine);
    windows.showGallery();
    QQuickWindow *gallery = windows.gallery();
    ASSERT_TRUE(gallery);

    // Placed as bills, then safe to spend. The sizes are written as the gallery shows them and
    // form the end of the spoken name.
    for (const auto &[widgetId, size] :
         {std::pair {bills, u"Medium"_s}, std::pair {safeToSpend, u"Small"_s}}) {
        SCOPED_TRACE(size.toStdString());
        // In the second round the first widget's window has the keyboard, so the gallery has to
        // ask for it again.
        gallery->requestActivate();
        ASSERT_TRUE(
                TestSupport::runUntil([&] { return QGuiApplication::focusWindow() == gallery; }));
        QQuickItem *show = itemNamed(gallery->contentItem(), u"show-"_s + widgetId);
        ASSERT_TRUE(show);
        EXPECT_EQ(QAccessible::queryAccessibleInterface(show)->text(QAccessible::Name),
                  u"Show, %1, %2"_s.arg(host.view(widgetId)->displayName(), size));
        // Tabs on from wherever the keyboard is, with a limit so that a Show that cannot be
        // reached fails the next assertion.
        for (int presses = 0; gallery->activeFocusItem() != show && presses < 20; ++presses)
            QTest::keyClick(gallery, Qt::Key_Tab);
        ASSERT_EQ(gallery->activeFocusItem(), show);
        QTest::keyClick(gallery, Qt::Key_Return);
        QQuickWindow *window = windows.widgetWindow(widgetId);
        ASSERT_TRUE(window);
        ASSERT_TRUE(
                TestSupport::runUntil([&] { return QGuiApplication::focusWindow() == window; }));
        // The keyboard has to land on the face itself and not merely in its window.
        EXPECT_TRUE(itemNamed(window->contentItem(), u"widget-face"_s)->hasActiveFocus());
    }

    host.remove(bills);
    // The row may leave the gallery in a later turn of the event loop, so its going is waited for;
    // the other widget's row must still be there afterwards.
    EXPECT_TRUE(TestSupport::runUntil(
            [&] { return !itemNamed(gallery->contentItem(), u"show-"_s + bills); }));
    EXPECT_TRUE(itemNamed(gallery->contentItem(), u"show-"_s + safeToSpend));
}

// The Menu key opens the widget's menu as a right click does.
TEST_F(WidgetHostWindowsTests, TheMenuKeyOpensTheWidgetsMenu)
{
    WidgetHost host(PelfinWidgetsBundle().widgets(environment()),
                    PlacedWidgetStore(folder.filePath(u"placed.json"_s)), [](const QUrl &) {});
    host.start();
    WidgetHostWindows windows(host, engine);
    // The id that place() returns is all that is needed to find the widget's window.
    QQuickWindow *window = windows.widgetWindow(host.place(u"BillsWidget"_s, u"medium"_s));
    ASSERT_TRUE(window);
    window->requestActivate();
    ASSERT_TRUE(TestSupport::runUntil([&] { return QGuiApplication::focusWindow() == window; }));
    for (const auto &[key, modifiers] :
         {std::pair {Qt::Key_Menu, Qt::KeyboardModifiers()},
          std::pair {Qt::Key_F10, Qt::KeyboardModifiers(Qt::ShiftModifier)}}) {
        QTest::keyClick(window, key, modifiers);
        auto *menuWindow = window->findChild<QQuickWindow *>(u"widget-menu-window"_s);
        ASSERT_TRUE(menuWindow);
        QObject *menu = menuWindow->findChild<QObject *>(u"widget-menu"_s);
        ASSERT_TRUE(menu);
        // A pop-up reports opened once it has finished opening, so this waits before closing it.
        ASSERT_TRUE(TestSupport::runUntil([&] { return menu->property("opened").toBool(); }));
        QMetaObject::invokeMethod(menu, "close");
        ASSERT_TRUE(TestSupport::runUntil([&] { return !menuWindow->isVisible(); }));
        // The menu may have taken the keyboard, so the widget's window gets it back before the
        // next key is sent.
        window->requestActivate();
        ASSERT_TRUE(
                TestSupport::runUntil([&] { return QGuiApplication::focusWindow() == window; }));
    }
}

TEST_F(WidgetHostWindowsTests, TheHoverButtonsStandAboveTheFaceNotOnItsCaption)
{
    WidgetHost host(PelfinWidgetsBundle().widgets(environment()),
                    PlacedWidgetStore(folder.filePath(u"placed.json"_s)), [](const QUrl &) {});
    host.start();
    WidgetHostWindows windows(host, engine);
    const QString placed = host.place(u"BudgetsWidget"_s, u"medium"_s);
    QQuickWindow *window = windows.widgetWindow(placed);
    ASSERT_TRUE(window);
    // The pointer is moved over the window below, which needs it to be on the screen.
    ASSERT_TRUE(TestSupport::runUntil([&] { return window->isExposed(); }));
    QQuickItem *face = itemNamed(window->contentItem(), u"widget-face"_s);
    QQuickItem *buttons = itemNamed(window->contentItem(), u"widget-hover-buttons"_s);
    ASSERT_TRUE(face && buttons);
    EXPECT_EQ(buttons->opacity(), 0) << "shown only while the pointer is over the widget";
    // The mask is the face's rectangle within the window, so the strip above the face is cut off.
    EXPECT_EQ(window->mask(), QRegion(QRect(face->position().toPoint(), face->size().toSize())))
            << "the strip neither shows nor takes clicks while the buttons are away";

    // A point well inside the face, to bring the buttons up as a real pointer would.
    QTest::mouseMove(window, face->mapToScene(QPointF(40, 40)).toPoint());
    // Waits for full opacity, so that the buttons are compared and clicked once they have fully
    // come up.
    ASSERT_TRUE(TestSupport::runUntil([&] { return buttons->opacity() == 1; }));
    EXPECT_TRUE(window->mask().isEmpty());
    keep(window, u"hovered"_s);
    // Both rectangles are taken to the scene's coordinates, as the items may have different
    // parents.
    const QRectF faceArea = face->mapRectToScene(QRectF(QPointF(), face->size()));
    const QRectF buttonsArea = buttons->mapRectToScene(QRectF(QPointF(), buttons->size()));
    EXPECT_FALSE(buttonsArea.intersects(faceArea));
    EXPECT_TRUE(QRectF(QPointF(), window->contentItem()->size()).contains(buttonsArea))
            << "within the widget's window";

    QQuickItem *remove = itemNamed(window->contentItem(), u"remove-widget"_s);
    ASSERT_TRUE(remove);
    // In either appearance the strip's buttons take the widget's colours, not the style's.
    for (const Palette::ColorScheme scheme :
         {Palette::ColorScheme::dark, Palette::ColorScheme::light}) {
        // The buttons are already on show, so they have to follow the change; their colours are
        // read at once, without handling events.
        host.setColorScheme(scheme);
        const Palette colours = Palette::forScheme(scheme);
        const QVariant palette = remove->property("palette");
        for (const auto &[role, colour] :
             {std::pair {"buttonText", colours.text}, std::pair {"highlight", colours.brand}})
            EXPECT_EQ(palette.value<QObject *>()->property(role).value<QColor>(), colour)
                    << role << ' ' << int(scheme);
    }
    // A real click on the middle of Remove, which also shows that the mask lets the strip take
    // clicks now.
    QTest::mouseClick(
            window, Qt::LeftButton, {},
            remove->mapToScene(QPointF(remove->width() / 2, remove->height() / 2)).toPoint());
    EXPECT_TRUE(host.placedViews().isEmpty());
}

// The right-click menu of the smallest widget, whose window is narrower than the menu, shows
// whole in a window of its own at the pointer, and its entries still act on the widget.
TEST_F(WidgetHostWindowsTests, TheMenuShowsWholeBesideASmallWidget)
{
    WidgetHost host(PelfinWidgetsBundle().widgets(environment()),
                    PlacedWidgetStore(folder.filePath(u"placed.json"_s)), [](const QUrl &) {});
    host.start();
    WidgetHostWindows windows(host, engine);
    const QString placed = host.place(u"BudgetsWidget"_s, u"small"_s);
    QQuickWindow *window = windows.widgetWindow(placed);
    ASSERT_TRUE(window);
    ASSERT_TRUE(TestSupport::runUntil([&] { return window->isExposed(); }));
    QQuickItem *face = itemNamed(window->contentItem(), u"widget-face"_s);
    ASSERT_TRUE(face);
    // Ten pixels from the right edge, where a menu kept inside this narrow window would have no
    // room.
    const QPoint pointer = face->mapToScene(QPointF(face->width() - 10, 20)).toPoint();
    QTest::mouseClick(window, Qt::RightButton, {}, pointer);

    auto *menuWindow = window->findChild<QQuickWindow *>(u"widget-menu-window"_s);
    ASSERT_TRUE(menuWindow);
    // A menu is a pop-up, not an item: its place is read from its properties.
    QObject *menu = menuWindow->findChild<QObject *>(u"widget-menu"_s);
    ASSERT_TRUE(menu);
    // Both the window and the pop-up in it have to be ready before the menu's place and size mean
    // anything.
    ASSERT_TRUE(TestSupport::runUntil(
            [&] { return menuWindow->isExposed() && menu->property("opened").toBool(); }));
    keep(menuWindow, u"menu"_s);
    const QRectF drawn(menu->property("x").toReal(), menu->property("y").toReal(),
                       menu->property("width").toReal(), menu->property("height").toReal());
    EXPECT_GT(drawn.width(), window->width()) << "the case shows nothing unless the menu is wider";
    // The menu must lie wholly within its own window, so that none of its entries is cut off.
    EXPECT_TRUE(QRectF(QPointF(), menuWindow->size()).contains(drawn));
    // The menu's window stands with its corner at the pointer; the click's position is in the
    // widget's window and is taken to the screen's coordinates to compare.
    EXPECT_EQ(menuWindow->position(), window->mapToGlobal(pointer));

    QQuickItem *remove = menuWindow->findChild<QQuickItem *>(u"widget-menu-remove"_s);
    ASSERT_TRUE(remove);
    // The menu has a window of its own, yet its Remove must still take away the widget it was
    // opened from.
    QTest::mouseClick(
            menuWindow, Qt::LeftButton, {},
            remove->mapToScene(QPointF(remove->width() / 2, remove->height() / 2)).toPoint());
    EXPECT_TRUE(host.placedViews().isEmpty());
}

// A widget's menu opens at the pointer in the host's appearance, whatever the style's colours
// (here the light ones), and closes as a desktop's menus do: on Escape, on a press outside it,
// which reaches its window while it holds the pointer, on a press in another of the host's
// windows and when the keyboard goes to another window. None of these chooses an entry.
TEST_F(WidgetHostWindowsTests, TheMenuOpensAtThePointerInTheSchemeAndClosesAsDesktopMenusDo)
{
    WidgetHost host(PelfinWidgetsBundle().widgets(environment()),
                    PlacedWidgetStore(folder.filePath(u"placed.json"_s)), [](const QUrl &) {});
    host.start();
    // Set before the windows are made, so that the menu is created in the dark scheme.
    host.setColorScheme(Palette::ColorScheme::dark);
    WidgetHostWindows windows(host, engine);
    windows.showGallery();
    QQuickWindow *gallery = windows.gallery();
    ASSERT_TRUE(gallery);
    QQuickWindow *window = windows.widgetWindow(host.place(u"BillsWidget"_s, u"medium"_s));
    ASSERT_TRUE(window);
    // The gallery has to be up as well, as it is the other window in two of the closings below.
    ASSERT_TRUE(TestSupport::runUntil([&] { return window->isExposed() && gallery->isExposed(); }));
    QQuickItem *face = itemNamed(window->contentItem(), u"widget-face"_s);
    ASSERT_TRUE(face);
    auto *menuWindow = window->findChild<QQuickWindow *>(u"widget-menu-window"_s);
    ASSERT_TRUE(menuWindow);
    QObject *menu = menuWindow->findChild<QObject *>(u"widget-menu"_s);
    ASSERT_TRUE(menu);
    const QPoint pointer = face->mapToScene(QPointF(40, 30)).toPoint();
    // Opens the menu with a right click and tells whether it came up. It is run again before each
    // way of closing, as each leaves the menu shut.
    const auto open = [&] {
        QTest::mouseClick(window, Qt::RightButton, {}, pointer);
        return TestSupport::runUntil(
                [&] { return menuWindow->isExposed() && menu->property("opened").toBool(); });
    };

    ASSERT_TRUE(open());
    EXPECT_EQ(menuWindow->position(), window->mapToGlobal(pointer));
    keep(menuWindow, u"menu-dark"_s);
    const Palette dark = Palette::forScheme(Palette::ColorScheme::dark);
    const auto *background = menu->property("background").value<QQuickItem *>();
    ASSERT_TRUE(background);
    EXPECT_EQ(background->property("color").value<QColor>(), dark.surface);
    // Framed by the field border as it looks on the ground, in either scheme, and opaque: the
    // menu's window is clear, and without a compositor what shows through is black.
    for (const auto scheme : {Palette::ColorScheme::dark, Palette::ColorScheme::light}) {
        SCOPED_TRACE(int(scheme));
        host.setColorScheme(scheme);
        const Palette colours = Palette::forScheme(scheme);
        // The border is an object within the background, so its colour is read in two steps.
        const QColor frame = background->property("border")
                                     .value<QObject *>()
                                     ->property("color")
                                     .value<QColor>();
        EXPECT_EQ(frame.alpha(), 255);
        // How much of the ground the half-clear border covers, from 0 to 1.
        const double cover = colours.fieldBorder.alphaF();
        // Lays the border's channel over the ground's. With a cover of 0.25, a border of 1 and a
        // ground of 0, this is 255 × 0.25 = 63.75, rounded to 64. The comparisons allow a
        // difference of 1 for rounding done elsewhere.
        const auto channel = [&](double border, double ground) {
            return int(std::lround(255 * (border * cover + ground * (1 - cover))));
        };
        EXPECT_NEAR(frame.red(), channel(colours.fieldBorder.redF(), colours.surface.redF()), 1);
        EXPECT_NEAR(frame.green(), channel(colours.fieldBorder.greenF(), colours.surface.greenF()),
                    1);
        EXPECT_NEAR(frame.blue(), channel(colours.fieldBorder.blueF(), colours.surface.blueF()), 1);
    }
    // Back to dark, as the loop ended on light and the entry's text is compared with the dark
    // palette.
    host.setColorScheme(Palette::ColorScheme::dark);
    auto *remove = menuWindow->findChild<QQuickItem *>(u"widget-menu-remove"_s);
    ASSERT_TRUE(remove);
    EXPECT_EQ(remove->property("contentItem")
                      .value<QQuickItem *>()
                      ->property("color")
                      .value<QColor>(),
              dark.text);
    // Closed here without an entry, so that the first way of closing below starts from a shut menu
    // as the others do.
    QMetaObject::invokeMethod(menu, "close");
    ASSERT_TRUE(TestSupport::runUntil([&] { return !menuWindow->isVisible(); }));

    const struct
    {
        const char *name;
        std::function<void()> act;
    } closings[] = {
            {"Escape",
             [&] {
                 QTest::keyClick(menuWindow, Qt::Key_Escape);
             }},
            {"a press outside it",
             [&] {
                 // Twenty pixels left of the menu's window, at half its height: a position outside
                 // the window, sent to the window itself.
                 QTest::mouseClick(menuWindow, Qt::LeftButton, {},
                                   QPoint(-20, menuWindow->height() / 2));
             }},
            {"a press in another window",
             [&] {
                 // Close to the gallery's corner; nothing may be placed by this press, as the
                 // count after the loop shows.
                 QTest::mouseClick(gallery, Qt::LeftButton, {}, QPoint(4, 4));
             }},
            {"the keyboard going to another window",
             [&] {
                 // No press at all here: losing the keyboard has to be enough.
                 gallery->requestActivate();
             }},
    };
    for (const auto &[name, act] : closings) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(open());
        act();
        EXPECT_TRUE(TestSupport::runUntil([&] { return !menuWindow->isVisible(); }));
        // The pop-up must be closed too, not just its window hidden, or it would still count as
        // open the next time.
        EXPECT_FALSE(menu->property("opened").toBool());
    }
    // The widget is still there, so Remove was not chosen, and no configuration is open, so
    // Configure was not either.
    EXPECT_EQ(host.placedViews().size(), 1) << "no entry was chosen";
    EXPECT_FALSE(windows.configuration());
}

// A budget's name is the service's text: the configuration shows it as written, never as markup
// (which would turn bold, or fetch a picture from anywhere for an "<img>").
TEST_F(WidgetHostWindowsTests, TheConfigurationShowsBudgetNamesAsWritten)
{
    // The first name would turn bold as markup. The second would ask for a picture, from this
    // machine's own address, and has an ampersand that must come through as it is.
    const QStringList names {u"<b>x</b>"_s, u"<img src=\"http://127.0.0.1:9/x.png\"> & Co"_s};
    WidgetBudget bold = benchBudget(u"bold"_s);
    // The label is what the configuration shows; the id stays plain, so the choice can still be
    // found by its name.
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
    // A name wraps to the width the window gives it, once the window has laid out.
    ASSERT_TRUE(TestSupport::runUntil([&] { return windows.configuration()->isExposed(); }));
    keep(windows.configuration(), u"configuration-as-written"_s);

    for (const auto &[id, name] : {std::pair {u"bold"_s, names[0]}, {u"picture"_s, names[1]}}) {
        QQuickItem *choice
                = itemNamed(windows.configuration()->contentItem(), u"budget-choice-"_s + id);
        ASSERT_TRUE(choice) << id.toStdString();
        // A choice's text is its contentItem, and that is the item checked for showing the name
        // unchanged.
        EXPECT_TRUE(TestSupport::shownAsWritten(
                choice->property("contentItem").value<QQuickItem *>(), name));
    }
}

// A screen reader hears the gallery's sections by their headings, with what each widget is for,
// and a preview of the amount a day as one text naming it; the configuration by its heading, with
// the keyboard on the choice that stands.
TEST_F(WidgetHostWindowsTests, TheGalleryAndTheConfigurationAreHeardByTheirHeadings)
{
    storeSummary(benchSummary({benchBudget(u"groceries"_s), benchBudget(u"transport"_s)}), clock);
    WidgetHost host(PelfinWidgetsBundle().widgets(environment()),
                    PlacedWidgetStore(folder.filePath(u"placed.json"_s)), [](const QUrl &) {});
    host.start();
    WidgetHostWindows windows(host, engine);
    windows.showGallery();
    ASSERT_TRUE(windows.gallery());
    QQuickItem *galleryContent = windows.gallery()->contentItem();
    for (const QString &kind : {u"SafeToSpendWidget"_s, u"BillsWidget"_s, u"BudgetsWidget"_s}) {
        SCOPED_TRACE(kind.toStdString());
        // The children of a section come in a fixed order that the checks rely on: the heading
        // first, then what the widget is for.
        const QList<QQuickItem *> texts
                = itemNamed(galleryContent, u"gallery-"_s + kind)->childItems();
        QAccessibleInterface *heading = QAccessible::queryAccessibleInterface(texts.at(0));
        ASSERT_TRUE(heading);
        EXPECT_EQ(heading->role(), QAccessible::Heading);
        EXPECT_EQ(heading->text(QAccessible::Name), texts.at(0)->property("text").toString());
        QAccessibleInterface *purpose = QAccessible::queryAccessibleInterface(texts.at(1));
        ASSERT_TRUE(purpose);
        // The wording is left open; there just has to be some.
        EXPECT_FALSE(purpose->text(QAccessible::Name).isEmpty());
    }
    // The texts of the gallery as the desktop's bridge walks them.
    QStringList texts;
    // Walks the tree of accessible items and keeps the names of the plain texts. It is a
    // std::function because a lambda has no name by which to call itself.
    const std::function<void(QAccessibleInterface *)> gather = [&](QAccessibleInterface *node) {
        if (node->role() == QAccessible::StaticText)
            texts.append(node->text(QAccessible::Name));
        for (int index = 0; index < node->childCount(); ++index)
            gather(node->child(index));
    };
    gather(QAccessible::queryAccessibleInterface(windows.gallery()));
    // Exactly one text: the sample's amount joined with its title and "a day", not the three read
    // out apart.
    EXPECT_EQ(texts.filter(QRegularExpression(u"^Safe to spend, .*a day"_s)).size(), 1)
            << texts.join(u" | "_s).toStdString();
    EXPECT_EQ(texts.filter(QRegularExpression(u"^\\$"_s)), QStringList())
            << "no amount is heard without what it is";

    windows.configure(host.place(u"BudgetsWidget"_s, u"large"_s));
    QQuickWindow *configuration = windows.configuration();
    ASSERT_TRUE(configuration);
    configuration->requestActivate();
    // The keyboard's place is checked below, and a window has an active item to speak of only once
    // it is active itself.
    ASSERT_TRUE(QTest::qWaitForWindowActive(configuration));
    QStringList headings;
    // The same walk as above, keeping headings instead of plain texts.
    const std::function<void(QAccessibleInterface *)> gatherHeadings
            = [&](QAccessibleInterface *node) {
                  if (node->role() == QAccessible::Heading)
                      headings.append(node->text(QAccessible::Name));
                  for (int index = 0; index < node->childCount(); ++index)
                      gatherHeadings(node->child(index));
              };
    gatherHeadings(QAccessible::queryAccessibleInterface(configuration));
    // One heading for the whole dialog, so that a reader knows what it has opened.
    EXPECT_EQ(headings.size(), 1) << headings.join(u" | "_s).toStdString();
    const QQuickItem *focused = configuration->activeFocusItem();
    ASSERT_TRUE(focused);
    EXPECT_TRUE(focused->objectName().startsWith(u"budget-choice-"_s))
            << focused->objectName().toStdString();
    // The keyboard starts on the choice that is in force, so that Return straight away would
    // change nothing.
    EXPECT_TRUE(focused->property("checked").toBool());
}

// However long a budget's name and however many budgets there are, the configuration keeps its
// Cancel and Done inside its window, and each name reads whole.
TEST_F(WidgetHostWindowsTests, TheConfigurationKeepsItsButtonsInItsWindowForAnyBudgets)
{
    // Far longer than a line of the window, so the name has to wrap to be read whole.
    const QString longName = u"Weekend groceries, the farmers' market and the corner shop "
                             u"together, for the whole household and the guests"_s;
    // More choices than a small dialog has room for, so the list must not push the buttons out.
    QList<WidgetBudget> many;
    for (int index = 0; index < 30; ++index)
        many.append(benchBudget(u"budget-"_s + QString::number(index)));
    WidgetBudget named = benchBudget(u"named"_s);
    named.categoryLabel = longName;
    const struct
    {
        const char *name;
        QList<WidgetBudget> budgets;
    } cases[] = {{"a long name", {named, benchBudget(u"short"_s)}}, {"thirty budgets", many}};
    for (const auto &[name, budgets] : cases) {
        SCOPED_TRACE(name);
        // Stored before this row's host starts, replacing the budgets of the row before.
        storeSummary(benchSummary(budgets), clock);
        // Turns the row's name into part of a file name: "a long name" becomes "a-long-name". It
        // names both the host's own file and the picture.
        const QString shot = QString::fromLatin1(name).replace(u' ', u'-');
        WidgetHost host(PelfinWidgetsBundle().widgets(environment()),
                        PlacedWidgetStore(folder.filePath(shot + u".json"_s)), [](const QUrl &) {});
        host.start();
        WidgetHostWindows windows(host, engine);
        windows.configure(host.place(u"BudgetsWidget"_s, u"large"_s));
        QQuickWindow *configuration = windows.configuration();
        ASSERT_TRUE(configuration);
        // Sizes and wrapping are settled once the window has been laid out, so nothing is measured
        // before it is up.
        ASSERT_TRUE(TestSupport::runUntil([&] { return configuration->isExposed(); }));
        keep(configuration, u"configuration-"_s + shot);
        const QRectF window(QPointF(0, 0), configuration->size());
        for (const QString &button : {u"configuration-cancel"_s, u"configuration-done"_s}) {
            QQuickItem *item = itemNamed(configuration->contentItem(), button);
            ASSERT_TRUE(item) << button.toStdString();
            // The whole button must lie inside the window, not just its corner.
            EXPECT_TRUE(window.contains(item->mapRectToScene(item->boundingRect())))
                    << button.toStdString() << " stands outside the window";
        }
        // Budgets further down must have a choice as well, even where the list has to be scrolled
        // to reach them.
        for (const WidgetBudget &budget : budgets) {
            QQuickItem *choice
                    = itemNamed(configuration->contentItem(), u"budget-choice-"_s + budget.id);
            ASSERT_TRUE(choice) << budget.id.toStdString();
            const QQuickItem *text = choice->property("contentItem").value<QQuickItem *>();
            EXPECT_FALSE(text->property("truncated").toBool()) << budget.id.toStdString();
            // Only the right edge is compared: the list may run on below the window, but a name
            // must not widen a choice past its side.
            EXPECT_LE(choice->mapRectToScene(choice->boundingRect()).right(),
                      configuration->width());
        }
    }
}

} // namespace WidgetHostWindowsTestsFile
