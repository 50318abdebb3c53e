/*
 * Turns reload calls into requests of one QuietPass, so ten calls before it runs make one reload.
 */
#include "Platform/QuietWidgetCenter.h"

#include <utility>

QuietWidgetCenter::QuietWidgetCenter(std::shared_ptr<WidgetCenter> center)
    : m_center(std::move(center))
    , m_reload([this] { m_center->reloadAllTimelines(); })
{ }

void QuietWidgetCenter::reloadAllTimelines()
{
    m_reload.request();
}
