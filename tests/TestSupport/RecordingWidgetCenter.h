// A widget center that counts the reloads it is asked for, installed as the shared one for its
// lifetime in place of the one before, which it puts back.
#pragma once

#include "Platform/WidgetCenter.h"
#include "TestSupport/Unowned.h"

#include <atomic>
#include <memory>

namespace TestSupport {

class RecordingWidgetCenter final : public WidgetCenter
{
public:
    RecordingWidgetCenter()
        : m_replaced(WidgetCenter::shared())
    {
        WidgetCenter::setShared(unowned<WidgetCenter>(*this));
    }
    ~RecordingWidgetCenter() override { WidgetCenter::setShared(m_replaced); }
    RecordingWidgetCenter(const RecordingWidgetCenter &) = delete;
    RecordingWidgetCenter &operator=(const RecordingWidgetCenter &) = delete;

    void reloadAllTimelines() override { ++reloads; }

    std::atomic<int> reloads = 0;

private:
    const std::shared_ptr<WidgetCenter> m_replaced;
};

} // namespace TestSupport
