// The application object whose event loop the benchmarks of asynchronous work run on: made once,
// on first use, for the whole run.
#pragma once

#include <QCoreApplication>

namespace Bench {

inline void ensureApplication()
{
    static int argc = 1;
    static char name[] = "pelfin_bench";
    static char *argv[] = {name, nullptr};
    static QCoreApplication application(argc, argv);
}

} // namespace Bench
