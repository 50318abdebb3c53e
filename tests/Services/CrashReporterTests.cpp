/*
 * Drives the crash reporter from capture to delivery against a fake collector on this computer,
 * and exercises the on-disk queue between the two. Tests capture something, wait in flush(), then
 * read the requests the collector recorded and the reports left in the queue directory. Starting
 * another reporter over the same directory plays the next run of the program, which sends what the
 * run before left there, be it an undelivered report or the record of a crash. Real crashes happen
 * in a helper process. The shared error reporter is process-wide, so the fixture replaces it after
 * each test.
 */
#include "Services/CrashReporter.h"

#include "FakeService.h"
#include "Platform/ErrorReporter.h"
#include "Platform/UserDefaults.h"
#include "Services/CrashReportQueue.h"
#include "Services/CrashReporting.h"
#include "Services/ReleaseChannel.h"
#include "TestSupport/BuildPaths.h"
#include "TestSupport/ConditionSleep.h"
#include "TestSupport/OrdinaryTime.h"
#include "TestSupport/QtPrinters.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QSysInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <limits>
#include <stdexcept>
#include <string_view>

#include <fcntl.h>
#include <poll.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace std::chrono_literals;
using namespace Qt::StringLiterals;

namespace {

// The same route as in the fixture's dataSourceName(), without the leading slash. The two must
// change together, or reports() finds nothing.
constexpr std::string_view collectorPath = "crash/events/";

QString userName()
{
    // getpwuid() gives null when the user has no account entry. The empty name returned then stops
    // expectNothingPersonal() at its first assertion.
    const passwd *entry = ::getpwuid(::geteuid());
    return entry ? QString::fromLocal8Bit(entry->pw_name) : QString();
}

// A report names neither the computer, nor its user, nor the home directory.
void expectNothingPersonal(const QByteArray &body)
{
    for (const QString &personal : {QSysInfo::machineHostName(), userName(), QDir::homePath()}) {
        // Every text contains the empty string, so an unknown name has to fail here, with a clear
        // cause, rather than in the search below.
        ASSERT_FALSE(personal.isEmpty());
        EXPECT_FALSE(body.contains(personal.toUtf8()))
                << personal.toStdString() << " in " << body.toStdString();
    }
}

// A body that is not a JSON object comes back as an empty object, so the caller's checks on its
// fields fail instead of the parsing.
QJsonObject crashReporterParsed(const std::string &body)
{
    return QJsonDocument::fromJson(QByteArray::fromStdString(body)).object();
}

int crashReporterPermissionsOf(const QString &path)
{
    struct stat status
    {
    };
    ::stat(QFile::encodeName(path).constData(), &status);
    // The mask drops the file type bits, so a directory whose mode is 040700 compares equal to
    // 0700.
    return int(status.st_mode & 0777);
}

// Uses a queue object of its own over the directory, so the answer comes from what is on disk and
// not from the state of a running reporter.
QStringList pendingIn(const QString &directory)
{
    return CrashReportQueue(directory).pending();
}

// The sender's wait for an answer, over once the collector holds a report sent since the wait
// began: that report has had no answer in time, however fast the machine runs. While the
// collector holds nothing, the wait never ends, and every answer comes in time.
Async::Sleep untilTheCollectorHoldsAReport(const FakeService &collector)
{
    return [&collector](std::chrono::milliseconds, Async::CancellationToken token) {
        // Request ids count up from zero, so the number of requests so far is the id the next one
        // gets. With three recorded, only a held request of id 3 or more ends the wait; an older
        // one still held cannot time out a later report. The duration asked for is ignored.
        const Fake::RequestId firstSent = collector.requests().size();
        // The wait goes on after this function has returned, so the id is captured by value. The
        // collector is captured by reference and must outlive every reporter given this sleep.
        // Passing the token on lets the sender cancel the wait once it has an answer.
        return TestSupport::untilTrue(
                [&collector, firstSent] {
                    return std::ranges::any_of(collector.heldRequests(),
                                               [&](Fake::RequestId id) { return id >= firstSent; });
                },
                std::move(token));
    };
}

// Gives each test its own queue directory and its own collector, and the options that join a
// reporter to both.
class CrashReporterTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_directory.isValid());
        m_service.start();
    }
    // A test may have shared a reporter that sends to this fixture's collector. It has to be
    // replaced before the collector and the queue directory are destroyed.
    void TearDown() override { ErrorReporter::setShared(ErrorReporter::makeDropping()); }

    QString dataSourceName() const
    {
        // The part before the @ is the project's key, which is expected back in a request header.
        // The port is that of the service SetUp() started, so this is of use only after it.
        return u"http://project-key@127.0.0.1:%1/crash/events/"_s.arg(m_service.port());
    }
    QString queueDirectory() const { return m_directory.filePath(u"CrashReports"_s); }

    // Each call names the same queue directory, so reporters started one after another in a test
    // take over each other's reports.
    CrashReporter::Options options() const
    {
        CrashReporter::Options options;
        // The shared configuration comes first, so that it cannot overwrite the fields the tests
        // set below.
        configureCrashReporter(options, dataSourceName());
        // The fake collector listens on plain http on this computer, as a development build's.
        options.isReleaseBuild = false;
        options.queueDirectory = queueDirectory();
        // The handlers are the process's: the helper process tests them.
        options.capturesCrashes = false;
        return options;
    }

    // Reports in the order they arrived. The list is a snapshot, so take it after flush() has
    // returned.
    std::vector<Fake::RecordedRequest> reports() const
    {
        return m_service.requestsTo("POST", collectorPath);
    }
    QList<QJsonObject> events() const
    {
        QList<QJsonObject> events;
        for (const auto &report : reports())
            events.append(crashReporterParsed(report.body));
        return events;
    }

    QTemporaryDir m_directory;
    FakeService m_service {TestSupport::ordinaryServiceTime()};
};

// Neither a refused start nor the captures that follow it may leave a trace: no file, no request,
// and no crash reporter installed as the shared one.
TEST_F(CrashReporterTest, withoutAUsableDataSourceNameNothingIsSentOrWritten)
{
    // The storage root lies inside the temporary directory, so anything written under it shows up
    // in the emptiness check at the end.
    const QString preferences = m_directory.filePath(u"defaults"_s);
    UserDefaults::setStorageRoot(preferences);
    const QString port = QString::number(m_service.port());
    // The fixture's own name is accepted for a development build throughout these tests. Here it
    // differs only in the release flag, and plain http is then refused even towards this computer.
    const struct
    {
        QString name;
        bool isReleaseBuild;
    } unusable[] = {
            {QString(), false},
            {u"http://reports.example/crash/events/"_s, false},
            {u"ftp://127.0.0.1:"_s + port + u"/crash/events/"_s, false},
            {u"127.0.0.1 crash events"_s, false},
            {dataSourceName(), true},
            {u"http://key@localhost:"_s + port + u"/crash/events/"_s, true},
    };
    for (const auto &test : unusable) {
        SCOPED_TRACE(test.name.toStdString() + (test.isReleaseBuild ? " (release)" : ""));
        EXPECT_EQ(startCrashReporting(test.name, test.isReleaseBuild), nullptr);
    }
    // Apart from the queue directory and sendDefaultPii these are the options the other tests
    // start with, yet no reporter comes back.
    CrashReporter::Options personal = options();
    personal.queueDirectory = CrashReportQueue::defaultDirectory();
    personal.sendDefaultPii = true;
    EXPECT_EQ(CrashReporter::start(personal), nullptr);

    EXPECT_EQ(dynamic_cast<CrashReporter *>(ErrorReporter::shared().get()), nullptr);
    ErrorReporter::shared()->setUser(u"user-1"_s);
    addSessionRefreshBreadcrumb(502);
    captureReporterMessage(u"Dropped"_s, {{u"subsystem"_s, u"apns"_s}});
    captureError(std::runtime_error("dropped"), {});
    // Lets work queued on this thread run first, so that the checks below cannot pass merely
    // because a write or a request was still to come.
    QCoreApplication::processEvents();

    // The root is process-wide and must not go on pointing into a directory that is deleted with
    // the fixture.
    UserDefaults::setStorageRoot({});
    EXPECT_TRUE(QDir(m_directory.path()).isEmpty());
    EXPECT_TRUE(m_service.requests().empty());
}

TEST_F(CrashReporterTest, configuringGivesTheReleaseTheChannelAndNoPersonalDataNorTraces)
{
    CrashReporter::Options options;
    // Both fields start at the values that must not survive, which shows that configuring resets
    // them and does not just rely on their defaults.
    options.sendDefaultPii = true;
    options.tracesSampleRate = 1;
    configureCrashReporter(options, u"https://key@reports.example/crash/"_s);

    EXPECT_EQ(options.dataSourceName, u"https://key@reports.example/crash/"_s);
    EXPECT_EQ(options.environment, ReleaseChannel::current().name());
    EXPECT_EQ(options.release, crashReportReleaseName());
    EXPECT_FALSE(options.sendDefaultPii);
    EXPECT_EQ(options.tracesSampleRate, 0);

    // The parts are joined as name@version+build, and an empty part becomes 0, so version 2.0
    // without a build gives 2.0+0.
    EXPECT_EQ(crashReportReleaseName("1.4.2", "87"), u"orvanta-ios@1.4.2+87"_s);
    EXPECT_EQ(crashReportReleaseName("", ""), u"orvanta-ios@0+0"_s);
    EXPECT_EQ(crashReportReleaseName("2.0", ""), u"orvanta-ios@2.0+0"_s);
}

// Three captures differ in scope, kind and user, and each event must carry only what held at its
// own capture. The user set first applies to the first two and is gone from the third.
TEST_F(CrashReporterTest, aCaptureCarriesItsScopeTheUserTheReleaseAndTheEnvironment)
{
    const auto reporter = CrashReporter::start(options());
    ASSERT_NE(reporter, nullptr);
    ErrorReporter::setShared(reporter);

    ErrorReporter::shared()->setUser(u"user-7"_s);
    ReportScope scope;
    scope.level = ReportLevel::warning;
    scope.tags.insert(u"period_type"_s, u"monthly"_s);
    scope.setContexts({{u"subsystem"_s, u"local_cache_rebuilt"_s}});
    ErrorReporter::shared()->captureMessage(u"Cache rebuilt"_s, scope);
    captureError(std::runtime_error("disk I/O error"), {{u"subsystem"_s, u"sign_out_exports"_s}});
    ErrorReporter::shared()->setUser(std::nullopt);
    captureReporterMessage(u"After sign-out"_s, {});
    // The collector's list may be incomplete until flush() returns. True means that nothing is
    // left to send.
    ASSERT_TRUE(reporter->flush(20s));

    const auto sent = events();
    ASSERT_EQ(sent.size(), 3);
    for (const QJsonObject &event : sent) {
        EXPECT_EQ(event[u"release"_s].toString(), crashReportReleaseName());
        EXPECT_EQ(event[u"environment"_s].toString(), ReleaseChannel::current().name());
        EXPECT_EQ(event[u"event_id"_s].toString().size(), 32);
        EXPECT_TRUE(event[u"contexts"_s][u"os"_s].isObject());
    }
    EXPECT_NE(sent[0][u"event_id"_s], sent[1][u"event_id"_s]);

    EXPECT_EQ(sent[0][u"message"_s].toString(), u"Cache rebuilt"_s);
    EXPECT_EQ(sent[0][u"level"_s].toString(), u"warning"_s);
    EXPECT_EQ(sent[0][u"tags"_s].toObject(), (QJsonObject {{u"period_type"_s, u"monthly"_s}}));
    // A context given as plain text is sent as an object with the text under "value".
    EXPECT_EQ(sent[0][u"contexts"_s][u"subsystem"_s].toObject(),
              (QJsonObject {{u"value"_s, u"local_cache_rebuilt"_s}}));
    EXPECT_EQ(sent[0][u"user"_s].toObject(), (QJsonObject {{u"id"_s, u"user-7"_s}}));

    EXPECT_EQ(sent[1][u"exception"_s][u"type"_s].toString(), u"std::runtime_error"_s);
    EXPECT_EQ(sent[1][u"exception"_s][u"value"_s].toString(), u"disk I/O error"_s);
    EXPECT_EQ(sent[1][u"level"_s].toString(), u"error"_s);
    EXPECT_EQ(sent[1][u"contexts"_s][u"subsystem"_s][u"value"_s].toString(), u"sign_out_exports"_s);
    // An empty set of tags leaves the key out altogether instead of sending an empty object.
    EXPECT_FALSE(sent[1].contains(u"tags"_s));

    // An empty scope leaves the level to the kind of capture: info for a message, error for an
    // error as in the event before.
    EXPECT_EQ(sent[2][u"level"_s].toString(), u"info"_s);
    EXPECT_FALSE(sent[2].contains(u"user"_s));

    // The project's key goes in a header, never in the address.
    const auto request = reports().front();
    EXPECT_EQ(request.header("X-Pelfin-Report-Key"), "project-key");
    EXPECT_EQ(request.header("Content-Type"), "application/json");
    EXPECT_EQ(request.target.find("project-key"), std::string::npos);
    EXPECT_TRUE(pendingIn(queueDirectory()).isEmpty());
}

TEST_F(CrashReporterTest, aCaptureCarriesTheLastHundredBreadcrumbs)
{
    const auto reporter = CrashReporter::start(options());
    // The session refresh breadcrumb takes no reporter and goes to the shared one, so this
    // reporter has to be shared for it to land among the others.
    ErrorReporter::setShared(reporter);
    for (int index = 0; index < 105; ++index)
        reporter->addBreadcrumb({u"ui"_s, ReportLevel::info, u"step %1"_s.arg(index), {}});
    addSessionRefreshBreadcrumb(503);
    reporter->captureMessage(u"After the steps"_s, {});
    ASSERT_TRUE(reporter->flush(20s));

    const auto sent = events();
    ASSERT_EQ(sent.size(), 1);
    const QJsonArray breadcrumbs = sent[0][u"breadcrumbs"_s].toArray();
    ASSERT_EQ(breadcrumbs.size(), 100);
    // Steps 0 to 104 and the refresh make 106 breadcrumbs. Keeping the last 100 drops the six
    // oldest, steps 0 to 5.
    EXPECT_EQ(breadcrumbs.first()[u"message"_s].toString(), u"step 6"_s);
    const QJsonObject refresh = breadcrumbs.last().toObject();
    EXPECT_EQ(refresh[u"category"_s].toString(), u"auth.refresh"_s);
    EXPECT_EQ(refresh[u"level"_s].toString(), u"warning"_s);
    EXPECT_EQ(refresh[u"message"_s].toString(), u"Session refresh unavailable"_s);
    // Comparing the compact text pins the status as a number and shows that the breadcrumb carries
    // no other data.
    EXPECT_EQ(QJsonDocument(refresh[u"data"_s].toObject()).toJson(QJsonDocument::Compact),
              R"({"status":503})");
    EXPECT_FALSE(refresh[u"timestamp"_s].toString().isEmpty());
}

// The home directory is put both into a message and into an error's value, as each reaches the
// report by its own field.
TEST_F(CrashReporterTest, aReportWritesTheHomeDirectoryAsATildeAndNamesNoComputerOrUser)
{
    const auto reporter = CrashReporter::start(options());
    const QString home = QDir::homePath();
    reporter->captureMessage(u"Cannot read "_s + home + u"/Documents/budget.csv"_s, {});
    reporter->captureError({u"WriteError"_s, home + u"/exports: no space left"_s}, {});
    ASSERT_TRUE(reporter->flush(20s));

    const auto sent = reports();
    ASSERT_EQ(sent.size(), 2);
    for (const auto &report : sent)
        expectNothingPersonal(QByteArray::fromStdString(report.body));
    EXPECT_EQ(crashReporterParsed(sent[0].body)[u"message"_s].toString(),
              u"Cannot read ~/Documents/budget.csv"_s);
    EXPECT_EQ(crashReporterParsed(sent[1].body)[u"exception"_s][u"value"_s].toString(),
              u"~/exports: no space left"_s);
}

// The path is replaced only where it stands as a whole. With a home of /home/u, the text
// /home/uless/x goes on with more of a name and /srv/home/u/x has a letter just before it, so both
// stay; a slash or a bracket before it does not prevent the replacement.
TEST_F(CrashReporterTest, onlyAWholeHomeDirectoryIsReplaced)
{
    const QString home = QDir::homePath();
    const struct
    {
        QString text;
        QString sent;
    } cases[] = {
            {home, u"~"_s},
            {u"file://"_s + home + u"/x"_s, u"file://~/x"_s},
            {u"("_s + home + u")"_s, u"(~)"_s},
            {home + u"less/x"_s, home + u"less/x"_s},
            {u"/srv"_s + home + u"/x"_s, u"/srv"_s + home + u"/x"_s},
            {u"data"_s + home, u"data"_s + home},
    };
    const auto reporter = CrashReporter::start(options());
    for (const auto &test : cases)
        reporter->captureMessage(test.text, {});
    ASSERT_TRUE(reporter->flush(20s));

    const auto sent = events();
    ASSERT_EQ(sent.size(), qsizetype(std::size(cases)));
    for (std::size_t index = 0; index < std::size(cases); ++index) {
        SCOPED_TRACE(cases[index].text.toStdString());
        EXPECT_EQ(sent[qsizetype(index)][u"message"_s].toString(), cases[index].sent);
    }
}

// An answer that may turn out better later keeps the report in the queue, while one that rejects
// the report itself (400 or 413) removes it, as sending it again would bring the same answer.
TEST_F(CrashReporterTest, aReportTheCollectorDidNotTakeIsSentAtTheNextStart)
{
    const struct
    {
        const char *name;
        Fake::Answer answer;
        bool kept;
    } cases[] = {
            {"server error", {.status = 503}, true},
            {"too many reports", {.status = 429}, true},
            {"redirect", {.status = 307}, true},
            {"no answer in time", {.held = true}, true},
            {"malformed report", {.status = 400}, false},
            {"report too large", {.status = 413}, false},
    };
    for (const auto &test : cases) {
        SCOPED_TRACE(test.name);
        // Without this-> the name would mean the variable being declared here, not the fixture's
        // method.
        CrashReporter::Options options = this->options();
        // Each case has its own queue, so a report left by one cannot be sent or counted in
        // another.
        options.queueDirectory = m_directory.filePath(QString::fromUtf8(test.name));
        // The held answer times out as soon as the collector holds the report. In the other cases
        // nothing new is held, so a slow machine cannot turn them into timeouts.
        options.sleep = untilTheCollectorHoldsAReport(m_service);
        // The script covers one request only; the second attempt gets the fake's ordinary answer
        // and succeeds.
        m_service.script("POST", collectorPath, test.answer);
        const auto before = reports().size();
        {
            // The block destroys this reporter before the next one starts on the same queue, as
            // between two runs.
            const auto reporter = CrashReporter::start(options);
            reporter->captureMessage(u"Unlucky"_s, {});
            // False means that the report is still waiting. A rejected report gives true, since
            // the queue is empty although the collector did not accept it.
            EXPECT_EQ(reporter->flush(20s), !test.kept);
        }
        ASSERT_EQ(reports().size(), before + 1);
        EXPECT_EQ(pendingIn(options.queueDirectory).size(), test.kept ? 1 : 0);
        if (!test.kept)
            continue;

        EXPECT_TRUE(CrashReporter::start(options)->flush(20s));
        const auto sent = reports();
        ASSERT_EQ(sent.size(), before + 2);
        // The very same bytes are sent again, event id included, so both attempts are recognisable
        // as one report.
        EXPECT_EQ(sent[before + 1].body, sent[before].body);
        EXPECT_TRUE(pendingIn(options.queueDirectory).isEmpty());
    }
}

TEST_F(CrashReporterTest, theCrashAPreviousRunRecordedIsReportedOnceAsItWas)
{
    const QString recordPath = CrashReportQueue(queueDirectory()).crashRecordPath();
    // A failed assertion in here leaves only the lambda, not the test.
    const auto writeRecord = [&](const QByteArray &contents) {
        ASSERT_TRUE(QDir().mkpath(queueDirectory()));
        QFile record(recordPath);
        ASSERT_TRUE(record.open(QIODevice::WriteOnly | QIODevice::Truncate));
        record.write(contents);
    };
    // One item to a line: the reason, the context as JSON, the signal number, the time in seconds
    // since 1970, then the frames up to the end. Signal 6 becomes SIGABRT, and 1700000000 becomes
    // 2023-11-14T22:13:20Z in the event.
    writeRecord("reason uncaught std::bad_alloc: std::bad_alloc\n"
                R"(context {"release":"orvanta-ios@0.9+3","environment":"testflight",)"
                R"("user":{"id":"u-9"},"breadcrumbs":[]})"
                "\nsignal 6\ntime 1700000000\nframes\n"
                + QDir::homePath().toUtf8()
                + "/build/Pelfin(+0x1234) [0x5555]\n"
                  "/lib/x86_64-linux-gnu/libc.so.6(abort+0xd3) [0x7f00]\n");
    // The temporary reporter lives until the end of the statement, so it is gone before the next
    // record is written.
    ASSERT_TRUE(CrashReporter::start(options())->flush(20s));
    EXPECT_FALSE(QFile::exists(recordPath));
    // The record of a run that ended well is empty, and tells nothing.
    writeRecord({});
    ASSERT_TRUE(CrashReporter::start(options())->flush(20s));
    EXPECT_FALSE(QFile::exists(recordPath));

    const auto sent = events();
    ASSERT_EQ(sent.size(), 1);
    const QJsonObject &crash = sent[0];
    EXPECT_EQ(crash[u"level"_s].toString(), u"fatal"_s);
    // Release, environment and user come from the record: the crash belongs to the build that
    // crashed, not to the one reporting it.
    EXPECT_EQ(crash[u"release"_s].toString(), u"orvanta-ios@0.9+3"_s);
    EXPECT_EQ(crash[u"environment"_s].toString(), u"testflight"_s);
    EXPECT_EQ(crash[u"user"_s][u"id"_s].toString(), u"u-9"_s);
    EXPECT_EQ(crash[u"timestamp"_s].toString(), u"2023-11-14T22:13:20.000Z"_s);
    const QJsonObject exception = crash[u"exception"_s].toObject();
    EXPECT_EQ(exception[u"type"_s].toString(), u"SIGABRT"_s);
    EXPECT_EQ(exception[u"value"_s].toString(), u"uncaught std::bad_alloc: std::bad_alloc"_s);
    EXPECT_EQ(exception[u"frames"_s].toArray(),
              (QJsonArray {u"~/build/Pelfin(+0x1234) [0x5555]"_s,
                           u"/lib/x86_64-linux-gnu/libc.so.6(abort+0xd3) [0x7f00]"_s}));
}

// Each kind of crash takes three runs of the helper over one directory: one that crashes, one that
// delivers, and one more that must find nothing to send.
TEST_F(CrashReporterTest, aCrashedProcessReportsItsCrashExactlyOnceAtItsNextStart)
{
    const struct
    {
        const char *mode;
        QString type;
        QString value;
    } kinds[] = {
            {"segv", u"SIGSEGV"_s, u"Segmentation fault"_s},
            {"terminate", u"SIGABRT"_s, u"uncaught std::runtime_error: The helper gave up"_s},
            {"qfatal", u"SIGABRT"_s, u"Qt fatal: The helper met a fatal condition"_s},
            // A worker thread that overflowed its stack: the handler runs on the thread's
            // alternate one.
            {"keyring", u"SIGSEGV"_s, u"Segmentation fault"_s},
    };
    for (const auto &kind : kinds) {
        SCOPED_TRACE(kind.mode);
        const QDir root(m_directory.filePath(QString::fromUtf8(kind.mode)));
        // Returns how the helper ended along with its error output, which the checks print when
        // they fail. The helper's storage root is under the case's own directory, so its runs
        // share a queue with each other but not with other cases.
        const auto run = [&](const char *mode) {
            QProcess helper;
            helper.start(TestSupport::crashHelperProgram(),
                         {root.filePath(u"defaults"_s), dataSourceName(), QString::fromUtf8(mode)});
            EXPECT_TRUE(helper.waitForFinished(60'000)) << mode;
            return std::tuple {helper.exitStatus(), helper.exitCode(),
                               helper.readAllStandardError().toStdString()};
        };
        const auto before = reports().size();

        const auto [crashStatus, crashCode, crashErrors] = run(kind.mode);
        // The handler must record the crash and still let the process die of it, so that the
        // system sees a crash and not an ordinary exit.
        EXPECT_EQ(crashStatus, QProcess::CrashExit) << crashErrors;
        // The crashing process itself sends nothing; the report waits for the next start.
        EXPECT_EQ(reports().size(), before);
        for (int delivery = 0; delivery < 2; ++delivery) {
            const auto [status, code, errors] = run("deliver");
            EXPECT_EQ(status, QProcess::NormalExit) << errors;
            EXPECT_EQ(code, 0) << errors;
        }

        const auto sent = reports();
        // Two deliveries and one more report: the first sent it, the second did not repeat it.
        ASSERT_EQ(sent.size(), before + 1);
        expectNothingPersonal(QByteArray::fromStdString(sent.back().body));
        const QJsonObject crash = crashReporterParsed(sent.back().body);
        EXPECT_EQ(crash[u"level"_s].toString(), u"fatal"_s);
        EXPECT_EQ(crash[u"release"_s].toString(), crashReportReleaseName());
        EXPECT_EQ(crash[u"environment"_s].toString(), ReleaseChannel::current().name());
        EXPECT_EQ(crash[u"user"_s][u"id"_s].toString(), u"user-42"_s);
        // The breadcrumbs and the user set before the crash must reach the report through the
        // record, since the process that sends it is another one.
        EXPECT_EQ(crash[u"breadcrumbs"_s].toArray().last()[u"data"_s][u"status"_s].toInt(), 503);
        const QJsonObject exception = crash[u"exception"_s].toObject();
        EXPECT_EQ(exception[u"type"_s].toString(), kind.type);
        EXPECT_EQ(exception[u"value"_s].toString(), kind.value);
        EXPECT_FALSE(exception[u"frames"_s].toArray().isEmpty());
        EXPECT_TRUE(pendingIn(root.filePath(u"CrashReports"_s)).isEmpty());
    }
}

// The read end of a FIFO, opened without waiting for a writer.
class RecordReader
{
public:
    // For the read end of a FIFO, O_NONBLOCK makes open() return at once although nobody writes
    // yet. O_CLOEXEC keeps the descriptor out of the helper, so the test holds the only read end.
    explicit RecordReader(const QString &path)
        : m_file(::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC))
    { }
    ~RecordReader()
    {
        if (m_file >= 0)
            ::close(m_file);
    }
    RecordReader(const RecordReader &) = delete;
    RecordReader &operator=(const RecordReader &) = delete;

    bool isOpen() const { return m_file >= 0; }
    // A pipe of the smallest size holds one page: the writer waits for the reader sooner.
    bool shrink() { return ::fcntl(m_file, F_SETPIPE_SZ, 4096) > 0; }

    // What arrives until it is at least `size` bytes long, or the writer is gone, or nothing
    // more came in time.
    QByteArray read(qsizetype size = std::numeric_limits<qsizetype>::max())
    {
        QByteArray arrived;
        QByteArray chunk(4096, Qt::Uninitialized);
        while (arrived.size() < size) {
            // Polling first matters: a read before the helper has opened its end would return 0
            // and look like the end of the record.
            pollfd ready {m_file, POLLIN, 0};
            if (::poll(&ready, 1, 60'000) != 1)
                break;
            const ssize_t count = ::read(m_file, chunk.data(), std::size_t(chunk.size()));
            // Zero means that the writer has closed its end and the pipe is drained.
            if (count <= 0)
                break;
            // A chunk is kept whole, so the result may be longer than asked: a request for 9 bytes
            // can bring a full page.
            arrived += chunk.first(count);
        }
        return arrived;
    }

private:
    // Owned by this object and closed with it; negative when opening failed.
    const int m_file;
};

// The crash handler is stopped while it writes a 40,000-byte context, the context is changed
// meanwhile, and the record must still hold the old one from end to end, with no mixture of the
// two.
TEST(CrashCaptureTest, aRecordCarriesTheWholeContextOfTheMomentOfTheCrash)
{
    const QTemporaryDir directory;
    ASSERT_TRUE(directory.isValid());
    const QString recordPath = directory.filePath(u"record"_s);
    ASSERT_EQ(::mkfifo(QFile::encodeName(recordPath).constData(), 0600), 0);
    // Open before the helper, so that its own open does not wait; the small pipe makes the
    // handler's write of the context wait for the test part-way through.
    RecordReader record(recordPath);
    ASSERT_TRUE(record.isOpen());
    ASSERT_TRUE(record.shrink());

    QProcess helper;
    helper.start(TestSupport::crashHelperProgram(), {u"context"_s, recordPath});
    // Once the first byte of the context is out, the handler waits in the middle of it (the pipe
    // is full) while the helper changes the context twice.
    QByteArray written = record.read(std::strlen("context a"));
    // At most about one page has been read and one more fits in the pipe, so over 30,000 bytes of
    // the context are still unwritten when the change comes.
    ASSERT_TRUE(written.startsWith("context a")) << written.left(64).toStdString();
    helper.write("change\n");
    // The helper's reply shows that the changes are made. Draining the pipe before it would let
    // the handler finish with nothing changed yet.
    ASSERT_TRUE(helper.waitForReadyRead(60'000));
    EXPECT_EQ(helper.readAllStandardOutput(), "changed\n");
    written += record.read();
    // Only after the pipe is drained can the helper end; waiting for it earlier would leave the
    // handler stuck in its write.
    EXPECT_TRUE(helper.waitForFinished(60'000));
    EXPECT_EQ(helper.exitStatus(), QProcess::CrashExit);

    const QList<QByteArray> lines = written.split('\n');
    ASSERT_GE(lines.size(), 2);
    const QByteArray &context = lines[0];
    // The changed contexts are made of other letters, so the counts in the message show how much
    // of them got into the line.
    EXPECT_TRUE(context == "context " + QByteArray(40'000, 'a'))
            << "a context line of " << context.size() << " bytes, " << context.count('b')
            << " of them b, " << context.count('c') << " c";
    EXPECT_EQ(lines[1], "signal 11");
}

class CrashReportQueueTest : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(m_directory.isValid()); }

    QString path() const { return m_directory.filePath(u"CrashReports"_s); }
    QList<QByteArray> contents(const CrashReportQueue &queue) const
    {
        // Oldest report first, as pending() lists them. A listed report that cannot be read shows
        // as "missing", so it fails the comparison instead of vanishing from it.
        QList<QByteArray> contents;
        for (const QString &name : queue.pending())
            contents.append(queue.read(name).value_or("missing"));
        return contents;
    }

    QTemporaryDir m_directory;
};

TEST_F(CrashReportQueueTest, reportsAreKeptPrivately)
{
    ASSERT_TRUE(QDir().mkpath(path()));
    // The directory exists beforehand and is open to others, whatever the umask, so prepare() has
    // to tighten it and not merely create it well.
    ASSERT_EQ(::chmod(QFile::encodeName(path()).constData(), 0755), 0);
    // What a write cut short left behind.
    QFile partial(QDir(path()).filePath(u"1-1-a.json.partial"_s));
    ASSERT_TRUE(partial.open(QIODevice::WriteOnly));
    partial.close();

    CrashReportQueue queue(path());
    ASSERT_TRUE(queue.prepare());
    ASSERT_TRUE(queue.add("{}"));

    EXPECT_EQ(crashReporterPermissionsOf(path()), 0700);
    EXPECT_FALSE(partial.exists());
    ASSERT_EQ(queue.pending().size(), 1);
    EXPECT_EQ(crashReporterPermissionsOf(QDir(path()).filePath(queue.pending().front())), 0600);
}

// Adding a report drops the oldest ones until both limits hold. Three reports of 100 bytes make
// 300, over the limit of 250, so the first goes and 200 remain. One of 251 bytes could never fit
// and is turned away without costing the stored report its place.
TEST_F(CrashReportQueueTest, theOldestReportsMakeRoomForNewOnes)
{
    const struct
    {
        const char *name;
        CrashReportQueue::Limits limits;
        QList<QByteArray> added;
        QList<QByteArray> kept;
    } cases[] = {
            {"count", {3, 1000}, {"1", "2", "3", "4", "5"}, {"3", "4", "5"}},
            {"bytes",
             {10, 250},
             {QByteArray(100, 'a'), QByteArray(100, 'b'), QByteArray(100, 'c')},
             {QByteArray(100, 'b'), QByteArray(100, 'c')}},
            {"a report too large alone",
             {10, 250},
             {QByteArray(100, 'a'), QByteArray(251, 'b')},
             {QByteArray(100, 'a')}},
    };
    for (const auto &test : cases) {
        SCOPED_TRACE(test.name);
        CrashReportQueue queue(m_directory.filePath(QString::fromUtf8(test.name)), test.limits);
        ASSERT_TRUE(queue.prepare());
        // The result of add() is not checked, since one of the reports is meant to be refused.
        for (const QByteArray &report : test.added)
            queue.add(report);
        EXPECT_EQ(contents(queue), test.kept);
    }
}

} // namespace
