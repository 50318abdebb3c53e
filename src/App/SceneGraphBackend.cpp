#include "App/SceneGraphBackend.h"

#include <QQuickWindow>
#include <QSGRendererInterface>

#include <algorithm>
#include <array>

using namespace Qt::StringLiterals;

SceneGraphBackend chooseSceneGraphBackend(const std::optional<QString> &renderer,
                                          const QString &backendOverride)
{
    // Qt Quick reads the variable itself.
    if (!backendOverride.isEmpty())
        return SceneGraphBackend::platformDefault;
    // Not known yet: the software renderer draws everywhere, and costs least where there is no
    // GPU; a GPU is used from the launch after the one that found it.
    if (!renderer || renderer->isEmpty() || isSoftwareRasteriser(*renderer))
        return SceneGraphBackend::software;
    return SceneGraphBackend::platformDefault;
}

bool isSoftwareRasteriser(const QString &renderer)
{
    // Mesa's rasterisers ("llvmpipe (LLVM 15.0.6, 256 bits)", "softpipe", the classic
    // "Software Rasterizer" and its "swrast" driver) and Google's SwiftShader.
    static const std::array names = {u"llvmpipe"_s, u"softpipe"_s, u"software rasterizer"_s,
                                     u"swrast"_s, u"swiftshader"_s};
    return std::ranges::any_of(names, [&renderer](const QString &name) {
        return renderer.contains(name, Qt::CaseInsensitive);
    });
}

void applySceneGraphBackend(SceneGraphBackend backend)
{
    if (backend == SceneGraphBackend::software)
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
}
