#include "App/LumbryApp.h"
#include "Platform/Logging.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    // Before anything can log: Qt writes the addresses it is handed into its own warnings.
    Logging::installRedactingMessageHandler();
    // Widgets only for the tray icon's menu; the windows are Qt Quick.
    QApplication application(argc, argv);
    LumbryApp app;
    return app.run();
}
