// The application object of the benchmarks that draw the views: a QGuiApplication made once, on
// first use, for the whole run, with what the application shares installed (a reporter that drops
// every report among it) and prepared as the application prepares itself for its views. It draws
// offscreen unless QT_QPA_PLATFORM names a platform, and with Qt Quick's software renderer (the
// application's where the only OpenGL is a software rasteriser) unless QT_QUICK_BACKEND names
// another. The plain event dispatcher stands in for GLib's, so that MainThreadPasses sees each
// wait (ProcessFigures.h).
#pragma once

#include "App/ApplicationShared.h"
#include "Platform/ErrorReporter.h"
#include "Views/ViewEngine.h"

#include <QGuiApplication>
#include <QQuickWindow>

namespace Bench {

inline void ensureGuiApplication()
{
    static const bool made = [] {
        qputenv("QT_NO_GLIB", "1");
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        if (qEnvironmentVariableIsEmpty("QT_QUICK_BACKEND"))
            QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
        static int argc = 1;
        static char name[] = "pelfin_bench";
        static char *argv[] = {name, nullptr};
        // Never destroyed: at the process's exit Qt's own globals go before a static one, and
        // its destructor's clean-up routines then crash.
        new QGuiApplication(argc, argv);
        ErrorReporter::setShared(ErrorReporter::makeDropping());
        ApplicationShared::install();
        ViewEngine::prepareApplication();
        return true;
    }();
    Q_UNUSED(made);
}

} // namespace Bench
