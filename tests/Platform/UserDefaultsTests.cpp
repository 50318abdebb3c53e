/*
 * Exercises UserDefaults, a typed key-value store kept in one SQLite file per domain, and
 * ArgumentDomain, which turns launch arguments into values laid over the stored ones. The fixture
 * points the storage root at a temporary directory, and tests open several instances of one
 * domain, or start the probe program, to see what reaches the file and what other readers are
 * told. A shared table of typed values serves both the reopening test and the one with a second
 * process. Tests of ArgumentDomain alone need no storage and do without the fixture. Shared
 * instances and the storage root are global state, so the fixture resets them around each of its
 * tests.
 */
#include "Platform/UserDefaults.h"

#include "Platform/BuildInfo.h"
#include "TestSupport/BuildPaths.h"
#include "TestSupport/RunTask.h"

#include <QCborValue>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSet>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QUrl>

#include <gmock/gmock.h>

#include <sys/stat.h>

#include <atomic>
#include <thread>
#include <vector>

using namespace Qt::StringLiterals;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

namespace {

// The length is passed along, so the conversion does not look for a terminating null. Tests open
// this domain by name to see what the standard store has in its file.
const QString bundleIdentifier = QString::fromUtf8(BuildInfo::bundleIdentifier.data(),
                                                   qsizetype(BuildInfo::bundleIdentifier.size()));

// The value with the type of every element spelled out: 1, 1.0 and true differ here, as they
// do not under QVariant's own comparison.
std::string typed(const QVariant &value)
{
    // Lists and maps are written out with their contents, so a wrong type deep inside a nested
    // value shows as well. Being text, the two sides can be read in a failure message.
    return QCborValue::fromVariant(value).toDiagnosticNotation().toStdString();
}

std::vector<std::string> toStd(const QStringList &list)
{
    // Standard strings let the matchers compare with plain literals and print readable failures.
    std::vector<std::string> result;
    for (const QString &text : list)
        result.push_back(text.toStdString());
    return result;
}

// Which typed reads give a value for the key.
std::vector<std::string> readableAs(const UserDefaults &defaults, const QString &key)
{
    // Kinds are added in the fixed order below, and expected lists are compared by position: an
    // integer gives {"integer", "double"}, and the reverse would not match.
    std::vector<std::string> kinds;
    const auto add = [&kinds](bool present, const char *kind) {
        if (present)
            kinds.emplace_back(kind);
    };
    add(defaults.boolValue(key).has_value(), "bool");
    add(defaults.integer(key).has_value(), "integer");
    add(defaults.doubleValue(key).has_value(), "double");
    add(defaults.string(key).has_value(), "string");
    add(defaults.data(key).has_value(), "data");
    add(defaults.date(key).has_value(), "date");
    add(defaults.array(key).has_value(), "array");
    add(defaults.dictionary(key).has_value(), "dictionary");
    return kinds;
}

struct TypedCase
{
    QString key;
    // May differ in type from what is read back: an int returns as qint64, a local time as UTC, a
    // QStringList as QVariantList and a QVariantHash as QVariantMap.
    QVariant written;
    QVariant expected; // as read back
    std::vector<std::string> readableAs;
};

std::vector<TypedCase> typedCases()
{
    // Local time with milliseconds on a leap day. The expected value is the same moment in UTC, so
    // both the conversion and the 123 ms must survive.
    const QDateTime localMoment(QDate(2024, 2, 29), QTime(23, 59, 58, 123));
    const QDateTime utcMoment(QDate(2001, 1, 1), QTime(0, 0), Qt::UTC);
    // 2^62 + 1 is 4611686018427387905. A double has 53 significant bits and would round it to
    // ...904, so a value that passed through a double on its way to the file or back is found out.
    const qint64 large = (qint64(1) << 62) + 1;
    return {
            {u"bool true"_s, true, true, {"bool"}},
            {u"bool false"_s, false, false, {"bool"}},
            {u"integer beyond double precision"_s, large, large, {"integer", "double"}},
            {u"int"_s, -42, qint64(-42), {"integer", "double"}},
            {u"double"_s, 0.1, 0.1, {"double"}},
            {u"integral double"_s, 3.0, 3.0, {"double"}},
            {u"text/with slash"_s, u"Año – ✓"_s, u"Año – ✓"_s, {"string"}},
            {u"text that looks like a bool"_s, u"YES"_s, u"YES"_s, {"string"}},
            {u"empty text"_s, QString(), QString(), {"string"}},
            {u"data"_s, QByteArray("\0\x01\xff", 3), QByteArray("\0\x01\xff", 3), {"data"}},
            {u"date"_s, localMoment, localMoment.toUTC(), {"date"}},
            {u"string list"_s, QStringList {u"es"_s}, QVariantList {u"es"_s}, {"array"}},
            {u"nested array"_s,
             QVariantList {1, u"1"_s, 1.0, QVariantList {true}, QVariantMap {{u"at"_s, utcMoment}}},
             QVariantList {qint64(1), u"1"_s, 1.0, QVariantList {true},
                           QVariantMap {{u"at"_s, utcMoment}}},
             {"array"}},
            {u"dictionary"_s,
             QVariantHash {{u"bytes"_s, QByteArray("x")},
                           {u"nested"_s, QVariantMap {{u"empty"_s, QVariantList()}}}},
             QVariantMap {{u"bytes"_s, QByteArray("x")},
                          {u"nested"_s, QVariantMap {{u"empty"_s, QVariantList()}}}},
             {"dictionary"}},
    };
}

// Collects the warnings logged while it exists.
class WarningCapture
{
public:
    // The message handler belongs to the whole process, so captures must not overlap: the end of
    // an inner one would clear s_messages and leave the outer one collecting nothing.
    WarningCapture()
        : m_previous(qInstallMessageHandler(&WarningCapture::handle))
    {
        // A message that comes between the installation and this line finds a null pointer and is
        // dropped by handle().
        s_messages = &m_messages;
    }
    ~WarningCapture()
    {
        // The earlier handler goes back before the pointer is cleared, so later messages no longer
        // come to handle().
        qInstallMessageHandler(m_previous);
        s_messages = nullptr;
    }
    // A copy would restore the handler a second time and clear the pointer while the first object
    // still collects.
    WarningCapture(const WarningCapture &) = delete;
    WarningCapture &operator=(const WarningCapture &) = delete;

    std::string all() const { return m_messages.join(u'\n').toStdString(); }

private:
    // Qt takes a plain function pointer here, so the function is static and reaches the current
    // object through s_messages. Messages of other types are dropped, not passed to the previous
    // handler.
    static void handle(QtMsgType type, const QMessageLogContext &, const QString &message)
    {
        if (type == QtWarningMsg && s_messages)
            s_messages->append(message);
    }

    static inline QStringList *s_messages = nullptr;
    QStringList m_messages;
    QtMessageHandler m_previous;
};

// Keeps the permission bits along with set-user-ID, set-group-ID and sticky, and strips the file
// type. A file that cannot be examined gives 0, which fails against the expected 0700 or 0600.
mode_t modeOf(const QString &path)
{
    struct stat status = {};
    return ::stat(QFile::encodeName(path).constData(), &status) == 0 ? status.st_mode & 07777 : 0;
}

// A file that cannot be opened reads as empty. A check that some text is absent therefore passes
// for a missing file, while a check that it is present fails.
QByteArray contentsOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

class UserDefaultsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A fatal failure here keeps the test body from running, so no test goes on with an
        // unusable directory.
        ASSERT_TRUE(m_directory.isValid());
        // The root is set before the shared instances are dropped, so those made during the test
        // belong to this directory.
        UserDefaults::setStorageRoot(root());
        UserDefaults::resetShared();
    }

    void TearDown() override
    {
        // The shared instances go while their files still exist: m_directory is removed later,
        // when the fixture is destroyed.
        UserDefaults::resetShared();
        UserDefaults::setStorageRoot({});
    }

    // A folder inside the temporary one, which the fixture itself does not make. Tests that need
    // it beforehand create it.
    QString root() const { return m_directory.filePath(u"defaults"_s); }
    QString fileOf(const QString &domain) const { return root() + u'/' + domain + u".sqlite"_s; }

    // Opens an instance of the test's own, apart from the shared ones. With no arguments given,
    // reads show what is stored.
    static std::unique_ptr<UserDefaults> open(const QString &domain,
                                              const ArgumentDomain &arguments = {})
    {
        auto defaults = UserDefaults::open(domain, arguments);
        // EXPECT rather than ASSERT, because a fatal assertion needs a function that returns void.
        // After a failure the caller still receives the null pointer.
        EXPECT_NE(defaults, nullptr) << domain.toStdString();
        return defaults;
    }

    struct ProbeRun
    {
        // Stays at -1 when the probe crashes or does not start, so a check for 0 fails in those
        // cases too.
        int exitCode = -1;
        QString output;
        std::string errors;
    };

    // Runs the probe to its end with the test's storage root as first argument, so both processes
    // work on the same files.
    ProbeRun runProbe(const QStringList &arguments) const
    {
        QProcess probe;
        probe.start(TestSupport::userDefaultsProbeProgram(), QStringList {root()} + arguments);
        EXPECT_TRUE(TestSupport::runUntil([&] { return probe.state() == QProcess::NotRunning; }));
        ProbeRun run;
        // A process that failed to start still reports NormalExit, so the error has to be checked
        // as well before the exit code means anything.
        if (probe.exitStatus() == QProcess::NormalExit && probe.error() != QProcess::FailedToStart)
            run.exitCode = probe.exitCode();
        run.output = QString::fromUtf8(probe.readAllStandardOutput());
        run.errors = probe.readAllStandardError().toStdString();
        return run;
    }

private:
    QTemporaryDir m_directory;
};

TEST_F(UserDefaultsTest, ValuesKeepTheirTypeAcrossReopeningAndReadAsNoOtherType)
{
    const auto cases = typedCases();
    {
        // The block closes this instance before the next is opened, so the values below come from
        // the file and not from its memory.
        const auto defaults = open(u"typed"_s);
        for (const TypedCase &test : cases)
            EXPECT_TRUE(defaults->set(test.key, test.written)) << test.key.toStdString();
    }
    const auto reopened = open(u"typed"_s);
    for (const TypedCase &test : cases) {
        SCOPED_TRACE(test.key.toStdString());
        const auto value = reopened->value(test.key);
        ASSERT_TRUE(value.has_value());
        // Compares the names of the types, because the printed form alone would not tell an int
        // from a qint64.
        EXPECT_STREQ(value->metaType().name(), test.expected.metaType().name());
        EXPECT_EQ(typed(*value), typed(test.expected));
        EXPECT_EQ(readableAs(*reopened, test.key), test.readableAs);
    }
    // A stored false must come back as a value and not as nullopt. The table checks through
    // has_value() only that the typed read succeeds, so the value is compared here.
    EXPECT_EQ(reopened->boolValue(u"bool false"_s), false);
    EXPECT_EQ(reopened->doubleValue(u"int"_s), -42.0);
    // The number of keys shows that no row overwrote another and that nothing was added beside
    // them.
    EXPECT_EQ(reopened->keys().size(), qsizetype(cases.size()));
    EXPECT_EQ(readableAs(*reopened, u"absent"_s), std::vector<std::string>());
}

TEST_F(UserDefaultsTest, RefusedWritesKeepTheStoredValueAndSayWhy)
{
    const auto defaults = open(u"refusals"_s);
    ASSERT_TRUE(defaults->set(u"kept"_s, u"original"_s));
    QStringList changes;
    // Connected after the first write, so the list stays empty unless a refused write sends a
    // signal.
    QObject::connect(defaults.get(), &UserDefaults::valueChanged,
                     [&changes](const QString &key) { changes.append(key); });

    // Two rows hide the bad element inside a container. The list begins with a valid 1, and still
    // nothing of it may be stored.
    const struct
    {
        const char *description;
        QVariant value;
    } refused[] = {
            {"no value", QVariant()},
            {"a URL", QUrl(u"https://example.com"_s)},
            {"an invalid date", QDateTime()},
            {"a list holding a URL", QVariantList {1, QUrl(u"https://example.com"_s)}},
            {"a dictionary holding no value", QVariantMap {{u"k"_s, QVariant()}}},
    };
    for (const auto &test : refused) {
        SCOPED_TRACE(test.description);
        const WarningCapture warnings;
        EXPECT_FALSE(defaults->set(u"kept"_s, test.value));
        // The warning must name the key, so that the log tells which write was lost.
        EXPECT_THAT(warnings.all(), HasSubstr("kept"));
        EXPECT_EQ(defaults->string(u"kept"_s), u"original"_s);
    }
    {
        const WarningCapture warnings;
        EXPECT_FALSE(defaults->set(QString(), true));
        EXPECT_THAT(warnings.all(), HasSubstr("without a key"));
    }
    // A second instance shows that the file holds the first key and nothing from the refused
    // writes, not even an entry under an empty key.
    EXPECT_THAT(toStd(open(u"refusals"_s)->keys()), ElementsAre("kept"));
    EXPECT_THAT(changes, IsEmpty());
}

TEST_F(UserDefaultsTest, ValueChangedOnlyWhenWhatAReadGivesChanges)
{
    const auto defaults = open(u"signals"_s);
    const QDateTime moment(QDate(2024, 6, 1), QTime(12, 0), Qt::UTC);
    QStringList changes;
    QObject::connect(defaults.get(), &UserDefaults::valueChanged,
                     [&changes](const QString &key) { changes.append(key); });

    // The rows build on one another and must keep their order: true, then 1, then 1.0 count as
    // three changes because the type differs, and the second 1.0 as none. The last row gives 13:00
    // at an offset of one hour, the same moment as 12:00 UTC, so it is no change.
    const struct
    {
        const char *description;
        // An empty optional asks for a removal, while an optional holding an unsupported value, as
        // in the row with QUrl(), asks for a write that is refused.
        std::optional<QVariant> value; // none: remove
        bool changes;
    } steps[] = {
            {"first value", true, true},
            {"same value", true, false},
            {"same number as integer", 1, true},
            {"same number as double", 1.0, true},
            {"same double again", 1.0, false},
            {"remove", std::nullopt, true},
            {"remove an absent key", std::nullopt, false},
            {"refused value", QUrl(), false},
            {"a moment", moment, true},
            {"the same moment in another time zone", moment.toOffsetFromUtc(3600), false},
    };
    for (const auto &step : steps) {
        SCOPED_TRACE(step.description);
        // Cleared before each step, so a signal counts only for the step that caused it.
        changes.clear();
        // Keeps the expected warning of the refused row out of the test output.
        const WarningCapture quiet;
        if (step.value)
            defaults->set(u"k"_s, *step.value);
        else
            EXPECT_TRUE(defaults->remove(u"k"_s));
        EXPECT_EQ(toStd(changes),
                  step.changes ? std::vector<std::string> {"k"} : std::vector<std::string>());
    }
}

TEST_F(UserDefaultsTest, AnotherProcessReadsAndWritesValuesWithTheirTypes)
{
    const auto cases = typedCases();
    // Stays open while the probe reads the same file, so the values must be visible to another
    // process without this one closing first.
    const auto written = open(u"shared.in"_s);
    for (const TypedCase &test : cases)
        ASSERT_TRUE(written->set(test.key, test.written));
    // Loaded before the other process writes: the change must be heard, and then read.
    const auto copied = open(u"shared.out"_s);
    ASSERT_THAT(copied->keys(), IsEmpty());
    // A set counts different keys. Two signals for one key cannot end the wait below while another
    // key is still unheard.
    QSet<QString> signalled;
    QObject::connect(copied.get(), &UserDefaults::valueChanged,
                     [&signalled](const QString &key) { signalled.insert(key); });

    // The probe copies value by value through its own instances and exits with 1 if a read or a
    // write fails.
    const ProbeRun run = runProbe({u"copy"_s, u"shared.in"_s, u"shared.out"_s});
    ASSERT_EQ(run.exitCode, 0) << run.errors;

    // The signals may come after the probe has ended, so the test waits for one from every key
    // before it reads.
    ASSERT_TRUE(TestSupport::runUntil([&] { return signalled.size() == qsizetype(cases.size()); }));
    EXPECT_EQ(copied->keys().size(), qsizetype(cases.size()));
    for (const TypedCase &test : cases) {
        SCOPED_TRACE(test.key.toStdString());
        const auto value = copied->value(test.key);
        ASSERT_TRUE(value.has_value());
        EXPECT_STREQ(value->metaType().name(), test.expected.metaType().name());
        EXPECT_EQ(typed(*value), typed(test.expected));
    }
}

TEST_F(UserDefaultsTest, AnotherInstancesWriteIsReadAtOnceAndThenSignalled)
{
    const auto reader = open(u"instances"_s);
    const auto writer = open(u"instances"_s);
    QStringList changes;
    QObject::connect(reader.get(), &UserDefaults::valueChanged,
                     [&changes](const QString &key) { changes.append(key); });

    ASSERT_TRUE(writer->set(u"k"_s, u"v"_s));
    // Read before anything waits for the signal: a reader must not depend on the notice to see the
    // new value.
    EXPECT_EQ(reader->string(u"k"_s), u"v"_s);
    EXPECT_TRUE(TestSupport::runUntil([&] { return changes == QStringList {u"k"_s}; }));

    ASSERT_TRUE(writer->remove(u"k"_s));
    // The removal, too, has to be visible at once, with the signal following as the second entry.
    EXPECT_FALSE(reader->contains(u"k"_s));
    EXPECT_TRUE(TestSupport::runUntil([&] { return changes.size() == 2; }));
    // Its own writes are signalled once, when made.
    QStringList own;
    // Connected only now, so own holds nothing from the two earlier writes.
    QObject::connect(writer.get(), &UserDefaults::valueChanged,
                     [&own](const QString &key) { own.append(key); });
    ASSERT_TRUE(writer->set(u"j"_s, true));
    // The third signal, after the two for k, shows that news of the write has gone round. By then
    // a repeated signal to the writer would have had its chance to arrive.
    EXPECT_TRUE(TestSupport::runUntil([&] { return changes.size() == 3; }));
    EXPECT_EQ(own, QStringList {u"j"_s});
}

TEST_F(UserDefaultsTest, LaunchArgumentIsReadButNeverStored)
{
    // The key stands twice: the plain one tells the probe what to print, and the one with a dash
    // is the launch argument that gives it a value.
    const ProbeRun withArgument
            = runProbe({u"print"_s, u"appColorScheme"_s, u"-appColorScheme"_s, u"dark"_s});
    ASSERT_EQ(withArgument.exitCode, 0) << withArgument.errors;
    EXPECT_EQ(withArgument.output, u"dark\n"_s);

    // Opened without arguments, so a value found here could come only from the file.
    EXPECT_FALSE(open(bundleIdentifier)->contains(u"appColorScheme"_s));
    // The second run has no launch argument and would print "dark" if the first had saved it.
    const ProbeRun nextRun = runProbe({u"print"_s, u"appColorScheme"_s});
    ASSERT_EQ(nextRun.exitCode, 0) << nextRun.errors;
    EXPECT_EQ(nextRun.output, u"<none>\n"_s);
}

TEST_F(UserDefaultsTest, TheStandardStoreHonoursTheArgumentsThisBuildTakes)
{
    // The stored text differs from the argument, so the output tells which of the two was read.
    ASSERT_TRUE(open(bundleIdentifier)->set(u"appLockEnabled"_s, u"stored"_s));
    const ProbeRun run = runProbe({u"print"_s, u"appLockEnabled"_s, u"-appLockEnabled"_s, u"NO"_s});
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    // A release build ignores this argument and prints the stored text; other builds let the
    // argument win.
    EXPECT_EQ(run.output, BuildInfo::isReleaseBuild ? u"stored\n"_s : u"NO\n"_s);
}

TEST_F(UserDefaultsTest, ArgumentsHideTheStoredValueAndWritesGoUnderneath)
{
    const auto underneath = open(u"overlay"_s);
    // A date, which the text "staging" cannot be read as. If a failed read of the argument fell
    // through to the file, date() below would give this value.
    ASSERT_TRUE(underneath->set(u"apiBaseURL"_s, QDateTime::currentDateTimeUtc()));
    const auto defaults
            = open(u"overlay"_s,
                   ArgumentDomain({u"-apiBaseURL"_s, u"staging"_s, u"-budgetTiles"_s, u"YES"_s}));
    QStringList changes;
    QObject::connect(defaults.get(), &UserDefaults::valueChanged,
                     [&changes](const QString &key) { changes.append(key); });

    EXPECT_EQ(defaults->string(u"apiBaseURL"_s), u"staging"_s);
    // The argument hides the stored value for reads of other types too, so the result is empty and
    // not the stored date.
    EXPECT_EQ(defaults->date(u"apiBaseURL"_s), std::nullopt);
    EXPECT_EQ(defaults->boolValue(u"budgetTiles"_s), true);
    // apiBaseURL is both stored and given as an argument, yet is listed once; budgetTiles comes
    // from the arguments alone.
    EXPECT_THAT(toStd(defaults->keys()), ElementsAre("apiBaseURL", "budgetTiles"));

    // The write succeeds although reads through this instance do not change. The instance without
    // arguments shows where it went.
    EXPECT_TRUE(defaults->set(u"apiBaseURL"_s, u"local"_s));
    EXPECT_EQ(defaults->string(u"apiBaseURL"_s), u"staging"_s);
    EXPECT_EQ(underneath->string(u"apiBaseURL"_s), u"local"_s);
    EXPECT_TRUE(defaults->remove(u"apiBaseURL"_s));
    EXPECT_EQ(defaults->string(u"apiBaseURL"_s), u"staging"_s);

    // Removal took away the stored value, and neither argument was written to the file.
    EXPECT_THAT(underneath->keys(), IsEmpty());
    // Reads gave "staging" throughout, so neither the write nor the removal may send a signal.
    EXPECT_THAT(changes, IsEmpty());
}

TEST(ArgumentDomainTest, ParsesKeyValuePairsAndKeepsTheRestInOrder)
{
    // A key takes the next argument as its value unless that looks like a key itself. In -verbose
    // -apiBaseURL staging the first is left without a value and the other two pair up, while in
    // -offset -5 the -5 is a value. A bare dash is no key, so the x after it stays positional.
    const struct
    {
        const char *description;
        QStringList arguments;
        QVariantMap expected;
        // Empty unless a row says otherwise, so those rows also check that nothing is left over.
        QStringList positional = {};
    } cases[] = {
            {"a pair", {u"-apiBaseURL"_s, u"staging"_s}, {{u"apiBaseURL"_s, u"staging"_s}}},
            {"a lone key at the end",
             {u"-apiBaseURL"_s, u"staging"_s, u"-verbose"_s},
             {{u"apiBaseURL"_s, u"staging"_s}}},
            {"a lone key before a pair",
             {u"-verbose"_s, u"-apiBaseURL"_s, u"staging"_s},
             {{u"apiBaseURL"_s, u"staging"_s}}},
            {"Qt's own option",
             {u"-platform"_s, u"offscreen"_s},
             {{u"platform"_s, u"offscreen"_s}}},
            {"a negative number", {u"-offset"_s, u"-5"_s}, {{u"offset"_s, u"-5"_s}}},
            {"the last of a repeated key", {u"-k"_s, u"1"_s, u"-k"_s, u"2"_s}, {{u"k"_s, u"2"_s}}},
            {"long options, positional arguments and a bare dash",
             {u"--gtest_filter=A.*"_s, u"value"_s, u"lumbry://open"_s, u"-"_s, u"x"_s},
             {},
             {u"--gtest_filter=A.*"_s, u"value"_s, u"lumbry://open"_s, u"-"_s, u"x"_s}},
            {"a link after a setting",
             {u"-apiBaseURL"_s, u"local"_s, u"lumbry://budgets"_s},
             {{u"apiBaseURL"_s, u"local"_s}},
             {u"lumbry://budgets"_s}},
            {"nothing", {}, {}},
    };
    for (const auto &test : cases) {
        SCOPED_TRACE(test.description);
        const ArgumentDomain domain(test.arguments);
        QVariantMap parsed;
        for (const QString &key : domain.keys())
            parsed.insert(key, domain.string(key).value_or(QString()));
        // A lone key such as -verbose has no value and must be missing from the parsed map, not
        // present with empty text.
        EXPECT_EQ(typed(parsed), typed(test.expected));
        EXPECT_EQ(domain.positional(), test.positional);
    }
}

TEST(ArgumentDomainTest, AReleaseBuildTakesOnlyKeysThatWeakenNoSafeguard)
{
    // -resetEverything is followed by another key and so has no value. That makes it a switch,
    // missing from the key lists below even for the development build.
    const QStringList arguments {u"-resetEverything"_s,
                                 u"-appLockEnabled"_s,
                                 u"NO"_s,
                                 u"-session.ended"_s,
                                 u"NO"_s,
                                 u"-apiBaseURL"_s,
                                 u"http://localhost:9/"_s,
                                 u"-apiBaseURL.remembered"_s,
                                 u"local"_s,
                                 u"-webAppOrigin"_s,
                                 u"http://localhost:9/"_s,
                                 u"-appColorScheme"_s,
                                 u"dark"_s,
                                 u"lumbry://budgets"_s};
    const struct
    {
        const char *build;
        bool isReleaseBuild;
        std::vector<std::string> keys;
    } cases[] = {
            {"release", true, {"appColorScheme"}},
            {"development",
             false,
             {"apiBaseURL", "apiBaseURL.remembered", "appColorScheme", "appLockEnabled",
              "session.ended", "webAppOrigin"}},
    };
    for (const auto &test : cases) {
        SCOPED_TRACE(test.build);
        const ArgumentDomain domain = ArgumentDomain::forBuild(arguments, test.isReleaseBuild);
        QStringList keys = domain.keys();
        // Sorted here because the test does not depend on the order in which keys() gives them.
        keys.sort();
        EXPECT_EQ(toStd(keys), test.keys);
        EXPECT_EQ(domain.boolValue(u"appLockEnabled"_s),
                  test.isReleaseBuild ? std::nullopt : std::optional(false));
        EXPECT_EQ(domain.string(u"appColorScheme"_s), u"dark"_s);
        // A key that is left out takes its value with it: the NO after -appLockEnabled must not
        // turn up as a positional argument.
        EXPECT_EQ(domain.positional(), QStringList {u"lumbry://budgets"_s});
        EXPECT_EQ(domain.hasSwitch(u"resetEverything"_s), !test.isReleaseBuild)
                << "a switch without a value is filtered as a key is";
        // A key given with a value counts as a switch too, as long as the build accepts it.
        EXPECT_EQ(domain.hasSwitch(u"appLockEnabled"_s), !test.isReleaseBuild);
        EXPECT_TRUE(domain.hasSwitch(u"appColorScheme"_s));
    }
}

TEST(ArgumentDomainTest, TypedReadsConvertOnlyPlainText)
{
    // An empty optional means the text does not convert to that type. "1" reads as true, 1 and
    // 1.0, but "1e3" only as the double 1000.0. A leading space or a decimal comma stops the
    // conversion.
    const struct
    {
        QString text;
        std::optional<bool> boolean;
        std::optional<qint64> integer;
        std::optional<double> number;
    } cases[] = {
            {u"YES"_s, true, std::nullopt, std::nullopt},
            {u"no"_s, false, std::nullopt, std::nullopt},
            {u"True"_s, true, std::nullopt, std::nullopt},
            {u"FALSE"_s, false, std::nullopt, std::nullopt},
            {u"1"_s, true, 1, 1.0},
            {u"0"_s, false, 0, 0.0},
            {u"-7"_s, std::nullopt, -7, -7.0},
            {u"2.5"_s, std::nullopt, std::nullopt, 2.5},
            {u"1e3"_s, std::nullopt, std::nullopt, 1000.0},
            {u"2,5"_s, std::nullopt, std::nullopt, std::nullopt},
            {u" 42"_s, std::nullopt, std::nullopt, std::nullopt},
            {u"nan"_s, std::nullopt, std::nullopt, std::nullopt},
            {u"staging"_s, std::nullopt, std::nullopt, std::nullopt},
            {u""_s, std::nullopt, std::nullopt, std::nullopt},
    };
    for (const auto &test : cases) {
        SCOPED_TRACE(test.text.toStdString());
        const ArgumentDomain domain({u"-key"_s, test.text});
        // The text is returned exactly as given, even when it is empty or converts to nothing
        // else.
        EXPECT_EQ(domain.string(u"key"_s), test.text);
        EXPECT_EQ(domain.boolValue(u"key"_s), test.boolean);
        EXPECT_EQ(domain.integer(u"key"_s), test.integer);
        EXPECT_EQ(domain.doubleValue(u"key"_s), test.number);
    }
}

TEST_F(UserDefaultsTest, FilesAreTheOwnersOnlyWhateverTheUmask)
{
    // With a mask of 0 the system takes no permission away, so tight modes can come only from the
    // store itself. The mask belongs to the whole process and is put back before the checks.
    const mode_t previousMask = ::umask(0);
    // Qt's flags for read, write and execute by everyone.
    ASSERT_TRUE(QDir().mkdir(root(), QFile::Permissions(0x7777)));
    {
        // An empty file that everyone may read and write stands in place before the store is
        // opened, to show that existing files are tightened along with new ones.
        QFile existing(fileOf(u"existing"_s));
        ASSERT_TRUE(existing.open(QIODevice::WriteOnly, QFile::Permissions(0x6666)));
    }
    // Kept open, so that the write-ahead logs exist while the modes are checked.
    std::vector<std::unique_ptr<UserDefaults>> opened;
    for (const QString &domain : {u"existing"_s, u"created"_s}) {
        opened.push_back(open(domain));
        EXPECT_TRUE(opened.back()->set(u"k"_s, true));
    }
    ::umask(previousMask);

    EXPECT_EQ(modeOf(root()), mode_t(0700));
    const QStringList files = QDir(root()).entryList(QDir::Files | QDir::Hidden);
    // Makes sure a log file is there, since the loop below would pass without having checked one.
    EXPECT_THAT(toStd(files), Contains("created.sqlite-wal"));
    for (const QString &file : files)
        EXPECT_EQ(modeOf(root() + u'/' + file), mode_t(0600)) << file.toStdString();
}

TEST_F(UserDefaultsTest, NamesThatAreNotPlainFileNamesAreRefused)
{
    // The name of 201 letters stands just past the limit, as the one of 200 is accepted below. The
    // literal with \0 keeps its full length, so the null is part of the name.
    const QString refused[] = {
            u""_s,
            u"."_s,
            u".."_s,
            u"../escape"_s,
            u"a/b"_s,
            u"/absolute"_s,
            u"back\\slash"_s,
            u"line\nbreak"_s,
            u"nul\0byte"_s,
            u"with space"_s,
            u".hidden"_s,
            u"ñandú"_s,
            QString(201, u'a'),
            bundleIdentifier, // the standard store's domain
    };
    const WarningCapture quiet;
    for (const QString &name : refused) {
        SCOPED_TRACE(name.toStdString());
        EXPECT_EQ(UserDefaults::suite(name), nullptr);
    }
    // Nothing was made, neither in the storage root nor beside it.
    EXPECT_THAT(toStd(QDir(root() + u"/.."_s).entryList(QDir::AllEntries | QDir::NoDotAndDotDot)),
                IsEmpty());

    // Comes after the check that nothing was made, because accepted names may create files.
    for (const QString &name : {u"PELFIN.app.pelfin.Pelfin"_s, u"a-b_c.1"_s, QString(200, u'a')})
        EXPECT_NE(UserDefaults::suite(name), nullptr) << name.toStdString();
}

TEST_F(UserDefaultsTest, DamagedFileIsMovedAsideAndTheDomainStartsEmpty)
{
    // 23 bytes repeated 200 times, 4600 in all, which do not begin with the header of an SQLite
    // database.
    const QByteArray garbage = QByteArray("this is not a database ").repeated(200);
    // Already takes the name ending in .corrupt, so the newly damaged file must go to .corrupt.1
    // and leave this one as it is.
    const QByteArray earlier("an earlier damaged file");
    ASSERT_TRUE(QDir().mkpath(root()));
    const std::pair<QString, QByteArray> files[] = {
            {fileOf(u"damaged"_s), garbage},
            {fileOf(u"damaged"_s) + u".corrupt"_s, earlier},
    };
    for (const auto &[path, bytes] : files) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size());
    }

    // Set up before the store is opened, since the file is moved during that call.
    const WarningCapture warnings;
    const auto defaults = open(u"damaged"_s);
    ASSERT_NE(defaults, nullptr);
    EXPECT_THAT(warnings.all(), HasSubstr("damaged.sqlite.corrupt.1"));
    EXPECT_THAT(defaults->keys(), IsEmpty());
    EXPECT_EQ(contentsOf(fileOf(u"damaged"_s) + u".corrupt.1"_s), garbage);
    EXPECT_EQ(contentsOf(fileOf(u"damaged"_s) + u".corrupt"_s), earlier);

    // The new file must be usable, and a second instance reads the value to show that it was
    // really stored.
    EXPECT_TRUE(defaults->set(u"k"_s, true));
    EXPECT_EQ(open(u"damaged"_s)->boolValue(u"k"_s), true);
}

TEST_F(UserDefaultsTest, SharedInstancesAreOnePerDomainAndReplaceable)
{
    UserDefaults *standard = UserDefaults::standard();
    ASSERT_NE(standard, nullptr);
    EXPECT_EQ(standard->domain(), bundleIdentifier);
    EXPECT_EQ(UserDefaults::standard(), standard);
    UserDefaults *group = UserDefaults::suite(u"group"_s);
    ASSERT_NE(group, nullptr);
    // The same pointer must come back, so callers in one process share one instance for a domain.
    EXPECT_EQ(UserDefaults::suite(u"group"_s), group);
    EXPECT_NE(group, standard);

    // No name is passed: the instance replaces the shared one of its own domain, and ownership
    // goes with the unique_ptr. The test then asks suite() again and no longer uses group.
    UserDefaults::setShared(open(u"group"_s, ArgumentDomain({u"-appLanguage"_s, u"es"_s})));
    EXPECT_EQ(UserDefaults::suite(u"group"_s)->string(u"appLanguage"_s), u"es"_s);
    UserDefaults::resetShared();
    // After the reset suite() makes a new instance without the argument. The value was never
    // stored, so it is gone.
    EXPECT_FALSE(UserDefaults::suite(u"group"_s)->contains(u"appLanguage"_s));
}

TEST_F(UserDefaultsTest, RemovedAndReplacedValuesLeaveNoCopyInAnyFileOnceTheLogIsPurged)
{
    const auto defaults = open(u"traces"_s);
    // Distinctive texts that can be searched for in the raw bytes of the files.
    ASSERT_TRUE(defaults->set(u"removed"_s, u"secret-removed-7Q"_s));
    ASSERT_TRUE(defaults->set(u"replaced"_s, u"secret-replaced-7Q"_s));
    ASSERT_TRUE(defaults->set(u"kept"_s, u"kept-7Q"_s));
    ASSERT_TRUE(defaults->remove(u"removed"_s));
    ASSERT_TRUE(defaults->set(u"replaced"_s, u"other"_s));
    const QString file = fileOf(u"traces"_s);
    // Proves that the removed value was still on disk before the purge; otherwise the checks below
    // could pass without the purge doing anything.
    ASSERT_TRUE(contentsOf(file + u"-wal"_s).contains("secret-removed-7Q"))
            << "the fixture must put the values in the log";

    // The instance stays open, so its log has to be cleaned while still in use.
    ASSERT_TRUE(defaults->purgeRemovedValues());

    // A log or shared-memory file that does not exist reads as empty and passes, which is right,
    // as it then holds no copy.
    for (const QString &path : QStringList {file, file + u"-wal"_s, file + u"-shm"_s}) {
        const QByteArray bytes = contentsOf(path);
        EXPECT_FALSE(bytes.contains("secret-removed-7Q")) << path.toStdString();
        EXPECT_FALSE(bytes.contains("secret-replaced-7Q")) << path.toStdString();
    }
    // The kept value must now be in the database file itself, so emptying the log has not lost it.
    EXPECT_TRUE(contentsOf(file).contains("kept-7Q"));
    EXPECT_EQ(open(u"traces"_s)->string(u"kept"_s), u"kept-7Q"_s);
}

TEST_F(UserDefaultsTest, TestsNeverUseTheUsersConfigDirectory)
{
    // Undoes the root set by the fixture to see which default the store falls back on when run
    // from a test.
    UserDefaults::setStorageRoot({});
    const QString config = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    EXPECT_FALSE(UserDefaults::storageRoot().startsWith(config));
    EXPECT_FALSE(UserDefaults::storageRoot().isEmpty());
}

TEST_F(UserDefaultsTest, ReadsFromOtherThreadsWhileAnotherConnectionWrites)
{
    const auto defaults = open(u"threads"_s);
    const auto writer = open(u"threads"_s);
    // Written before the readers start, so a read that finds no value is a real misread and not an
    // early one.
    ASSERT_TRUE(writer->set(u"n"_s, qint64(0)));
    constexpr qint64 writes = 200;
    std::atomic<bool> writing = true;
    std::atomic<int> misreads = 0;
    std::vector<std::thread> readers;
    // Four threads read through the same instance, while the writes go through a second one on the
    // same file.
    for (int reader = 0; reader < 4; ++reader) {
        readers.emplace_back([&] {
            while (writing) {
                const auto n = defaults->integer(u"n"_s);
                // The stored number runs from 0 to 200, so a missing value or one outside that
                // range counts as a misread.
                if (!n || *n < 0 || *n > writes)
                    ++misreads;
            }
        });
    }
    // No fatal assertion may stand between starting the threads and joining them: it would return
    // early, and destroying a thread that has not been joined ends the program.
    for (qint64 n = 1; n <= writes; ++n)
        writer->set(u"n"_s, n);
    writing = false;
    // The threads hold references to local variables, so they must finish before the function
    // does. Joining also makes the count of misreads final.
    for (std::thread &reader : readers)
        reader.join();
    EXPECT_EQ(misreads, 0);
    EXPECT_EQ(defaults->integer(u"n"_s), writes);
}

} // namespace
