#include "Views/ViewTest.h"

#include "Platform/UserDefaults.h"
#include "Services/ClientOverFake.h"
#include "Services/CoinStore.h"
#include "Services/RecurringExpenseStore.h"
#include "Shared/Keyboard/KeyboardFocus.h"
#include "TestSupport/RunTask.h"
#include "TestSupport/SignedInClient.h"
#include "TestSupport/StoppedClock.h"
#include "ViewModels/Plan/OtherSpendingTransactionsScreen.h"
#include "ViewModels/Plan/PeriodPlannerScreen.h"
#include "ViewModels/Plan/PlannerDest.h"
#include "ViewModels/Plan/PlannerRow.h"
#include "ViewModels/Window/CentredColumn.h"
#include "ViewModels/Window/PresentedSheets.h"
#include "ViewModels/Window/SidebarState.h"

#include <QAccessible>
#include <QFontMetricsF>
#include <QQuickItem>
#include <QTest>
#include <algorithm>
#include <functional>
#include <map>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>

using namespace Qt::StringLiterals;
using TestSupport::runUntil;

namespace PeriodPlannerViewTests {

constexpr auto overviewPath = "user/period-overview/";

// Every item of that name under the root, in the order of the item tree.
void collectNamed(QQuickItem *root, const QString &name, QList<QQuickItem *> &found)
{
    for (QQuickItem *child : root->childItems()) {
        if (child->objectName() == name)
            found.append(child);
        collectNamed(child, name, found);
    }
}

QList<QQuickItem *> itemsNamed(QQuickItem *root, const QString &name)
{
    QList<QQuickItem *> found;
    if (root)
        collectNamed(root, name, found);
    return found;
}

std::string queryValue(const Fake::RecordedRequest &request, const std::string &name)
{
    for (const auto &[key, value] : request.query) {
        if (key == name)
            return value;
    }
    return {};
}

// The planner over the fake service's demo data, as the Plan entry shows it.
class PeriodPlannerViewTest : public ViewTest
{
protected:
    void SetUp() override
    {
        ViewTest::SetUp();
        SidebarState::setShared(m_sidebar);
        TestSupport::shareSignedInClient(m_server.fake.baseUrl());
    }

    void TearDown() override
    {
        m_view.clear();
        if (!m_rememberedPeriodKey.isEmpty())
            UserDefaults::standard()->remove(m_rememberedPeriodKey);
        ViewTest::TearDown();
    }

    // At a width of the window's content beside the sidebar.
    QQuickItem *show(QSize size = QSize(720, 1600))
    {
        return m_view.loadSource(R"(
            import QtQuick
            import QtQuick.Controls
            import Pelfin
            Item {
                required property PresentedSheets sheets
                anchors.fill: parent
                WindowLayout.presentedSheets: sheets
                Row {
                    id: toolbarRow
                    anchors.right: parent.right
                    height: 44
                }
                ScreenStack {
                    id: stack
                    objectName: "stack"
                    anchors.fill: parent
                    anchors.topMargin: 44
                    initialItem: PeriodPlannerView {
                        navigation: stack
                        toolbar: toolbarRow
                        sheetHost: host
                    }
                }
                // As the window's own navigation gives the keyboard back.
                StackFocusReturn { stackView: stack }
                SheetHost { id: host }
            })",
                                 {{u"sheets"_s, QVariant::fromValue(&m_sheets)}}, size);
    }

    // The planner shows the demo period, with its budgets.
    // The overview has come and its cards are built, which they are between frames.
    bool showLoaded(QSize size = QSize(720, 1600))
    {
        return show(size) && runUntil([&] {
                   return screen() && screen()->vm()->hasOverview() && !screen()->vm()->isLoading()
                           && screen()->budget(u"budget-groceries"_s).isValid()
                           && m_view.isShown(u"planner-cards"_s);
               });
    }

    QQuickItem *stackTop() const
    {
        QQuickItem *stack = m_view.find(u"stack"_s);
        return stack ? stack->property("currentItem").value<QQuickItem *>() : nullptr;
    }

    // As the pushed screen's way back does.
    void goBack()
    {
        QMetaObject::invokeMethod(stackTop(), "closeRequested");
        ASSERT_TRUE(runUntil([&] { return !m_view.find(u"stack"_s)->property("busy").toBool(); }));
        m_view.settle();
    }

    QList<QQuickItem *> lines(const QString &card) const
    {
        return itemsNamed(m_view.find(card),
                          card == u"planner-bills"_s ? u"upcoming-bill"_s : u"planner-line"_s);
    }

    PeriodPlannerScreen *screen() const
    {
        QQuickItem *view = m_view.find(u"period-planner"_s);
        return view ? view->findChild<PeriodPlannerScreen *>() : nullptr;
    }

    // The period shown holds purchases and bills still to come.
    const TestSupport::StoppedClock m_clock {TestSupport::ordinaryAfternoon};
    ClientOverFake m_server {u"access"_s, m_clock.serviceTime()};
    PresentedSheets m_sheets;
    // The window's width the columns follow; unmeasured, one column.
    std::shared_ptr<SidebarState> m_sidebar = std::make_shared<SidebarState>();
    // Where a test's pick of period is remembered, removed after it.
    QString m_rememberedPeriodKey;
};

TEST_F(PeriodPlannerViewTest, TheLoaderCoversTheFirstLoad)
{
    m_server.holdNext("GET", overviewPath);
    ASSERT_TRUE(show());
    ASSERT_TRUE(runUntil([&] { return m_server.fake.heldCount() == 1; }));
    m_view.settle();
    EXPECT_FALSE(m_view.isShown(u"planner-scroll"_s));
    screenshotAll(u"period-planner-loading"_s);
}

TEST_F(PeriodPlannerViewTest, TheDemoPeriodShowsItsCards)
{
    ASSERT_TRUE(show());
    ASSERT_TRUE(runUntil([&] { return screen() && screen()->vm()->hasOverview(); }));
    ASSERT_TRUE(runUntil([&] { return !screen()->vm()->isLoading(); }));
    // The cards' loader reads their file in the background before it builds them.
    EXPECT_TRUE(m_view.waitFor(u"planner-cards"_s));
    EXPECT_FALSE(m_view.isShown(u"planner-no-data"_s));
    EXPECT_NE(screen()->periodTitle(), u"Loading…"_s);
    // A screen reader hears each line, total and summary figure with what it is, once.
    m_view.expectHeard({
            {"planner-line",
             R"(.+, projected \$[0-9,.]+, actual \$[0-9,.]+(, excess [-+]\$[0-9,.]+)?)"},
            {"planner-total",
             R"(Total, projected \$[0-9,.]+, actual \$[0-9,.]+(, excess [-+]\$[0-9,.]+)?)"},
            {"planner-balance", R"(.+, -?\$[0-9,.]+)"},
            {"upcoming-bill", R"(.+, \$[0-9,.]+, Due .+)"},
    });
    EXPECT_EQ(
            QAccessible::queryAccessibleInterface(m_view.find(u"planner-summary-title"_s))->role(),
            QAccessible::Heading);
    EXPECT_EQ(m_view.heardTwice(), QStringList());
    EXPECT_EQ(m_view.unnamedControls(), QStringList());
    // A line's name follows its symbol whatever room the card leaves it.
    QQuickItem *line = m_view.find(u"planner-line"_s);
    QQuickItem *name = m_view.findIn(line, u"planner-line-label"_s);
    EXPECT_LT(name->mapToItem(line, QPointF()).x(), 16 + 22 + 10 + 1);
    screenshotAll(u"period-planner"_s);
}

// In two columns, as a window 1024 wide shows them, with the cards built a piece at a time
// between frames as the window builds them and the budgets' shared lines coming after: each card
// is as tall as it wants, the budgets hold every line and no card stands over another. So it
// stays through a resize and back.
TEST_F(PeriodPlannerViewTest, TwoColumnsHoldEveryCardWholeThroughAResize)
{
    const auto contentBesideSidebar = [](int windowWidth) {
        return QSize(windowWidth - static_cast<int>(CentredColumn::sidebarWidth), 1600);
    };
    m_sidebar->noteWidth(1024);
    // The shared budgets, which tell the budgets' shared lines apart, come after the cards.
    std::optional<Fake::Answer> sharedList = m_server.fake.routeAnswer("GET", "shared-budgets/");
    ASSERT_TRUE(sharedList);
    sharedList->held = true;
    m_server.fake.script("GET", "shared-budgets/", *sharedList);
    QQuickItem *root = show(contentBesideSidebar(1024));
    ASSERT_TRUE(root);
    // Looked for without building what waits to be built, as find() would.
    const auto *planner = root->findChild<PeriodPlannerScreen *>();
    ASSERT_TRUE(planner);
    ASSERT_TRUE(runUntil([&] { return planner->vm()->hasOverview(); }));
    // The cards are built a piece at a time between frames, as the window builds them.
    ASSERT_TRUE(runUntil([&] {
        const bool building = m_view.buildPiece();
        m_view.window().grabWindow();
        return !building && root->findChild<QQuickItem *>(u"planner-cards"_s);
    }));
    m_view.settle();
    const auto held = m_server.heldRequest();
    ASSERT_TRUE(held);
    m_server.fake.release(*held);
    ASSERT_TRUE(runUntil([&] {
        m_view.window().grabWindow();
        return lines(u"planner-budgets"_s).size() == 6;
    }));
    m_view.settle();
    const auto expectWhole = [&](int windowWidth) {
        SCOPED_TRACE(windowWidth);
        QQuickItem *grid = m_view.find(u"planner-cards"_s);
        ASSERT_TRUE(grid);
        ASSERT_EQ(grid->property("columns").toInt(), 2);
        QList<QRectF> frames;
        for (QQuickItem *card : grid->childItems()) {
            if (!card->isVisible())
                continue;
            EXPECT_EQ(card->height(), card->implicitHeight()) << card->objectName().toStdString();
            const QRectF frame(card->position(), card->size());
            // Neighbouring columns share the overlap at their edges.
            for (const QRectF &other : std::as_const(frames))
                EXPECT_FALSE(frame.intersects(other.adjusted(24, 0, -24, 0)))
                        << card->objectName().toStdString();
            frames.append(frame);
        }
        QQuickItem *budgets = m_view.find(u"planner-budgets"_s);
        for (QQuickItem *line : lines(u"planner-budgets"_s)) {
            const QRectF shown
                    = line->mapRectToItem(budgets, {0, 0, line->width(), line->height()});
            EXPECT_LE(shown.bottom(), budgets->height());
        }
    };
    expectWhole(1024);
    screenshotAll(u"period-planner-1024"_s);
    m_sidebar->apply(1200);
    m_view.window().resize(contentBesideSidebar(1200));
    m_view.settle();
    expectWhole(1200);
    m_sidebar->apply(1024);
    m_view.window().resize(contentBesideSidebar(1024));
    m_view.settle();
    expectWhole(1024);
}

// Two columns at 1024 leave a line's name little room beside its figures: a long name ("Fitness
// & Personal Care", "Household groceries") takes a second line, in either language, and no name
// or detail is cut short.
TEST_F(PeriodPlannerViewTest, NamesReadWholeInTwoColumnsInBothLanguages)
{
    m_sidebar->noteWidth(1024);
    ASSERT_TRUE(showLoaded(QSize(1024 - static_cast<int>(CentredColumn::sidebarWidth), 1600)));
    for (const QString &language : {u"en"_s, u"es"_s}) {
        SCOPED_TRACE(language.toStdString());
        useLanguage(language);
        if (language == u"es"_s) {
            // The names the categories take in Spanish, as the service labels them there.
            auto overview
                    = nlohmann::json::parse(m_server.fake.routeAnswer("GET", overviewPath)->body);
            const std::map<std::string, std::string> spanish {
                    {"Fitness & Personal Care", "Deporte y cuidado personal"},
                    {"Work & Business", "Trabajo y negocios"},
                    {"Groceries", "Supermercado"},
                    {"Dining", "Restaurantes"}};
            for (const char *lines : {"expenseItems", "otherExpenseItems"}) {
                for (nlohmann::json &line : overview[lines]) {
                    const nlohmann::json &category = line["category"];
                    const auto name = category.is_string()
                            ? spanish.find(category.get<std::string>())
                            : spanish.end();
                    if (name != spanish.end())
                        line["categoryLabel"] = name->second;
                }
            }
            m_server.fake.script("GET", overviewPath, Fake::Answer::json(overview),
                                 FakeService::Repeat::Always);
        }
        TestSupport::runTask(screen()->refresh());
        runUntil([&] { return !m_view.buildPiece(); });
        m_view.settle();
        ASSERT_EQ(m_view.find(u"planner-cards"_s)->property("columns").toInt(), 2);
        QStringList cut;
        for (const QString &card : {u"planner-budgets"_s, u"planner-other-spending"_s}) {
            for (QQuickItem *line : lines(card)) {
                for (const QString &part : {u"planner-line-label"_s, u"planner-line-detail"_s}) {
                    const QQuickItem *text = m_view.findIn(line, part);
                    if (text && text->isVisible() && text->property("truncated").toBool())
                        cut << text->property("text").toString();
                }
            }
        }
        EXPECT_EQ(cut, QStringList());
        m_view.screenshot(u"period-planner-names-1024-"_s + language);
    }
    useLanguage(u"en"_s);
}

// A period that never came is not an empty one: a failed first load shows the failure with
// "Try again" and no figure, unless the user has no budget at all, which the planner then invites
// them to make; trying again waits for the period, then shows it.
TEST_F(PeriodPlannerViewTest, AFailedFirstLoadShowsTheFailureOrTheInvitationWithoutBudgets)
{
    const struct
    {
        const char *name;
        Fake::Answer overview;
        std::optional<Fake::Answer> budgets;
        const char16_t *shown;
    } cases[] = {
            {"a server error", Fake::Answer {.status = 500, .body = "{}"}, std::nullopt,
             u"planner-load-failure"},
            {"garbage", Fake::Answer {.body = "<html>"}, std::nullopt, u"planner-load-failure"},
            {"no budgets at all", Fake::Answer {.status = 500, .body = "{}"},
             Fake::Answer::json(nlohmann::json::array()), u"planner-no-data"},
    };
    for (const auto &test : cases) {
        SCOPED_TRACE(test.name);
        m_server.fake.script("GET", overviewPath, test.overview);
        // The screen asks for the budgets more than once, in no set order.
        if (test.budgets)
            m_server.fake.script("GET", "user/budgets/", *test.budgets,
                                 FakeService::Repeat::Always);
        ASSERT_TRUE(show());
        const QString shown = QString::fromUtf16(test.shown);
        ASSERT_TRUE(runUntil([&] { return m_view.isShown(shown); }));
        m_view.settle();
        EXPECT_FALSE(m_view.isShown(u"planner-cards"_s));
        EXPECT_FALSE(m_view.isShown(u"full-screen-loader"_s));
        for (const QString &text : m_view.shownTexts())
            EXPECT_FALSE(text.contains(u"$"_s)) << text.toStdString();
        screenshotAll(u"period-planner-"_s + shown);
        if (shown == u"planner-load-failure"_s) {
            EXPECT_EQ(m_view.text(u"planner-load-failure-message"_s),
                      u"Could not load period data."_s);
            m_server.holdNext("GET", overviewPath);
            m_view.click(u"planner-load-failure-retry"_s);
            const auto held = m_server.heldRequest();
            ASSERT_TRUE(held);
            m_view.settle();
            EXPECT_TRUE(m_view.isShown(u"full-screen-loader"_s));
            EXPECT_FALSE(m_view.isShown(u"planner-load-failure"_s));
            m_server.fake.release(*held);
        }
        m_view.clear();
    }
}

// A name too long for its column is cut short at the line's own size, never drawn smaller; the
// line says it whole, and so does the help the pointer brings up over it.
TEST_F(PeriodPlannerViewTest, ALongLineNameIsCutShortAtItsSizeAndShownWholeOnHover)
{
    const QString name = u"Household groceries, cleaning supplies and the weekly market run"_s;
    QQuickItem *root = m_view.loadSource(R"(
        import QtQuick
        import QtQuick.Layouts
        import Pelfin
        ColumnLayout {
            required property string name
            width: 320
            PlannerLine {
                Layout.fillWidth: true
                icon: "cart"
                iconColor: "green"
                label: name
                detail: ""
                projected: "$420.00"
                actual: "$388.15"
                excess: "$31.85"
                excessTone: 1
                showChevron: true
                showsDivider: false
                accessibleText: name + ", $420.00, $388.15, $31.85"
                destination: null
            }
        })",
                                         {{u"name"_s, name}}, QSize(320, 120));
    ASSERT_TRUE(root);
    QQuickItem *label = m_view.find(u"planner-line-label"_s);
    ASSERT_TRUE(label);
    EXPECT_TRUE(label->property("truncated").toBool());
    // A font fitted smaller would draw its line lower than the line's own font does.
    EXPECT_GE(label->property("contentHeight").toReal(),
              QFontMetricsF(label->property("font").value<QFont>()).height() - 0.5);
    EXPECT_EQ(m_view.heardName(u"planner-line"_s), name + u", $420.00, $388.15, $31.85"_s);
    EXPECT_EQ(m_view.heardTwice(), QStringList());

    auto *help = root->findChild<QObject *>(u"planner-line-label-help"_s);
    ASSERT_TRUE(help);
    EXPECT_FALSE(help->property("visible").toBool());
    QTest::mouseMove(&m_view.window(), label->mapToScene({20, 6}).toPoint());
    ASSERT_TRUE(runUntil([&] { return help->property("opened").toBool(); }));
    EXPECT_EQ(help->property("text").toString(), name);
    m_view.screenshot(u"planner-line-long-name"_s);
}

// The demo's budgets total leaves out its shared lines, whose purchases count in their category:
// the card says so under the total, in the card's whole width, and the total is heard with it.
TEST_F(PeriodPlannerViewTest, TheBudgetsTotalSaysItLeavesOutTheSharedLinesItLists)
{
    ASSERT_TRUE(showLoaded());
    m_view.settle();
    QQuickItem *budgets = m_view.find(u"planner-budgets"_s);
    ASSERT_TRUE(budgets);
    QQuickItem *note = m_view.findIn(budgets, u"planner-total-note"_s);
    ASSERT_TRUE(note && note->isVisible());
    EXPECT_EQ(note->property("text").toString(), u"The total leaves out your shared budgets."_s);
    EXPECT_FALSE(note->property("truncated").toBool());
    EXPECT_EQ(m_view.heardName(m_view.findIn(budgets, u"planner-total"_s)),
              screen()->budgetTotals().spoken);
    EXPECT_TRUE(screen()->budgetTotals().spoken.endsWith(u". The total leaves out your shared "
                                                         u"budgets."_s));
    // Income and other spending list every line they total.
    for (const QString &card : {u"planner-income"_s, u"planner-other-spending"_s})
        EXPECT_FALSE(m_view.findIn(m_view.find(card), u"planner-total-note"_s)->isVisible())
                << card.toStdString();
    EXPECT_EQ(m_view.heardTwice(), QStringList());
    EXPECT_EQ(m_view.unreadableTexts(), QStringList());
}

// A shared line's note reads whole in either language, however little room the figures leave its
// name: it stands under the name and the figures, across the line, and over neither.
TEST_F(PeriodPlannerViewTest, ASharedLinesNoteReadsWholeUnderItsNameAndFigures)
{
    QQuickItem *root = m_view.loadSource(R"(
        import QtQuick
        import QtQuick.Layouts
        import Pelfin
        ColumnLayout {
            width: 360
            PlannerLine {
                Layout.fillWidth: true
                icon: "cart"
                iconColor: "green"
                label: "Flat food"
                detail: ""
                projected: "$414.24"
                actual: "$250.07"
                excess: "+$164.17"
                excessTone: 1
                showChevron: true
                showsDivider: true
                accessibleText: "Flat food, Groceries, your share"
                destination: null
            }
        })",
                                         {}, QSize(360, 120));
    ASSERT_TRUE(root);
    for (const QString &language : {u"es"_s, u"en"_s}) {
        SCOPED_TRACE(language.toStdString());
        useLanguage(language);
        QQuickItem *line = m_view.find(u"planner-line"_s);
        ASSERT_TRUE(line);
        PeriodBudgetSummary shared {.category = u"Groceries"_s,
                                    .sharedBudgetId = u"shared-1"_s,
                                    .sharedBudgetName = u"Flat food"_s};
        const std::optional<QString> share = PlannerRow::budget(shared).detail;
        ASSERT_TRUE(share);
        line->setProperty("detail", *share);
        m_view.settle();
        QQuickItem *detail = m_view.find(u"planner-line-detail"_s);
        QQuickItem *label = m_view.find(u"planner-line-label"_s);
        ASSERT_TRUE(detail && label);
        EXPECT_EQ(detail->property("text").toString(), *share);
        EXPECT_FALSE(detail->property("truncated").toBool());
        EXPECT_LE(detail->property("contentWidth").toReal(), detail->width());
        const QRectF detailRect = detail->mapRectToItem(line, detail->boundingRect());
        EXPECT_FALSE(detailRect.intersects(label->mapRectToItem(line, label->boundingRect())));
        for (QQuickItem *figure : itemsNamed(line, u"planner-excess"_s))
            EXPECT_FALSE(
                    detailRect.intersects(figure->mapRectToItem(line, figure->boundingRect())));
        EXPECT_TRUE(QRectF(QPointF(), line->size()).contains(detailRect));
        EXPECT_EQ(m_view.unreadableTexts(), QStringList());
        m_view.screenshot(u"planner-line-shared-"_s + language);
    }
}

// A period with no income line, as a user without a bank has, says so in the income card rather
// than leaving the card a header over its total; the demo's lines show no such words.
TEST_F(PeriodPlannerViewTest, AnIncomeCardWithoutLinesSaysThereIsNoIncome)
{
    ASSERT_TRUE(showLoaded());
    m_view.settle();
    QQuickItem *income = m_view.find(u"planner-income"_s);
    ASSERT_TRUE(income);
    EXPECT_FALSE(m_view.findIn(income, u"planner-table-empty"_s)->isVisible());

    auto overview = nlohmann::json::parse(m_server.fake.routeAnswer("GET", overviewPath)->body);
    overview["incomeItems"] = nlohmann::json::array();
    overview["totalProjectedIncome"] = "0.00";
    overview["totalActualIncome"] = "0.00";
    m_server.fake.script("GET", overviewPath, Fake::Answer::json(overview),
                         FakeService::Repeat::Always);
    for (const QString &language : {u"en"_s, u"es"_s}) {
        SCOPED_TRACE(language.toStdString());
        useLanguage(language);
        screen()->currencyChanged();
        const auto emptyNote = [&]() -> QQuickItem * {
            QQuickItem *card = m_view.find(u"planner-income"_s);
            QQuickItem *note = card ? m_view.findIn(card, u"planner-table-empty"_s) : nullptr;
            return note && note->isVisible() ? note : nullptr;
        };
        ASSERT_TRUE(runUntil([&] { return emptyNote() != nullptr; }));
        m_view.settle();
        QQuickItem *empty = emptyNote();
        ASSERT_TRUE(empty);
        EXPECT_EQ(empty->property("text").toString(),
                  language == u"en"_s
                          ? u"No income is expected or has come in this period."_s
                          : u"No hay ingresos previstos ni recibidos en este periodo."_s);
        EXPECT_TRUE(lines(u"planner-income"_s).isEmpty());
        m_view.screenshot(u"period-planner-no-income-"_s + language);
    }
}

// The demo's two shared "Dinners out" budgets, Lena's and the user's own, each a line named by
// the budget: the details of each budget tell them apart, as the choice of a shared budget does.
TEST_F(PeriodPlannerViewTest, TwoSharedLinesOfOneNameAreToldApartByTheirBudgets)
{
    ASSERT_TRUE(showLoaded());
    const auto details = [&] {
        QStringList shown;
        for (QQuickItem *line : lines(u"planner-budgets"_s)) {
            if (line->property("label").toString() == u"Dinners out"_s)
                shown << line->property("detail").toString();
        }
        return shown;
    };
    ASSERT_TRUE(runUntil([&] {
        const QStringList shown = details();
        return shown.size() == 2 && shown.first() != shown.last();
    })) << details().join(u" | "_s).toStdString();
    EXPECT_EQ(details(),
              (QStringList {u"Dining, your share (Monthly, 2 people)"_s,
                            u"Dining, your share (Monthly, 2 people, yours)"_s}));
    EXPECT_EQ(m_server.fake.requestCount("GET", "shared-budgets/"), 1);
    m_view.screenshot(u"period-planner-shared-lines"_s);
}

TEST_F(PeriodPlannerViewTest, EachLinePushesItsScreen)
{
    ASSERT_TRUE(showLoaded());
    m_view.settle();

    // The demo's three budgets, then the three shared budgets the user is in.
    ASSERT_EQ(lines(u"planner-budgets"_s).size(), 6);
    m_view.click(lines(u"planner-budgets"_s).at(0));
    ASSERT_TRUE(runUntil([&] { return m_view.isShown(u"budget-history"_s); }));
    goBack();

    m_view.click(lines(u"planner-budgets"_s).at(3));
    ASSERT_TRUE(runUntil([&] { return stackTop()->objectName() == u"shared-budget-detail"_s; }));
    EXPECT_EQ(stackTop()->property("budgetID"), u"sb-household"_s);
    goBack();

    // Spending without a category comes last.
    const QList<QQuickItem *> spending = lines(u"planner-other-spending"_s);
    ASSERT_GE(spending.size(), 2);
    m_view.click(spending.last());
    ASSERT_TRUE(runUntil([&] { return m_view.isShown(u"other-spending-transactions"_s); }));
    EXPECT_FALSE(m_view.isShown(u"other-spending-set-budget"_s));
    ASSERT_TRUE(
            runUntil([&] { return m_server.fake.requestCount("GET", "bank/transactions/") > 0; }));
    const auto listed = m_server.fake.requestsTo("GET", "bank/transactions/").back();
    EXPECT_EQ(queryValue(listed, "uncategorised"), "true");
    EXPECT_EQ(queryValue(listed, "limit"), "500");
    EXPECT_TRUE(runUntil([&] { return !m_view.isShown(u"period-transactions-spinner"_s); }));
    ASSERT_TRUE(runUntil([&] { return !m_view.find(u"stack"_s)->property("busy").toBool(); }));
    screenshotAll(u"planner-other-spending"_s);
    goBack();

    const QList<QQuickItem *> bills = lines(u"planner-bills"_s);
    ASSERT_FALSE(bills.isEmpty());
    m_view.click(bills.at(0));
    ASSERT_TRUE(runUntil([&] { return m_view.isShown(u"recurring-detail"_s); }));
    goBack();

    // A category's spending offers a budget for that category: its press presents the form
    // starting on the category before the event loop runs.
    const QList<QQuickItem *> categorised = lines(u"planner-other-spending"_s);
    ASSERT_FALSE(categorised.isEmpty());
    m_view.click(categorised.first());
    QQuickItem *setBudget = m_view.waitFor(u"other-spending-set-budget"_s);
    ASSERT_TRUE(setBudget);
    ASSERT_TRUE(runUntil([&] { return !m_view.find(u"stack"_s)->property("busy").toBool(); }));
    const auto *shown = stackTop()->findChild<OtherSpendingTransactionsScreen *>();
    ASSERT_TRUE(shown);
    ASSERT_FALSE(shown->category().isEmpty());
    m_view.click(setBudget);
    EXPECT_EQ(m_view.presentedSheetProperties().value(u"initialCategory"_s).toString(),
              shown->category());
    ASSERT_TRUE(m_view.waitFor(u"budget-form-sheet"_s));
    m_view.activate();
    m_view.press(Qt::Key_Escape);
    ASSERT_TRUE(runUntil([&] { return m_sheets.depth() == 0; }));
}

// Tab walks the planner's cards in reading order: every line that opens a screen and every bill
// is a stop, in the order the cards show them, each scrolled into view; income lines, which open
// nothing, are none. Return on a line opens its screen, as a click does.
TEST_F(PeriodPlannerViewTest, TabReachesEveryLineThatOpensAScreenInOrderAndReturnOpensIt)
{
    ASSERT_TRUE(showLoaded());
    m_view.settle();
    m_view.window().resize(720, 700);
    m_view.activate();
    QList<QQuickItem *> expected;
    for (QQuickItem *line : itemsNamed(m_view.find(u"planner-cards"_s), u"planner-line"_s)) {
        if (line->property("showChevron").toBool())
            expected << line;
    }
    const QList<QQuickItem *> bills = lines(u"planner-bills"_s);
    ASSERT_FALSE(bills.isEmpty());
    ASSERT_GE(expected.size(), 6);
    QList<QQuickItem *> reached;
    QQuickItem *scroll = m_view.find(u"planner-scroll"_s);
    for (int press = 0; press < 150 && reached.size() < expected.size() + bills.size(); ++press) {
        m_view.press(Qt::Key_Tab);
        QQuickItem *focused = m_view.window().activeFocusItem();
        QQuickItem *line = focused ? focused->parentItem() : nullptr;
        if (!line
            || (line->objectName() != u"planner-line"_s
                && line->objectName() != u"upcoming-bill"_s))
            continue;
        reached << line;
        const QRectF shown = line->mapRectToItem(scroll, {0, 0, line->width(), line->height()});
        EXPECT_GE(shown.top(), 0) << reached.size();
        EXPECT_LE(shown.bottom(), scroll->height()) << reached.size();
    }
    // The bills' card is the last of the cards, and its bills its last lines.
    QList<QQuickItem *> order;
    const std::function<void(QQuickItem *)> collect = [&](QQuickItem *item) {
        for (QQuickItem *child : item->childItems()) {
            if (expected.contains(child) || bills.contains(child))
                order << child;
            collect(child);
        }
    };
    collect(m_view.find(u"planner-cards"_s));
    EXPECT_EQ(reached, order);
    EXPECT_EQ(reached.size(), expected.size() + bills.size());

    // Back to the first budget line, whose Return pushes its budget's history; Escape comes back
    // to that line, ring and all.
    const QList<QQuickItem *> budgets = lines(u"planner-budgets"_s);
    for (int press = 0;
         press < 150 && m_view.window().activeFocusItem()->parentItem() != budgets.first();
         ++press) {
        m_view.press(Qt::Key_Backtab);
    }
    ASSERT_EQ(m_view.window().activeFocusItem()->parentItem(), budgets.first());
    QPointer<QQuickItem> opener = m_view.window().activeFocusItem();
    m_view.pressReturn();
    EXPECT_TRUE(runUntil([&] { return m_view.isShown(u"budget-history"_s); }));

    ASSERT_TRUE(runUntil([&] { return !m_view.find(u"stack"_s)->property("busy").toBool(); }));
    m_view.press(Qt::Key_Escape);
    ASSERT_TRUE(runUntil([&] {
        return !m_view.find(u"stack"_s)->property("busy").toBool()
                && m_view.find(u"stack"_s)->property("depth").toInt() == 1;
    }));
    EXPECT_TRUE(runUntil([&] { return m_view.window().activeFocusItem() == opener; }))
            << "the keyboard is lost";
    EXPECT_EQ(KeyboardFocus::shared()->item(), opener) << "with its ring";
}

// A line pushes the screen of what it names, titled by that line, whose back control returns to
// the planner; the budgets card's add button opens an empty form that Escape closes.
TEST_F(PeriodPlannerViewTest, ALinesScreenIsTitledByItAndBackReturnsAndAddOpensAnEmptyForm)
{
    ASSERT_TRUE(showLoaded());
    m_view.settle();
    m_view.activate();
    QQuickItem *stack = m_view.find(u"stack"_s);
    const struct
    {
        const char *name;
        QString card;
        // Picks the card's first line that opens this.
        std::function<bool(const PlannerDest &)> opens;
        const char *title;
        QString shown;
    } cases[] = {
            {"a budget", u"planner-budgets"_s,
             [](const PlannerDest &dest) { return dest.kind == PlannerDest::Kind::budgetHistory; },
             "label", u"budget-history"_s},
            {"a shared budget", u"planner-budgets"_s,
             [](const PlannerDest &dest) { return dest.kind == PlannerDest::Kind::sharedBudget; },
             "label", u"shared-budget-detail"_s},
            {"uncategorised spending", u"planner-other-spending"_s,
             [](const PlannerDest &dest) {
                 return dest.kind == PlannerDest::Kind::otherSpending && dest.otherExpense
                         && !dest.otherExpense->category;
             },
             "label", u"other-spending-transactions"_s},
            {"a bill", u"planner-bills"_s,
             [](const PlannerDest &dest) { return dest.kind == PlannerDest::Kind::bill; },
             "merchantName", u"recurring-detail"_s},
    };
    for (const auto &test : cases) {
        SCOPED_TRACE(test.name);
        const QList<QQuickItem *> candidates = lines(test.card);
        const auto found = std::ranges::find_if(candidates, [&](QQuickItem *line) {
            return test.opens(line->property("destination").value<PlannerDest>());
        });
        ASSERT_NE(found, candidates.end());
        QQuickItem *line = *found;
        const QString title = line->property(test.title).toString();
        ASSERT_FALSE(title.isEmpty());
        m_view.scrollTo(line);
        m_view.click(line);
        QQuickItem *pushed = m_view.waitFor(test.shown);
        ASSERT_TRUE(pushed);
        ASSERT_TRUE(runUntil([&] { return !stack->property("busy").toBool(); }));
        EXPECT_TRUE(runUntil([&] {
            QQuickItem *bar = TestSupport::ViewHarness::findIn(pushed, u"pushed-bar-title"_s);
            return bar && bar->property("text").toString() == title;
        })) << title.toStdString();

        m_view.click(TestSupport::ViewHarness::findIn(pushed, u"pushed-bar-back"_s));
        ASSERT_TRUE(runUntil([&] {
            return !stack->property("busy").toBool() && stack->property("depth").toInt() == 1;
        }));
        m_view.settle();
        m_view.find(u"planner-scroll"_s)->setProperty("contentY", 0);
    }

    QQuickItem *add = m_view.find(u"planner-add-budget"_s);
    ASSERT_TRUE(add);
    m_view.scrollTo(add);
    m_view.click(add);
    EXPECT_EQ(m_view.presentedSheetCount(), 1) << "presented by the press";
    screen()->addBudget();
    EXPECT_EQ(m_view.presentedSheetCount(), 1) << "one form while one stands";
    QQuickItem *form = m_view.waitFor(u"budget-form-sheet"_s);
    ASSERT_TRUE(form);
    EXPECT_EQ(TestSupport::ViewHarness::findIn(form, u"budgetForm.title"_s)->property("text"),
              u"New Budget"_s);
    EXPECT_EQ(TestSupport::ViewHarness::findIn(form, u"budgetForm.limit"_s)->property("text"),
              QString());
    m_view.press(Qt::Key_Escape);
    ASSERT_TRUE(runUntil([&] { return !m_view.isShown(u"budget-form-sheet"_s); }));
    EXPECT_EQ(m_sheets.depth(), 0);
}

// A category's line under other spending pushes its transactions, whose "Set a budget" opens the
// budget form for that category; Escape closes the form back to the transactions.
TEST_F(PeriodPlannerViewTest, AnOtherSpendingCategorysSetABudgetOpensTheFormForThatCategory)
{
    ASSERT_TRUE(showLoaded());
    m_view.settle();
    m_view.activate();
    QQuickItem *line = lines(u"planner-other-spending"_s).value(0);
    ASSERT_TRUE(line);
    const QString category = line->property("label").toString();
    ASSERT_FALSE(category.isEmpty());
    m_view.scrollTo(line);
    m_view.click(line);
    QQuickItem *pushed = m_view.waitFor(u"other-spending-transactions"_s);
    ASSERT_TRUE(pushed);
    QQuickItem *setBudget = m_view.waitFor(u"other-spending-set-budget"_s);
    ASSERT_TRUE(setBudget);
    ASSERT_TRUE(runUntil([&] { return !m_view.find(u"stack"_s)->property("busy").toBool(); }));
    m_view.scrollTo(setBudget);
    m_view.click(setBudget);

    QQuickItem *form = m_view.waitFor(u"budget-form-sheet"_s);
    ASSERT_TRUE(form);
    EXPECT_EQ(m_view.text(u"budgetForm.title"_s), u"New Budget"_s);
    EXPECT_TRUE(runUntil([&] { return m_view.text(u"budgetForm.categoryName"_s) == category; }))
            << m_view.text(u"budgetForm.categoryName"_s).toStdString() << " for "
            << category.toStdString();
    m_view.press(Qt::Key_Escape);
    ASSERT_TRUE(runUntil([&] { return m_sheets.depth() == 0; }));
    m_view.settle();
    EXPECT_TRUE(m_view.isShown(u"other-spending-transactions"_s));
}

TEST_F(PeriodPlannerViewTest, ABillTheServiceNoLongerKnowsShowsTheNotice)
{
    m_server.fake.script("GET", "bank/recurring-expenses/",
                         Fake::Answer {.body = R"({"count": 0, "results": []})", .held = true});
    ASSERT_TRUE(showLoaded());
    m_view.settle();
    m_view.click(lines(u"planner-bills"_s).at(0));
    ASSERT_TRUE(runUntil([&] { return m_server.fake.heldCount() == 1; }));
    m_view.settle();
    EXPECT_FALSE(m_view.isShown(u"planner-bill-gone"_s));
    ASSERT_TRUE(runUntil([&] { return !m_view.find(u"stack"_s)->property("busy").toBool(); }));
    screenshotAll(u"planner-bill-loading"_s);

    const auto held = m_server.heldRequest();
    ASSERT_TRUE(held);
    m_server.fake.release(*held);
    ASSERT_TRUE(runUntil([&] { return m_view.isShown(u"planner-bill-gone"_s); }));
    EXPECT_TRUE(m_view.isShown(u"pushed-bar-back"_s));
    screenshotAll(u"planner-bill-gone"_s);
}

TEST_F(PeriodPlannerViewTest, ABudgetThePlannerDoesNotHoldWaitsBehindAWayBack)
{
    for (int answer = 0; answer < 2; ++answer)
        m_server.fake.script("GET", "user/budgets/", Fake::Answer {.body = "[]"});
    ASSERT_TRUE(show());
    ASSERT_TRUE(runUntil([&] {
        return screen() && screen()->vm()->hasOverview() && !screen()->vm()->isLoading()
                && m_view.isShown(u"planner-cards"_s);
    }));
    m_view.settle();
    m_view.click(lines(u"planner-budgets"_s).at(0));
    ASSERT_TRUE(runUntil([&] { return stackTop()->objectName() == u"planner-budget-history"_s; }));
    EXPECT_FALSE(m_view.isShown(u"budget-history"_s));
    EXPECT_TRUE(m_view.isShown(u"pushed-bar-back"_s));

    screen()->vm()->reload();
    EXPECT_TRUE(runUntil([&] { return m_view.isShown(u"budget-history"_s); }));
}

TEST_F(PeriodPlannerViewTest, ThePickedPeriodShowsAtOnceAndComesBackAfterARelaunch)
{
    ASSERT_TRUE(showLoaded());
    screen()->setPeriodSelection(u"monthly"_s);
    EXPECT_EQ(screen()->periodSelection(), u"monthly"_s) << "before the answer";
    ASSERT_TRUE(runUntil([&] { return screen()->vm()->overview()->payCycle == u"monthly"_s; }));
    m_rememberedPeriodKey = u"plannerPeriod."_s + screen()->vm()->userID().value_or(QString());
    EXPECT_EQ(UserDefaults::standard()->string(m_rememberedPeriodKey), u"monthly"_s);

    m_view.clear();
    const std::size_t asked = m_server.fake.requestCount("GET", overviewPath);
    ASSERT_TRUE(showLoaded());
    EXPECT_EQ(screen()->periodSelection(), u"monthly"_s);
    const auto first = m_server.fake.requestsTo("GET", overviewPath).at(asked);
    EXPECT_EQ(queryValue(first, "period_type"), "monthly");
}

TEST_F(PeriodPlannerViewTest, StepsEndOnThePeriodTheButtonsStepFrom)
{
    ASSERT_TRUE(showLoaded());
    m_view.settle();
    const QString current = screen()->vm()->overview()->periodStart;

    m_view.click(u"planner-next"_s);
    ASSERT_TRUE(runUntil([&] { return !screen()->vm()->isLoading(); }));
    m_view.settle();
    EXPECT_TRUE(m_view.isShown(u"planner-projection-badge"_s));
    EXPECT_FALSE(screen()->vm()->canShowNextPeriod());
    EXPECT_EQ(screen()->vm()->summaryOrEmpty().incomeLabel, u"Projected Income"_s);
    EXPECT_EQ(screen()->vm()->summaryOrEmpty().expensesLabel, u"Projected Expenses"_s);
    EXPECT_EQ(screen()->vm()->summaryOrEmpty().balanceLabel, u"Projected left"_s);
    EXPECT_FALSE(screen()->vm()->summaryOrEmpty().showsIncomeSpent);

    for (int click = 0; click < 10; ++click)
        m_view.click(click % 3 == 2 ? u"planner-next"_s : u"planner-previous"_s);
    ASSERT_TRUE(runUntil([&] { return !screen()->vm()->isLoading(); }));
    const auto &overview = screen()->vm()->overview();
    EXPECT_EQ(overview->periodStart, screen()->vm()->displayedPeriodStart().value_or(current));
    EXPECT_EQ(m_view.text(u"planner-period-title"_s), screen()->periodTitle());
    EXPECT_EQ(m_view.isShown(u"planner-projection-badge"_s), overview->periodStart > current);
}

class PeriodPlannerStepTest
    : public PeriodPlannerViewTest
    , public ::testing::WithParamInterface<const char *>
{
};

// Each step rebuilds the period's rows under the cards while the window lays them out and draws.
TEST_P(PeriodPlannerStepTest, TheArrowsStepThroughPeriodsOfTheChosenLength)
{
    const QString length = QString::fromUtf8(GetParam());
    ASSERT_TRUE(showLoaded());
    m_view.settle();
    m_view.click(u"planner-period-"_s + length);
    ASSERT_TRUE(runUntil([&] {
        return screen()->vm()->overview()->payCycle == length && !screen()->vm()->isLoading();
    }));
    m_rememberedPeriodKey = u"plannerPeriod."_s + screen()->vm()->userID().value_or(QString());
    m_view.settle();
    const QString current = screen()->vm()->overview()->periodStart;

    QStringList shown;
    const auto step = [&](const QString &arrow) {
        m_view.click(arrow);
        ASSERT_TRUE(runUntil([&] { return !screen()->vm()->isLoading(); }));
        m_view.settle();
        shown.append(screen()->vm()->overview()->periodStart);
        EXPECT_EQ(m_view.text(u"planner-period-title"_s), screen()->periodTitle());
    };
    for (const QString &arrow :
         {u"planner-previous"_s, u"planner-previous"_s, u"planner-previous"_s, u"planner-next"_s,
          u"planner-next"_s, u"planner-next"_s, u"planner-next"_s})
        step(arrow);

    ASSERT_EQ(shown.size(), 7);
    EXPECT_LT(shown.at(2), shown.at(1));
    EXPECT_LT(shown.at(1), shown.at(0));
    EXPECT_LT(shown.at(0), current);
    EXPECT_EQ(shown.at(5), current);
    EXPECT_GT(shown.at(6), current) << "the next period, as a projection";
    EXPECT_TRUE(m_view.isShown(u"planner-projection-badge"_s));
    EXPECT_TRUE(m_view.isShown(u"planner-cards"_s));
}

INSTANTIATE_TEST_SUITE_P(PeriodLengths, PeriodPlannerStepTest,
                         ::testing::Values("weekly", "fortnightly", "monthly"),
                         [](const ::testing::TestParamInfo<const char *> &length) {
                             return std::string(length.param);
                         });

TEST_F(PeriodPlannerViewTest, ClosingTheBudgetSheetReloadsThePlanner)
{
    ASSERT_TRUE(showLoaded());
    const std::size_t asked = m_server.fake.requestCount("GET", overviewPath);
    screen()->addBudget();
    ASSERT_TRUE(runUntil([&] { return m_view.isShown(u"budget-form-sheet"_s); }));
    m_view.click(u"sheet-close-button"_s);
    EXPECT_TRUE(
            runUntil([&] { return m_server.fake.requestCount("GET", overviewPath) == asked + 1; }));
}

TEST_F(PeriodPlannerViewTest, ClosingTheSpendingBudgetSheetReloadsThePlannerBehindIt)
{
    ASSERT_TRUE(showLoaded());
    m_view.settle();
    m_view.click(lines(u"planner-other-spending"_s).at(0));
    ASSERT_TRUE(runUntil([&] { return m_view.isShown(u"other-spending-set-budget"_s); }));
    ASSERT_TRUE(runUntil([&] { return !m_view.find(u"stack"_s)->property("busy").toBool(); }));
    const std::size_t asked = m_server.fake.requestCount("GET", overviewPath);
    m_view.click(u"other-spending-set-budget"_s);
    ASSERT_TRUE(runUntil([&] { return m_view.isShown(u"budget-form-sheet"_s); }));
    m_view.click(u"sheet-close-button"_s);
    EXPECT_TRUE(
            runUntil([&] { return m_server.fake.requestCount("GET", overviewPath) == asked + 1; }));
    EXPECT_TRUE(m_view.isShown(u"other-spending-transactions"_s));
}

} // namespace PeriodPlannerViewTests
