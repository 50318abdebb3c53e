/*
 * Keeps one process-wide flag, off until set, atomic so threads can share it.
 */
#include "Platform/UserStorageIsolation.h"

#include <atomic>

namespace {

std::atomic_bool isolated = false;

} // namespace

namespace UserStorageIsolation {

bool isOn()
{
    return isolated;
}

void setOn(bool on)
{
    isolated = on;
}

} // namespace UserStorageIsolation
