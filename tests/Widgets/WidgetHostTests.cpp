/*
 * Runs a WidgetHost without its windows: tests place widgets, let the bench's canned answers load,
 * and read the outcome from the placed views, the store's file or the replies on a private D-Bus.
 * The fixture owns a temporary folder for the placed-widgets file, so a second host started on the
 * same path stands for a restart. Timelines load through the event loop, so a test places widgets,
 * waits until allLoaded holds, and then compares figures or request counts. Several tests write
 * the file by hand first, to see what the store does with broken, oversized, linked or shared
 * ones.
 */
#include "Widgets/Host/WidgetHost.h"

#include "TestSupport/PrivateBus.h"
#include "TestSupport/QtPrinters.h"
#include "TestSupport/RunTask.h"
#include "WidgetTestBench.h"
#include "Widgets/Host/WidgetHostBus.h"
#include "Widgets/PelfinWidgetsBundle.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <optional>
#include <utility>

using namespace Qt::StringLiterals;
using namespace WidgetTestBench;

namespace WidgetHostTestsFile {

// Hosts made here hold a callback into the fixture, so a host must not outlive its test body. The
// tests keep theirs as locals, which go before the fixture does.
class WidgetHostTests : public WidgetBench
{
protected:
    // The base is set up first, so that the answer assigned here is the one that stands when the
    // test body starts. A failed assertion in SetUp keeps the body from running.
    void SetUp() override
    {
        WidgetBench::SetUp();
        ASSERT_TRUE(folder.isValid());
        // One answer with three budgets and no bills. Later tests lean on both: three budgets and
        // "most-at-risk" make four choices, and a bills widget has only its message to show.
        answers = {
                {benchSummary({benchBudget(u"b1"_s), benchBudget(u"b2"_s), benchBudget(u"b3"_s)})}};
    }

    // Gives a host that has already read the file at storePath(). Calling it again in one test
    // reads the same file again, which is how a restart is played, provided the first host is gone
    // by then.
    std::unique_ptr<WidgetHost> startHost()
    {
        auto host = std::make_unique<WidgetHost>(PelfinWidgetsBundle().widgets(environment()),
                                                 PlacedWidgetStore(storePath()),
                                                 [this](const QUrl &link) { opened.append(link); });
        // The widgets read from the file are in placedViews() as soon as this returns; their
        // figures come later, through the event loop.
        host->start();
        return host;
    }

    // The temporary folder starts without the pelfin subfolder. Saving through the store creates
    // it, but a test that writes the file by hand has to make it first.
    QString storePath() const { return folder.filePath(u"pelfin/placed-widgets.json"_s); }

    // Takes a valid reload time as the sign that a view's first timeline has come. With no widget
    // placed it is true at once, so tests check that placing worked before they wait on it.
    static bool allLoaded(const WidgetHost &host)
    {
        return std::all_of(
                host.placedViews().cbegin(), host.placedViews().cend(),
                [](PlacedWidgetView *view) { return view->schedule().reloadAt().isValid(); });
    }

    QTemporaryDir folder;
    // Links the host agreed to open, in order of the clicks; nothing is launched.
    QList<QUrl> opened;
};

TEST_F(WidgetHostTests, TheGalleryListsTheBundleInOrderWithTheSamplesAmounts)
{
    // Set before the host starts, so that the 42 expected in the gallery's face below has to come
    // from the sample, whatever this setting does to the user's own figures.
    showsAmounts = false;
    const auto host = startHost();
    const QVariantList gallery = host->gallery();
    ASSERT_EQ(gallery.size(), 3);
    EXPECT_EQ(gallery[0].toMap().value(u"kind"_s), u"SafeToSpendWidget"_s);
    EXPECT_EQ(gallery[1].toMap().value(u"kind"_s), u"BudgetsWidget"_s);
    EXPECT_EQ(gallery[2].toMap().value(u"kind"_s), u"BillsWidget"_s);

    // Safe to spend comes in a single size and bills in three, which is why placing the former as
    // medium is refused below.
    const QVariantList safeSizes = gallery[0].toMap().value(u"families"_s).toList();
    ASSERT_EQ(safeSizes.size(), 1);
    const QVariantMap face = safeSizes[0].toMap().value(u"face"_s).toMap();
    EXPECT_TRUE(face.value(u"perDay"_s).toString().contains(u"42"_s));
    EXPECT_EQ(face.value(u"windowLabel"_s), u"Until payday"_s);
    EXPECT_EQ(gallery[2].toMap().value(u"families"_s).toList().size(), 3);
    // An empty id is how place() refuses: first a size the kind does not come in, then a kind the
    // bundle does not have.
    EXPECT_TRUE(host->place(u"SafeToSpendWidget"_s, u"medium"_s).isEmpty());
    EXPECT_TRUE(host->place(u"ClockWidget"_s, u"small"_s).isEmpty());
}

TEST_F(WidgetHostTests, AReloadRequestMakesEachPlacedWidgetAskAgain)
{
    // Placing a widget makes its first request, so the counts start at 1. Reloading everything
    // takes them to 2, and reloading the bills takes that one widget to 3 while the others stay at
    // 2.
    const auto host = startHost();
    for (const QString &kind : {u"SafeToSpendWidget"_s, u"BudgetsWidget"_s, u"BillsWidget"_s})
        ASSERT_FALSE(host->place(kind, u"small"_s).isEmpty());
    ASSERT_TRUE(TestSupport::runUntil([&] { return allLoaded(*host); }));

    QObject busObject;
    // The adaptor belongs to busObject, which is declared after the host and so goes before the
    // host it refers to. Its methods are called directly here, without a bus.
    auto *bus = new WidgetHostBus(*host, &busObject);
    bus->ReloadAllTimelines();
    // Read without waiting: a request counts when it is made, not when its answer comes.
    for (PlacedWidgetView *view : host->placedViews())
        EXPECT_EQ(view->schedule().requestCount(), 2) << view->kind().toStdString();

    bus->ReloadTimelines(u"BillsWidget"_s);
    for (PlacedWidgetView *view : host->placedViews()) {
        EXPECT_EQ(view->schedule().requestCount(), view->kind() == u"BillsWidget"_s ? 3 : 2)
                << view->kind().toStdString();
    }
}

// Any program of the session may call the host, with any message: only its three methods with
// their own arguments act, each on what it names, and anything else is refused with an error.
TEST_F(WidgetHostTests, TheBusActsOnlyOnItsOwnMethodsWithTheirOwnArguments)
{
    // A daemon of the test's own keeps these calls off the session's bus, where a real host might
    // be listening.
    TestSupport::PrivateBus daemon;
    ASSERT_FALSE(daemon.address().isEmpty()) << "dbus-daemon did not start";
    // Two connections make the host and its caller separate peers, so that each message passes
    // through the daemon as one from another program would.
    QDBusConnection hostBus = QDBusConnection::connectToBus(daemon.address(), u"bus-test-host"_s);
    QDBusConnection callerBus
            = QDBusConnection::connectToBus(daemon.address(), u"bus-test-caller"_s);
    // Declared after the daemon, so it runs before the daemon stops, also when a failed assertion
    // leaves the test early. The object and the host, declared later still, are gone by then.
    const auto disconnect = qScopeGuard([] {
        QDBusConnection::disconnectFromBus(u"bus-test-caller"_s);
        QDBusConnection::disconnectFromBus(u"bus-test-host"_s);
    });
    const auto host = startHost();
    // The order of placing is the order of placedViews(), and so the order of the three counts in
    // each row below.
    for (const QString &kind : {u"SafeToSpendWidget"_s, u"BudgetsWidget"_s, u"BillsWidget"_s})
        ASSERT_FALSE(host->place(kind, u"small"_s).isEmpty());
    // With the first timelines in, the counts stand at {1, 1, 1} before the first row runs.
    ASSERT_TRUE(TestSupport::runUntil([&] { return allLoaded(*host); }));
    QObject busObject;
    new WidgetHostBus(*host, &busObject);
    // As the host's main registers it.
    ASSERT_TRUE(hostBus.registerObject(QString::fromLatin1(WidgetHostBus::objectPath), &busObject,
                                       QDBusConnection::ExportAdaptors));
    QSignalSpy galleries(host.get(), &WidgetHost::galleryRequested);

    // The counters run on from row to row, so each row gives totals so far and the order of the
    // rows matters. The first takes {1, 1, 1} to {2, 2, 2}, the second takes the bills to 3, and a
    // row that should change nothing repeats the totals before it.
    const struct
    {
        const char *name;
        QString method;
        QVariantList arguments;
        // Whether the reply is a D-Bus error. An empty, unknown or huge kind is still a string, so
        // those calls succeed and merely match no widget; a wrong type or number of arguments is
        // refused.
        bool refused;
        // Of the safe-to-spend, budgets and bills widgets, in that order.
        QList<int> requestsAfter;
        // Left out in the rows before the gallery is asked for; from that row on the total is 1
        // and has to be given.
        int galleriesAfter = 0;
    } cases[] = {
            {"every timeline", u"ReloadAllTimelines"_s, {}, false, {2, 2, 2}},
            {"one kind's timelines", u"ReloadTimelines"_s, {u"BillsWidget"_s}, false, {2, 2, 3}},
            {"no kind", u"ReloadTimelines"_s, {QString()}, false, {2, 2, 3}},
            {"a kind no widget is", u"ReloadTimelines"_s, {u"ClockWidget"_s}, false, {2, 2, 3}},
            {"a megabyte's kind",
             u"ReloadTimelines"_s,
             {QString(1024 * 1024, u'B')},
             false,
             {2, 2, 3}},
            {"the gallery", u"ShowGallery"_s, {}, false, {2, 2, 3}, 1},
            {"a kind as a number", u"ReloadTimelines"_s, {7}, true, {2, 2, 3}, 1},
            {"a kind missing", u"ReloadTimelines"_s, {}, true, {2, 2, 3}, 1},
            {"a second kind",
             u"ReloadTimelines"_s,
             {u"BillsWidget"_s, u"BudgetsWidget"_s},
             true,
             {2, 2, 3},
             1},
            {"every timeline of a kind",
             u"ReloadAllTimelines"_s,
             {u"BillsWidget"_s},
             true,
             {2, 2, 3},
             1},
            {"the gallery of a kind", u"ShowGallery"_s, {u"BillsWidget"_s}, true, {2, 2, 3}, 1},
            {"a method the host has as an object", u"deleteLater"_s, {}, true, {2, 2, 3}, 1},
            {"a method it does not have", u"Quit"_s, {}, true, {2, 2, 3}, 1},
    };
    for (const auto &call : cases) {
        SCOPED_TRACE(call.name);
        // Addressed to the connection's unique name, so the host needs no well-known name on this
        // bus.
        QDBusMessage message = QDBusMessage::createMethodCall(
                hostBus.baseService(), QString::fromLatin1(WidgetHostBus::objectPath),
                QString::fromLatin1(WidgetHostBus::interfaceName), call.method);
        message.setArguments(call.arguments);
        // Asynchronous because host and caller share this thread: a blocking call would stop the
        // event loop that has to serve it and would end in a timeout.
        QDBusPendingCallWatcher answer(callerBus.asyncCall(message));
        ASSERT_TRUE(TestSupport::runUntil([&] { return answer.isFinished(); }));
        EXPECT_EQ(answer.isError(), call.refused) << answer.error().message().toStdString();
        ASSERT_TRUE(TestSupport::runUntil([&] { return allLoaded(*host); }));
        QList<int> requests;
        for (PlacedWidgetView *view : host->placedViews())
            requests.append(view->schedule().requestCount());
        EXPECT_EQ(requests, call.requestsAfter);
        EXPECT_EQ(galleries.size(), call.galleriesAfter);
    }
}

TEST_F(WidgetHostTests, PlacedWidgetsAndTheirChoiceSurviveARestartInAnOwnerOnlyFile)
{
    // Kept outside the block, since the id has to be compared after the first host is gone.
    QString placed;
    {
        // The block destroys this host before the next one starts, so what the second knows of the
        // widget can come only from the file.
        const auto host = startHost();
        placed = host->place(u"BudgetsWidget"_s, u"medium"_s);
        ASSERT_TRUE(TestSupport::runUntil([&] { return allLoaded(*host); }));
        EXPECT_EQ(host->chosenBudget(placed), u"most-at-risk"_s);
        // The three budgets of SetUp and "most-at-risk".
        EXPECT_EQ(host->budgetChoices().size(), 4);
        EXPECT_TRUE(host->configure(placed, u"b2"_s));
        // An id that is no budget's is refused and must leave b2 chosen, as the second host shows.
        EXPECT_FALSE(host->configure(placed, u"gone"_s));
        host->move(placed, 300, 200);
    }
    const QFile::Permissions others = QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup
            | QFile::ReadOther | QFile::WriteOther | QFile::ExeOther;
    // Masked to the group and other bits, as the permissions Qt reports also carry the owner's and
    // the current user's.
    EXPECT_EQ(QFile::permissions(storePath()) & others, QFile::Permissions());
    EXPECT_TRUE(QFile::permissions(storePath()).testFlags(QFile::ReadOwner | QFile::WriteOwner));

    const auto again = startHost();
    ASSERT_EQ(again->placedViews().size(), 1);
    PlacedWidgetView *view = again->placedViews().front();
    EXPECT_EQ(view->widgetId(), placed);
    EXPECT_EQ(again->chosenBudget(placed), u"b2"_s);
    EXPECT_EQ(view->position(), QPoint(300, 200));
    ASSERT_TRUE(TestSupport::runUntil([&] { return allLoaded(*again); }));
    // The choice has to reach the timeline, not just the file: the first row of the loaded face is
    // the chosen budget.
    EXPECT_EQ(view->face().value(u"rows"_s).toList().front().toMap().value(u"id"_s), u"b2"_s);
}

// A file left readable by others (by an older host, or copied in) is the owner's only from the
// moment it is read, not from the next change of the widgets.
TEST_F(WidgetHostTests, APlacedWidgetsFileOthersCanReadIsMadeTheOwnersOnlyWhenRead)
{
    // Saved through the store, so the file is well formed and its permissions are the one thing
    // out of order.
    const PlacedWidget placed {u"w1"_s, u"BillsWidget"_s, WidgetFamily::systemSmall, std::nullopt,
                               QPoint(5, 5)};
    ASSERT_TRUE(PlacedWidgetStore(storePath()).save({placed}));
    const QFile::Permissions owner = QFile::ReadOwner | QFile::WriteOwner;
    ASSERT_TRUE(QFile::setPermissions(storePath(), owner | QFile::ReadGroup | QFile::ReadOther));

    const auto host = startHost();
    ASSERT_EQ(host->placedViews().size(), 1);
    // For a file of the current user's own, Qt sets the User flags beside the Owner ones. They are
    // masked out, and what is left must be the owner's two bits, the group's and others' read bits
    // being gone.
    EXPECT_EQ(QFile::permissions(storePath()) & ~(QFile::ReadUser | QFile::WriteUser), owner);
}

TEST_F(WidgetHostTests, AnUnreadableFileIsKeptAsideWithAClearMessage)
{
    QDir().mkpath(folder.filePath(u"pelfin"_s));
    QFile file(storePath());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // Cut off before its closing braces, so it cannot be parsed although its beginning looks like
    // a widget.
    file.write("[{\"id\": \"w1\", \"kind\": \"BillsWidget\"");
    file.close();

    const auto host = startHost();
    EXPECT_TRUE(host->placedViews().isEmpty());
    EXPECT_TRUE(host->storeError().contains(u"could not be read"_s))
            << host->storeError().toStdString();
    QFile aside(storePath() + u".unreadable"_s);
    ASSERT_TRUE(aside.open(QIODevice::ReadOnly));
    // Compared byte for byte: keeping the file aside is worth something only if its text can still
    // be recovered from it.
    EXPECT_EQ(aside.readAll(), QByteArray("[{\"id\": \"w1\", \"kind\": \"BillsWidget\""));
}

TEST_F(WidgetHostTests, AWidgetThisBundleDoesNotOfferStaysInTheFile)
{
    const PlacedWidget unknown {u"w9"_s, u"ClockWidget"_s, WidgetFamily::systemSmall, std::nullopt,
                                QPoint(5, 5)};
    ASSERT_TRUE(PlacedWidgetStore(storePath()).save({unknown}));
    {
        const auto host = startHost();
        EXPECT_TRUE(host->placedViews().isEmpty());
        // Placing another widget makes the host write the file again. A host that wrote just the
        // widgets it shows would lose w9 here.
        host->place(u"BillsWidget"_s, u"small"_s);
    }
    const PlacedWidgetStore::Loaded loaded = PlacedWidgetStore(storePath()).load();
    EXPECT_TRUE(loaded.error.isEmpty());
    ASSERT_EQ(loaded.widgets.size(), 2);
    // The whole entry is compared, and it is still first, ahead of the widget placed after it.
    EXPECT_EQ(loaded.widgets.front(), unknown);
}

TEST_F(WidgetHostTests, ClicksOpenOnlyTheApplicationsLinksAndSecurePages)
{
    const auto host = startHost();
    // Two of the six get through: the application's own scheme with a destination, and https.
    // Plain http, file and javascript are turned away, and so is the application's scheme with
    // nothing after it.
    for (const QString &link : {u"lumbry://budget?id=b1"_s, u"https://orvanta.example/download"_s,
                                u"http://orvanta.example/download"_s, u"file:///etc/passwd"_s,
                                u"javascript:alert(1)"_s, u"lumbry:"_s}) {
        host->openLink(QUrl(link));
    }
    EXPECT_EQ(opened,
              (QList<QUrl> {QUrl(u"lumbry://budget?id=b1"_s),
                            QUrl(u"https://orvanta.example/download"_s)}));
}

// A screen reader hears why a widget's figures are hidden, or else what stands in their place or
// how fresh they are.
TEST_F(WidgetHostTests, ThePlacedSampleAndALockedSessionAreRedactedAndSaySo)
{
    // Held before the host starts, so that the very first fetch stays out and the sample can be
    // seen standing in.
    TestSupport::Gate *held = holdFetches();
    const auto host = startHost();
    host->place(u"BillsWidget"_s, u"small"_s);
    PlacedWidgetView *view = host->placedViews().front();
    EXPECT_TRUE(view->redacted()) << "the sample stands in until the first timeline";
    EXPECT_EQ(view->status(), u"Sample figures, hidden until yours are loaded"_s);

    host->place(u"BudgetsWidget"_s, u"small"_s);
    // New widgets join at the end, so the last view is the one just placed.
    PlacedWidgetView *budgets = host->placedViews().back();

    release(held);
    ASSERT_TRUE(TestSupport::runUntil([&] { return allLoaded(*host); }));
    EXPECT_FALSE(view->redacted());
    // SetUp's answer has no bills, so this face carries a message instead of amounts, and that
    // message is what gets read out.
    EXPECT_EQ(view->status(), view->face().value(u"message"_s).toString())
            << "no bills: the message in place of the figures";
    EXPECT_FALSE(view->status().isEmpty());
    EXPECT_EQ(budgets->status(), budgets->face().value(u"updatedNote"_s).toString());
    EXPECT_TRUE(budgets->status().startsWith(u"Updated"_s)) << budgets->status().toStdString();
    // Locking hides figures that are already loaded, and unlocking shows them again without
    // waiting for another timeline.
    host->setSessionLocked(true);
    EXPECT_TRUE(view->redacted());
    EXPECT_EQ(view->status(), u"Figures hidden while the session is locked"_s);
    host->setSessionLocked(false);
    EXPECT_FALSE(view->redacted());
}

// Every text a face shows, whatever the layout.
QStringList faceTexts(const QVariant &value)
{
    // Maps and lists are walked to any depth. Only the values count, not the keys, so a key's name
    // cannot pass for a shown text.
    if (value.typeId() == QMetaType::QVariantMap) {
        QStringList texts;
        for (const QVariant &each : value.toMap())
            texts << faceTexts(each);
        return texts;
    }
    if (value.typeId() == QMetaType::QVariantList) {
        QStringList texts;
        for (const QVariant &each : value.toList())
            texts << faceTexts(each);
        return texts;
    }
    // Numbers, booleans and other leaves give nothing: a figure is found here only where the face
    // holds it as a string.
    return value.typeId() == QMetaType::QString ? QStringList {value.toString()} : QStringList {};
}

// What of the texts the placed widgets show, each with the widget showing it.
QStringList shownOf(const WidgetHost &host, const QStringList &texts)
{
    QStringList shown;
    for (PlacedWidgetView *view : host.placedViews()) {
        // The bars between the texts keep a search from matching across the end of one and the
        // start of the next.
        const QString all = faceTexts(view->face()).join(u'|') + u'|' + view->status();
        for (const QString &text : texts) {
            if (all.contains(text))
                shown << view->kind() + u": "_s + text;
        }
    }
    return shown;
}

// The application's sign-out empties what the host reads (the credential, the snapshot) and asks
// it to reload, maybe while a fetch of the user's is still out: from then on the placed widgets
// show nothing of that user, not even when that fetch answers late, until the next user's figures
// come.
TEST_F(WidgetHostTests, AfterASignOutThePlacedWidgetsShowNothingOfThatUserUntilTheNextOnesCome)
{
    // The amount a day, the budget and the bill each belong to another kind of widget, so one
    // summary gives each of the three widgets a text of its own to look for.
    const auto summaryOf = [](const QString &budget, const QString &perDay, const QString &bill) {
        WidgetSummary summary
                = benchSummary({benchBudget(budget, u"31.07"_s)},
                               {WidgetBill {u"bill-"_s + bill, bill, u"64.95"_s, u"2026-03-04"_s}});
        summary.safeToSpend.perDay = perDay;
        return summary;
    };
    const QStringList firstUsers {u"Groceries"_s, u"911.65"_s, u"Harbour Energy"_s};
    const QStringList nextUsers {u"Pets"_s, u"27.40"_s, u"Swim School"_s};
    answers = {{summaryOf(u"Groceries"_s, u"911.65"_s, u"Harbour Energy"_s)}};
    const auto host = startHost();
    for (const auto &[kind, family] : {std::pair {u"SafeToSpendWidget"_s, u"small"_s},
                                       {u"BudgetsWidget"_s, u"medium"_s},
                                       {u"BillsWidget"_s, u"medium"_s}})
        ASSERT_FALSE(host->place(kind, family).isEmpty()) << kind.toStdString();
    ASSERT_TRUE(TestSupport::runUntil([&] { return allLoaded(*host); }));
    // One text in each widget. Without this starting point, finding none of them later would prove
    // nothing.
    ASSERT_EQ(shownOf(*host, firstUsers).size(), 3)
            << shownOf(*host, firstUsers).join(u", "_s).toStdString();

    // Past the snapshot's reuse, so that the reload asks the service.
    clock = clock.addSecs(60);
    TestSupport::Gate *held = holdFetches();
    host->reloadAllTimelines();
    // Each of the three widgets has a fetch of its own on the way, made with the first user's
    // credential.
    ASSERT_EQ(fetches - fetchesAnswered, 3);
    // The sign-out, as the application's does it.
    credentials->stored.reset();
    // The credential and the snapshot go before the reload is asked for, so that the reload finds
    // neither and has nothing of the first user's to show.
    WidgetSnapshotStore().clear();
    host->reloadAllTimelines();
    // Checked before the event loop turns again, so the texts have to go within the reload call
    // itself.
    EXPECT_EQ(shownOf(*host, firstUsers), QStringList {}) << "while the fetch is out";
    // Lets the three late answers in, now that their user has signed out; stopHolding then lets
    // later fetches through.
    release(held);
    stopHolding();
    ASSERT_TRUE(TestSupport::runUntil([&] { return allLoaded(*host); }));
    EXPECT_EQ(shownOf(*host, firstUsers), QStringList {}) << "once it answered";
    EXPECT_FALSE(WidgetSnapshotStore().load()) << "the late answer was not kept";

    // The next user signs in.
    credentials->stored
            = WidgetCredential {u"next-token"_s, QDateTime::fromSecsSinceEpoch(2'000'000'000),
                                QUrl(u"http://127.0.0.1:8000/"_s)};
    answers = {{summaryOf(u"Pets"_s, u"27.40"_s, u"Swim School"_s)}};
    // Held again to look at the moment between the sign-in and the first answer, when the old
    // figures could come back.
    held = holdFetches();
    host->reloadAllTimelines();
    EXPECT_EQ(shownOf(*host, firstUsers), QStringList {}) << "while the next user's fetch is out";
    release(held);
    stopHolding();
    // Waits for the new texts instead of allLoaded, which already held for the signed-out widgets.
    ASSERT_TRUE(TestSupport::runUntil([&] { return shownOf(*host, nextUsers).size() == 3; }))
            << shownOf(*host, nextUsers).join(u", "_s).toStdString();
    EXPECT_EQ(shownOf(*host, firstUsers), QStringList {});
}

// A file holding `count` widgets of a kind this bundle does not offer: read, they start no
// timeline and stay in the file.
QByteArray placedWidgetsFile(qsizetype count)
{
    // The ids run from w0, and each entry goes through toJson, so the file has the store's own
    // format.
    QJsonArray entries;
    for (qsizetype index = 0; index < count; ++index) {
        entries.append(PlacedWidget {u"w"_s + QString::number(index), u"ClockWidget"_s,
                                     WidgetFamily::systemSmall, std::nullopt, QPoint(0, 0)}
                               .toJson());
    }
    return QJsonDocument(entries).toJson();
}

TEST_F(WidgetHostTests, ALinkInTheFilesPlaceIsNeitherReadNorWrittenThrough)
{
    // A folder apart from the store's, so the link leads out of the place the host writes to.
    QTemporaryDir outside;
    ASSERT_TRUE(outside.isValid());
    const QString target = outside.filePath(u"notes.txt"_s);
    QFile note(target);
    ASSERT_TRUE(note.open(QIODevice::WriteOnly));
    note.write("someone else's notes\n");
    note.close();
    // 0644, as Qt reads it for a file of the user's own.
    const QFile::Permissions readable = QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser
            | QFile::WriteUser | QFile::ReadGroup | QFile::ReadOther;
    // Wider than the host's own files get, so that tightening the permissions through the link
    // would show.
    ASSERT_TRUE(QFile::setPermissions(target, readable));
    QDir().mkpath(folder.filePath(u"pelfin"_s));
    ASSERT_TRUE(QFile::link(target, storePath()));

    const auto host = startHost();
    EXPECT_TRUE(host->storeError().contains(u"left as it is"_s))
            << host->storeError().toStdString();
    // The widget is placed for this session although it cannot be saved; the failure is told
    // through storeError().
    EXPECT_FALSE(host->place(u"BillsWidget"_s, u"small"_s).isEmpty());
    EXPECT_TRUE(host->storeError().contains(u"could not be saved"_s))
            << host->storeError().toStdString();

    // Still a link, with the target's text and permissions as they were and nothing moved aside.
    EXPECT_TRUE(QFileInfo(storePath()).isSymLink());
    ASSERT_TRUE(note.open(QIODevice::ReadOnly));
    EXPECT_EQ(note.readAll(), QByteArray("someone else's notes\n"));
    EXPECT_EQ(QFile::permissions(target), readable);
    EXPECT_FALSE(QFile::exists(storePath() + u".unreadable"_s));
}

// A file past a bound is refused before it is parsed, and moved aside whole: the next save writes
// the new list in its place and loses nothing.
TEST_F(WidgetHostTests, AFilePastTheBoundsIsKeptAsideUnreadAndReplacedOnlyBySaving)
{
    constexpr qsizetype bound = PlacedWidgetStore::maximumWidgets;
    // The row one byte over is maximumFileBytes - 1 spaces and the two characters of "[]". That is
    // valid JSON for an empty list, so its size alone can be the reason to refuse it. The list of
    // numbers is within the bounds and gives no widget, yet it too is kept aside.
    const struct
    {
        const char *name;
        QByteArray contents;
        qsizetype widgets; // read from it; -1 when it is refused
        const char16_t *error;
    } cases[] = {
            {"as many widgets as the bound", placedWidgetsFile(bound), bound, u""},
            {"one widget more", placedWidgetsFile(bound + 1), -1, u"more than 100 widgets"},
            {"one byte more than the bound",
             QByteArray(PlacedWidgetStore::maximumFileBytes - 1, ' ') + "[]", -1,
             u"larger than 256 KB"},
            {"a list of entries none of which is a widget", QByteArray("[1, 2, 3]"), 0,
             u"a widget with missing fields"},
    };
    for (const auto &test : cases) {
        SCOPED_TRACE(test.name);
        QDir().mkpath(folder.filePath(u"pelfin"_s));
        // Clears what the row before kept aside, so that the contents compared below are this
        // row's.
        QFile::remove(storePath() + u".unreadable"_s);
        QFile file(storePath());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(test.contents);
        file.close();

        PlacedWidgetStore store(storePath());
        const PlacedWidgetStore::Loaded loaded = store.load();
        EXPECT_EQ(loaded.widgets.size(), std::max<qsizetype>(test.widgets, 0));
        EXPECT_TRUE(loaded.error.contains(QString::fromUtf16(test.error)))
                << loaded.error.toStdString();
        if (loaded.error.isEmpty())
            continue;
        EXPECT_FALSE(QFileInfo::exists(storePath())) << "moved aside, not copied beside itself";
        EXPECT_TRUE(PlacedWidgetStore(storePath()).load().error.isEmpty())
                << "the next start finds nothing to keep aside again";
        const PlacedWidget placed {u"new"_s, u"BillsWidget"_s, WidgetFamily::systemSmall,
                                   std::nullopt, QPoint(1, 2)};
        // Saved through the store that met the bad file: having moved it aside, that store may
        // write again.
        ASSERT_TRUE(store.save({placed}));
        QFile aside(storePath() + u".unreadable"_s);
        ASSERT_TRUE(aside.open(QIODevice::ReadOnly));
        // Read after the save, to show that saving left the kept file alone.
        EXPECT_EQ(aside.readAll(), test.contents);
        const PlacedWidgetStore::Loaded saved = PlacedWidgetStore(storePath()).load();
        EXPECT_EQ(saved.widgets, QList<PlacedWidget> {placed});
    }
}

// The file's identity on disk: a file moved keeps it, a copy has another.
std::optional<std::pair<dev_t, ino_t>> fileIdentity(const QString &path)
{
    struct stat status = {};
    // A missing file gives no identity instead of failing, so the caller has to check that there
    // is one: two missing files would compare equal.
    if (::stat(QFile::encodeName(path).constData(), &status) != 0)
        return std::nullopt;
    // An inode number is unique only within its file system, so the device goes with it.
    return std::pair(status.st_dev, status.st_ino);
}

// An oversized file takes no room a second time: it is moved aside as it is, and the next start,
// finding nothing in its place, keeps nothing aside again.
TEST_F(WidgetHostTests, AnOversizedFileIsMovedAsideOnceAndNeverCopied)
{
    ASSERT_TRUE(QDir().mkpath(folder.filePath(u"pelfin"_s)));
    {
        QFile file(storePath());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // Sparse: far past the bound, yet next to nothing on disk until something copies it.
        ASSERT_TRUE(file.resize(qint64(64) * 1024 * 1024));
    }
    const auto placedFile = fileIdentity(storePath());
    ASSERT_TRUE(placedFile);
    const QString aside = storePath() + u".unreadable"_s;

    // The returned host is dropped at once, so this line is a whole start and end of a host.
    startHost();
    EXPECT_FALSE(QFileInfo::exists(storePath()));
    EXPECT_EQ(fileIdentity(aside), placedFile) << "copied beside itself, not moved";

    startHost();
    EXPECT_EQ(fileIdentity(aside), placedFile) << "kept aside again at the next start";
}

TEST_F(WidgetHostTests, AnUnreadableFileThatCannotBeKeptAsideIsNeverSavedOver)
{
    // A folder that is not empty takes the name the unreadable file would be moved to, so the move
    // has to fail. The call also makes the pelfin folder above it.
    QDir().mkpath(storePath() + u".unreadable/taken"_s);
    QFile file(storePath());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("not json");
    file.close();

    const auto host = startHost();
    EXPECT_TRUE(host->storeError().contains(u"nor kept aside"_s))
            << host->storeError().toStdString();
    host->place(u"BillsWidget"_s, u"small"_s);
    EXPECT_TRUE(host->storeError().contains(u"could not be saved"_s))
            << host->storeError().toStdString();
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // With no copy kept aside, this file is the only one there is, so placing a widget must not
    // write over it.
    EXPECT_EQ(file.readAll(), QByteArray("not json"));
}

TEST_F(WidgetHostTests, NoWidgetIsPlacedPastTheBound)
{
    QDir().mkpath(folder.filePath(u"pelfin"_s));
    QFile file(storePath());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // One short of the bound, 99 entries, of a kind that is not offered: they show no view and yet
    // count towards the bound.
    file.write(placedWidgetsFile(PlacedWidgetStore::maximumWidgets - 1));
    file.close();

    const auto host = startHost();
    ASSERT_TRUE(host->storeError().isEmpty()) << host->storeError().toStdString();
    EXPECT_TRUE(host->canPlace());
    EXPECT_FALSE(host->place(u"BillsWidget"_s, u"small"_s).isEmpty());
    EXPECT_FALSE(host->canPlace());
    // The widget before this one was the hundredth, so this one gets an empty id and the file
    // stays at the bound.
    EXPECT_TRUE(host->place(u"BillsWidget"_s, u"small"_s).isEmpty());
    EXPECT_EQ(PlacedWidgetStore(storePath()).load().widgets.size(),
              PlacedWidgetStore::maximumWidgets);

    // The bills widget is the only one with a view. Removing it brings the list back to 99, which
    // leaves room for one more.
    host->remove(host->placedViews().front()->widgetId());
    EXPECT_TRUE(host->canPlace());
}

} // namespace WidgetHostTestsFile
