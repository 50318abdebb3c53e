// Starts the crash reporter against a collector, then crashes the way it is asked to, or, with
// "deliver", sends what is queued and ends. The crash reporter tests run it twice: once to crash,
// once to see the crash reported.
//
//   crash_helper <preferences directory> <data-source name> segv|terminate|qfatal|keyring|deliver
//
// Before crashing it sets a user and leaves a breadcrumb, which the crash report must carry.
// "keyring" reads the session from a keyring whose read overflows the stack of the worker thread
// it runs on, as the application's first read at start-up would.
//
//   crash_helper context <record path>
//
// Records crashes into the file at the path (a FIFO the test reads) with a long context, then
// crashes; a second thread changes the context twice when a line arrives on standard input, and
// then writes "changed" to standard output.

#include "Platform/ErrorReporter.h"
#include "Platform/Keychain.h"
#include "Platform/UserDefaults.h"
#include "Services/CrashCapture.h"
#include "Services/CrashReporting.h"
#include "Services/TokenStore.h"

#include <QCoreApplication>
#include <QCoroTask>
#include <QFile>
#include <QStringList>

#include <array>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <memory>
#include <stdexcept>
#include <thread>

#include <fcntl.h>

using namespace Qt::StringLiterals;

namespace {

enum ExitCode { delivered = 0, notDelivered = 1, misused = 2, notStarted = 3 };

// Deeper than any stack; never reached.
volatile int depthLimit = 1 << 30;

int descend(int depth)
{
    volatile char frame[512];
    frame[0] = char(depth);
    if (depth >= depthLimit)
        return frame[0];
    return descend(depth + 1) + frame[0];
}

class OverflowingKeychain final : public Keychain
{
public:
    KeychainReadResult read(const KeychainItem &) override
    {
        return KeychainReadResult::found(QByteArray::number(descend(0)));
    }
    bool write(const KeychainItem &, const QByteArray &) override { return false; }
    bool remove(const KeychainItem &) override { return false; }
};

int crashWhileTheContextChanges(const QString &recordPath)
{
    const int record = ::open(QFile::encodeName(recordPath).constData(), O_WRONLY | O_CLOEXEC);
    if (record < 0 || !CrashCapture::install(record))
        return notStarted;
    CrashCapture::setContext(QByteArray(40'000, 'a'));
    std::thread changer([] {
        std::array<char, 16> line;
        if (!std::fgets(line.data(), int(line.size()), stdin))
            return;
        CrashCapture::setContext(QByteArray(1'000, 'b'));
        CrashCapture::setContext(QByteArray(50'000, 'c'));
        std::fputs("changed\n", stdout);
        std::fflush(stdout);
    });
    changer.detach();
    std::raise(SIGSEGV);
    return misused;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    const QStringList arguments = application.arguments();
    if (arguments.size() == 3 && arguments[1] == u"context"_s)
        return crashWhileTheContextChanges(arguments[2]);
    if (arguments.size() != 4) {
        std::fputs("usage: crash_helper <preferences directory> <data-source name> "
                   "segv|terminate|qfatal|keyring|deliver\n"
                   "       crash_helper context <record path>\n",
                   stderr);
        return misused;
    }
    UserDefaults::setStorageRoot(arguments[1]);
    // The tests' collector listens on plain http on this computer, as a development build's.
    const auto reporter = startCrashReporting(arguments[2], false);
    if (!reporter)
        return notStarted;

    const QString mode = arguments[3];
    if (mode == u"deliver"_s) {
        const bool sent = reporter->flush(std::chrono::seconds(20));
        ErrorReporter::setShared({});
        return sent ? delivered : notDelivered;
    }
    ErrorReporter::shared()->setUser(u"user-42"_s);
    addSessionRefreshBreadcrumb(503);
    if (mode == u"segv"_s) {
        std::raise(SIGSEGV);
    } else if (mode == u"terminate"_s) {
        throw std::runtime_error("The helper gave up");
    } else if (mode == u"qfatal"_s) {
        qFatal("The helper met a fatal condition");
    } else if (mode == u"keyring"_s) {
        const auto tokens = TokenStore::create(std::make_shared<OverflowingKeychain>(),
                                               UserDefaults::standard());
        QCoro::waitFor(tokens->load());
    }
    return misused;
}
