// Alternate signal stacks. The crash capture handles a fatal signal on one, so that a thread that
// overflowed its own stack still has its crash recorded; a thread without one dies unrecorded.
//
// The thread that installs the crash capture gets its stack from it. Every other thread that runs
// the application's work calls ensureForCurrentThread() before it runs any: a thread of our own as
// it starts, a piece of work handed to a thread pool (whose threads the pool starts) as its first
// step. After the first call on a thread it costs a thread-local check.
#pragma once

namespace SignalStack {

// Gives the calling thread its alternate signal stack, kept until the thread ends, unless it has
// it already. False when the system refused one.
bool ensureForCurrentThread();

} // namespace SignalStack
