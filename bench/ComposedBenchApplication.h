// The application object of the benchmarks that reach the services and view models, made once, on
// first use, for the whole run, with what the application shares for its whole run installed over
// it (ApplicationShared), a reporter that drops every report and the analytics of a build that
// configures none. A QGuiApplication, since the theme gives it its palette; it draws nothing,
// offscreen unless QT_QPA_PLATFORM names a platform.
#pragma once

#include "App/ApplicationShared.h"
#include "Platform/ErrorReporter.h"
#include "Services/AnalyticsClient.h"

#include <QGuiApplication>
#include <QtGlobal>

namespace Bench {

inline void ensureComposedApplication()
{
    static const bool made = [] {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        static int argc = 1;
        static char name[] = "pelfin_bench";
        static char *argv[] = {name, nullptr};
        // Never destroyed: at the process's exit Qt's own globals go before a static one, and
        // its destructor's clean-up routines then crash.
        new QGuiApplication(argc, argv);
        ErrorReporter::setShared(ErrorReporter::makeDropping());
        AnalyticsClient::setShared(AnalyticsClient::makeDropping());
        ApplicationShared::install();
        return true;
    }();
    Q_UNUSED(made);
}

} // namespace Bench
