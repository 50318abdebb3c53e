// Texts a desktop with its own widget system would show in its own language: widget
// descriptions and the configuration's titles. Here the gallery and the configuration window are
// our widget host's, which speaks the application's language everywhere else, so they follow the
// language chosen in the application too: a gallery half in Spanish and half in English reads as
// a fault. They stay keys of the catalogue under the "WidgetSystemTexts" context.
#pragma once

#include <QString>

namespace SystemTexts {

inline constexpr char context[] = "WidgetSystemTexts";

// The key translated into the language chosen in the application at the moment of the call.
// Not named "translate": lupdate takes a call of that name for QCoreApplication's and, finding
// no literal in it, skips the key marked inside.
QString inChosenLanguage(const char *key);

} // namespace SystemTexts
