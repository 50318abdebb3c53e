// The OpenGL renderer of this display (its GL_RENDERER), as a probe found it at an earlier
// launch, for the choice of the scene graph's backend (SceneGraphBackend). Asking OpenGL in the
// application itself would load the driver into it: for a software OpenGL that costs about 200 ms
// and 60 MB, the very cost the answer is meant to spare. So a process of its own asks, after the
// first screen has settled, and leaves the answer in the cache folder for the next launch.
//
// Main thread only.
#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

#include <optional>

class QProcess;

class OpenGLRendererProbe : public QObject
{
    Q_OBJECT

public:
    // The argument that makes the application a probe (probeMain).
    static constexpr const char *probeArgument = "--probe-opengl-renderer";

    // Keeps its answer in `cacheFile`.
    explicit OpenGLRendererProbe(QString cacheFile, QObject *parent = nullptr);
    ~OpenGLRendererProbe() override;

    // In the user's cache folder.
    static QString defaultCacheFile();

    // What the last probe found: none when no probe has answered yet, empty when the display had
    // no OpenGL.
    std::optional<QString> cached() const;

    // Runs `program` with `arguments` as the probe, at the lowest processor priority, and keeps
    // the line it prints when it ends well; a probe that fails leaves the last answer as it was.
    // A probe already running is left to finish.
    void refresh(const QString &program, const QStringList &arguments);

    // The probe process's whole work: prints the renderer on one line, an empty one when no
    // OpenGL context can be made.
    static int probeMain(int argc, char *argv[]);

Q_SIGNALS:
    // A probe has ended, whether or not it changed the answer.
    void refreshed();

private:
    void probeFinished(bool answered);

    const QString m_cacheFile;
    QProcess *m_probe = nullptr;
};
