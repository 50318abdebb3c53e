// What every QML engine of the application needs before it loads a view, in one place, so that
// the application, the widget host and the view tests load the views the same way.
#pragma once

class QQmlEngine;

namespace ViewEngine {

// Once, after the process's composition installed the theme, and before the first engine: the
// Basic style of the controls, which our palette customises, and Inter as the interface font,
// with the colour emoji font behind it. The bundled fonts wait for the first symbol (Symbols). Qt
// Quick's types are registered, so that a screen reader that listens from the start hears every
// item's name and state.
void prepareApplication();

// Makes "import Pelfin" resolve, re-evaluates the engine's translated texts whenever the
// language choice changes, so that a change shows without a restart, and builds the engine's
// asynchronous components a little in each pass of the event loop (PassIncubation).
void configure(QQmlEngine &engine);

} // namespace ViewEngine
