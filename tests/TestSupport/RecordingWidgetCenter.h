// A widget center that counts the reloads it is asked for, installed as the shared one for its
// lifetime.
#pragma once

#include "Platform/WidgetCenter.h"
#include "TestSupport/Unowned.h"

#include <atomic>

namespace TestSupport {

class RecordingWidgetCenter final : public WidgetCenter
{
public:
    RecordingWidgetCenter() { WidgetCenter::setShared(unowned<WidgetCenter>(*this)); }
    ~RecordingWidgetCenter() override { WidgetCenter::setShared(nullptr); }
    RecordingWidgetCenter(const RecordingWidgetCenter &) = delete;
    RecordingWidgetCenter &operator=(const RecordingWidgetCenter &) = delete;

    void reloadAllTimelines() override { ++reloads; }

    std::atomic<int> reloads = 0;
};

} // namespace TestSupport
