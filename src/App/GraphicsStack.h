// What decides the OpenGL renderer this display gets, read without loading OpenGL: Qt's version
// and platform plug-in, the display and the variables that steer the GL loaders, the GL
// libraries and drivers installed, and the GPUs with their kernel drivers. Two launches with the
// same identity get the same renderer, so what a probe found holds until the identity changes
// (OpenGLRendererProbe). Reading it costs a few dozen file look-ups.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

struct GraphicsStack
{
    QString qtVersion;
    QString platformName;
    // "NAME=value" of each variable that can change the renderer (the display's among them).
    QStringList environment;
    // Each counts by its name, size, modification time and inode, so that a package's update
    // (which replaces a file by another) shows; a folder counts by every file in it. A missing
    // one counts as missing, so that an installed driver shows too.
    QStringList files;
    // The kernel's DRM devices (/sys/class/drm): each card counts by its PCI vendor and device
    // and the name of its driver.
    QString gpuFolder;

    // This process's, once its QGuiApplication exists.
    static GraphicsStack ofThisProcess();

    // A digest of everything above, the same for the same stack.
    QByteArray identity() const;
};
