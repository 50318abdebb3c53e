// Records a crash of this process for the next start to report. The fatal signals (SIGSEGV,
// SIGBUS, SIGILL, SIGFPE, SIGABRT) are handled on an alternate stack with async-signal-safe work
// only: the handler writes the context of the moment, the signal, the time and a backtrace to a
// file opened in advance, then ends the process as the signal would have. An uncaught C++
// exception and a fatal Qt message write their reason first, then abort as before.
//
// A record is lines, in the order they were written:
//   reason <text>                  when known (an uncaught exception, a fatal Qt message)
//   context <text>                 the last text given to setContext()
//   signal <number>
//   time <seconds since the epoch>
//   frames                         then one line per frame, innermost first
#pragma once

#include <QByteArrayView>

namespace CrashCapture {

inline constexpr qsizetype contextCapacity = 64 * 1024;

// Installs the handlers (once a process) and records later crashes into `recordFile`, an open
// descriptor it takes over. False when the handlers cannot be installed; the descriptor is kept
// all the same. The calling thread gets its alternate signal stack; every other thread that runs
// work gets its own from SignalStack::ensureForCurrentThread().
bool install(int recordFile);

// What a record carries as its context from now on: one line, at most contextCapacity bytes. A
// longer text is refused (false) and the previous one stays. Safe from any thread.
bool setContext(QByteArrayView context);

} // namespace CrashCapture
