#include "Services/CrashCapture.h"

#include "Platform/ErrorReporter.h"
#include "Platform/Logging.h"
#include "Platform/SignalStack.h"

#include <QByteArray>
#include <QString>
#include <QtGlobal>

#include <array>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <exception>
#include <mutex>
#include <string_view>

#include <execinfo.h>
#include <unistd.h>

namespace {

constexpr std::array fatalSignals {SIGSEGV, SIGBUS, SIGILL, SIGFPE, SIGABRT};
constexpr int maximumFrames = 64;

// A handler reads a whole context however the context changes meanwhile: it pins the active
// buffer before it writes it out, and a writer fills a buffer that is neither active nor pinned
// (three are enough) and then makes it the active one.
struct ContextBuffer
{
    std::array<char, CrashCapture::contextCapacity> bytes;
    std::size_t size = 0;
};
std::array<ContextBuffer, 3> contextBuffers;
std::atomic<int> activeContext {0};
std::atomic<int> pinnedContext {-1};
std::mutex contextWriters;
static_assert(std::atomic<int>::is_always_lock_free, "a signal handler reads the indices");

std::atomic<int> recordFile {-1};
std::atomic_flag handlingCrash = ATOMIC_FLAG_INIT;

std::mutex installation;
bool handlersInstalled = false;
std::terminate_handler previousTerminateHandler = nullptr;
QtMessageHandler previousMessageHandler = nullptr;

void writeAll(int file, const char *data, std::size_t size)
{
    while (size > 0) {
        const ssize_t written = ::write(file, data, size);
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return;
        data += written;
        size -= std::size_t(written);
    }
}

void writeText(int file, std::string_view text)
{
    writeAll(file, text.data(), text.size());
}

void writeNumber(int file, long long value)
{
    std::array<char, 24> digits;
    std::size_t start = digits.size();
    const bool negative = value < 0;
    unsigned long long magnitude = negative ? 0ULL - static_cast<unsigned long long>(value)
                                            : static_cast<unsigned long long>(value);
    do {
        digits[--start] = char('0' + magnitude % 10);
        magnitude /= 10;
    } while (magnitude > 0);
    if (negative)
        digits[--start] = '-';
    writeAll(file, digits.data() + start, digits.size() - start);
}

// The active context buffer, pinned: once the pin is seen with the buffer still active, no writer
// fills that buffer again.
const ContextBuffer &pinActiveContext()
{
    int active = activeContext.load();
    for (;;) {
        pinnedContext.store(active);
        const int stillActive = activeContext.load();
        if (stillActive == active)
            return contextBuffers[std::size_t(active)];
        active = stillActive;
    }
}

void handleFatalSignal(int signalNumber, siginfo_t *, void *)
{
    // Another thread is recording a crash and will end the process.
    if (handlingCrash.test_and_set()) {
        for (;;)
            ::pause();
    }
    if (const int file = recordFile.load(); file >= 0) {
        const ContextBuffer &context = pinActiveContext();
        writeText(file, "context ");
        writeAll(file, context.bytes.data(), context.size);
        writeText(file, "\nsignal ");
        writeNumber(file, signalNumber);
        writeText(file, "\ntime ");
        writeNumber(file, static_cast<long long>(std::time(nullptr)));
        writeText(file, "\nframes\n");
        std::array<void *, maximumFrames> frames;
        const int count = ::backtrace(frames.data(), maximumFrames);
        ::backtrace_symbols_fd(frames.data(), count, file);
    }
    // The signal is blocked while this handler runs: it ends the process when the handler returns.
    struct sigaction byDefault
    {
    };
    byDefault.sa_handler = SIG_DFL;
    sigemptyset(&byDefault.sa_mask);
    ::sigaction(signalNumber, &byDefault, nullptr);
    ::raise(signalNumber);
}

// Outside a signal handler: the SIGABRT that follows writes the rest of the record.
void recordReason(QByteArray reason)
{
    const int file = recordFile.load();
    if (file < 0)
        return;
    reason.replace('\n', ' ');
    const QByteArray line = "reason " + reason + '\n';
    writeAll(file, line.constData(), std::size_t(line.size()));
}

QByteArray uncaughtExceptionReason()
{
    const std::exception_ptr current = std::current_exception();
    if (!current)
        return "std::terminate called without an exception";
    try {
        std::rethrow_exception(current);
    } catch (const std::exception &error) {
        const ReportError reported = ReportError::from(error);
        return "uncaught " + reported.type.toUtf8() + ": " + reported.description.toUtf8();
    } catch (...) {
        return "uncaught exception of an unknown type";
    }
}

[[noreturn]] void handleTerminate()
{
    recordReason(uncaughtExceptionReason());
    if (previousTerminateHandler)
        previousTerminateHandler();
    std::abort();
}

void handleQtMessage(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    // The record leaves the computer with the report: it keeps no more of an address than a log.
    if (type == QtFatalMsg)
        recordReason("Qt fatal: " + Logging::redactedMessage(message).toUtf8());
    if (previousMessageHandler)
        previousMessageHandler(type, context, message);
}

bool installHandlers()
{
    // backtrace() loads its unwinder on first use, which allocates: that happens here, not in a
    // handler.
    std::array<void *, 1> warmUp;
    ::backtrace(warmUp.data(), int(warmUp.size()));

    if (!SignalStack::ensureForCurrentThread())
        return false;
    struct sigaction action
    {
    };
    action.sa_sigaction = handleFatalSignal;
    action.sa_flags = SA_SIGINFO | SA_ONSTACK;
    sigemptyset(&action.sa_mask);
    for (const int signalNumber : fatalSignals)
        sigaddset(&action.sa_mask, signalNumber);
    for (const int signalNumber : fatalSignals) {
        if (::sigaction(signalNumber, &action, nullptr) != 0)
            return false;
    }
    previousTerminateHandler = std::set_terminate(handleTerminate);
    previousMessageHandler = qInstallMessageHandler(handleQtMessage);
    return true;
}

} // namespace

bool CrashCapture::install(int file)
{
    const std::scoped_lock lock(installation);
    if (const int previous = recordFile.exchange(file); previous >= 0)
        ::close(previous);
    if (!handlersInstalled)
        handlersInstalled = installHandlers();
    return handlersInstalled;
}

bool CrashCapture::setContext(QByteArrayView context)
{
    Q_ASSERT(!context.contains('\n'));
    if (context.size() > contextCapacity)
        return false;
    const std::scoped_lock lock(contextWriters);
    const int active = activeContext.load();
    const int pinned = pinnedContext.load();
    int spare = 0;
    while (spare == active || spare == pinned)
        ++spare;
    ContextBuffer &filled = contextBuffers[std::size_t(spare)];
    std::memcpy(filled.bytes.data(), context.data(), std::size_t(context.size()));
    filled.size = std::size_t(context.size());
    activeContext.store(spare);
    return true;
}
