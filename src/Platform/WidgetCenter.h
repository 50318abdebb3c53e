// Asks the desktop widget host to redraw every widget from fresh data.
#pragma once

#include <memory>

class WidgetCenter
{
public:
    virtual ~WidgetCenter() = default;

    // Never blocks and never fails: when no widget host runs there is nothing to redraw.
    virtual void reloadAllTimelines() = 0;

    // The D-Bus client of the widget host unless a test installed another one.
    static std::shared_ptr<WidgetCenter> shared();
    // nullptr restores the D-Bus client.
    static void setShared(std::shared_ptr<WidgetCenter> center);
};
