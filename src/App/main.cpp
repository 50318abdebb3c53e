#include "App/LumbryApp.h"
#include "App/OpenGLRendererProbe.h"
#include "Platform/Logging.h"

#include <QApplication>

#include <cstring>

int main(int argc, char *argv[])
{
    // Before anything can log: Qt writes the addresses it is handed into its own warnings.
    Logging::installRedactingMessageHandler();
    // Started by the application itself, to learn its display's OpenGL at no cost to it.
    if (argc == 2 && std::strcmp(argv[1], OpenGLRendererProbe::probeArgument) == 0)
        return OpenGLRendererProbe::probeMain(argc, argv);
    // Widgets only for the tray icon's menu; the windows are Qt Quick.
    QApplication application(argc, argv);
    LumbryApp app;
    return app.run();
}
