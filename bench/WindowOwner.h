// Which process a top-level X11 window belongs to, as the window says it through _NET_WM_PID.
#pragma once

#include <QtGlobal>

#include <xcb/xcb.h>

#include <cstdint>
#include <cstdlib>
#include <optional>

// `pidAtom` is the connection's atom for _NET_WM_PID; none when the window does not say.
inline std::optional<qint64> windowOwnerPid(xcb_connection_t *connection, xcb_window_t window,
                                            xcb_atom_t pidAtom)
{
    auto *reply = xcb_get_property_reply(
            connection, xcb_get_property(connection, 0, window, pidAtom, XCB_ATOM_CARDINAL, 0, 1),
            nullptr);
    std::optional<qint64> pid;
    if (reply && xcb_get_property_value_length(reply) == 4)
        pid = *static_cast<const uint32_t *>(xcb_get_property_value(reply));
    std::free(reply);
    return pid;
}
