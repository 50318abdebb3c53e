// The application object of the benchmarks that draw the views: the benchmarks' one application
// (ComposedBenchApplication.h), prepared as the application prepares itself for its views. It
// draws offscreen unless QT_QPA_PLATFORM names a platform, and with Qt Quick's software renderer
// (the application's where the only OpenGL is a software rasteriser) unless QT_QUICK_BACKEND names
// another. The plain event dispatcher stands in for GLib's, so that MainThreadPasses sees each
// wait (ProcessFigures.h). Ask for it before anything makes the plain one: the dispatcher and the
// renderer are chosen before the application object is made.
#pragma once

#include "ComposedBenchApplication.h"
#include "Views/ViewEngine.h"

#include <QQuickWindow>
#include <QtGlobal>

namespace Bench {

inline void ensureGuiApplication()
{
    static const bool made = [] {
        qputenv("QT_NO_GLIB", "1");
        if (qEnvironmentVariableIsEmpty("QT_QUICK_BACKEND"))
            QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
        ensureComposedApplication();
        ViewEngine::prepareApplication();
        return true;
    }();
    Q_UNUSED(made);
}

} // namespace Bench
