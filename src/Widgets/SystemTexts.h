// Texts the desktop shows in its own language rather than the application's: widget
// descriptions and the configuration's titles. They are keys of the catalogue under the
// "WidgetSystemTexts" context, so that the application's language choice never reaches them.
#pragma once

#include <QString>

namespace SystemTexts {

inline constexpr char context[] = "WidgetSystemTexts";

// The key translated into the session's language (Spanish when the session prefers it,
// else English), whatever the application's choice.
QString translate(const char *key);

} // namespace SystemTexts
