// Which renderer draws the application's Qt Quick windows. Where the only OpenGL is a software
// rasteriser (Mesa's llvmpipe and its kin, as in a virtual machine or under Xvfb), Qt Quick's own
// software renderer starts faster and takes about half the memory, so it is chosen there; where a
// GPU driver answers, the hardware path stays. QT_QUICK_BACKEND, when set, decides instead.
#pragma once

#include <QString>

#include <optional>

enum class SceneGraphBackend { platformDefault, software };

// `renderer` is the OpenGL renderer (GL_RENDERER) of this display: none when it is not known yet,
// empty when there is no OpenGL. `backendOverride` is the value of QT_QUICK_BACKEND.
SceneGraphBackend chooseSceneGraphBackend(const std::optional<QString> &renderer,
                                          const QString &backendOverride);

// Whether `renderer` names an OpenGL drawn by the processor rather than a GPU.
bool isSoftwareRasteriser(const QString &renderer);

// Before the first window: tells Qt Quick to use `backend`.
void applySceneGraphBackend(SceneGraphBackend backend);
