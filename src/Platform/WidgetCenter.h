// Asks the desktop widget host to redraw every widget from fresh data.
#pragma once

#include <memory>

class WidgetCenter
{
public:
    virtual ~WidgetCenter() = default;

    // Never blocks and never fails: when no widget host runs there is nothing to redraw.
    virtual void reloadAllTimelines() = 0;

    // The client of the widget host on the session bus, asking in a quiet pass of its own
    // (QuietWidgetCenter).
    static std::shared_ptr<WidgetCenter> createOverSessionBus();

    // The one installed; none stops the program.
    static std::shared_ptr<WidgetCenter> shared();
    static void setShared(std::shared_ptr<WidgetCenter> center);
};
