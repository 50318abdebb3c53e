// Sign-out clears and late answers reach the shared stores from any thread, while the stores'
// observers live on the main thread.
#pragma once

#include <functional>

// True on the application's main thread, and in a process without an application object.
bool isOnMainThread();

// Runs the work at once on the main thread, else queues it there. Without an application object
// there is no event loop to queue to, so the work runs at once.
void runOnMainThread(std::function<void()> work);

// Queues the work on the main thread, also when called there: it runs after the caller has
// returned to the event loop. Without an application object the work runs at once.
void postToMainThread(std::function<void()> work);
