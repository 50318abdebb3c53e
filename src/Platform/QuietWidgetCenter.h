// Passes the reloads asked for on to another widget center in a pass of the main thread's event
// loop of its own (QuietPass), one for all those asked until then. The first reload of a process
// opens its connection to the session bus, a few milliseconds, and it is asked for by work that
// holds the main thread long enough already: a snapshot landing on home, a language or currency
// taken in. Main thread only.
#pragma once

#include "Platform/QuietPass.h"
#include "Platform/WidgetCenter.h"

#include <memory>

class QuietWidgetCenter final : public WidgetCenter
{
public:
    explicit QuietWidgetCenter(std::shared_ptr<WidgetCenter> center);

    void reloadAllTimelines() override;

private:
    const std::shared_ptr<WidgetCenter> m_center;
    QuietPass m_reload;
};
