#include "App/LumbryApp.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    // Widgets only for the tray icon's menu; the windows are Qt Quick.
    QApplication application(argc, argv);
    LumbryApp app;
    return app.run();
}
