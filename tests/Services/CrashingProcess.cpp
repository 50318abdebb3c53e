// Starts the crash reporter against a collector, then crashes the way it is asked to, or, with
// "deliver", sends what is queued and ends. The crash reporter tests run it twice: once to crash,
// once to see the crash reported.
//
//   crash_helper <preferences directory> <data-source name> segv|terminate|qfatal|deliver
//
// Before crashing it sets a user and leaves a breadcrumb, which the crash report must carry.

#include "Platform/UserDefaults.h"
#include "Services/CrashReporting.h"
#include "Services/ErrorReporter.h"

#include <QCoreApplication>
#include <QStringList>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <stdexcept>

using namespace Qt::StringLiterals;

namespace {

enum ExitCode { delivered = 0, notDelivered = 1, misused = 2, notStarted = 3 };

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    const QStringList arguments = application.arguments();
    if (arguments.size() != 4) {
        std::fputs("usage: crash_helper <preferences directory> <data-source name> "
                   "segv|terminate|qfatal|deliver\n",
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
    if (mode == u"segv"_s)
        std::raise(SIGSEGV);
    else if (mode == u"terminate"_s)
        throw std::runtime_error("The helper gave up");
    else if (mode == u"qfatal"_s)
        qFatal("The helper met a fatal condition");
    return misused;
}
