// The OpenGL renderer of this display (its GL_RENDERER), as a probe found it at an earlier
// launch, for the choice of the scene graph's backend (SceneGraphBackend). Asking OpenGL in the
// application itself would load the driver into it: for a software OpenGL that costs about 200 ms
// and 60 MB, the very cost the answer is meant to spare. So a process of its own asks, after the
// first screen has settled, and leaves the answer in the cache folder for the next launches.
// The answer is kept with the identity of the graphics stack it was found on (GraphicsStack), and
// holds only for that one: the probe runs again only when the stack has changed.
//
// Main thread only.
#pragma once

#include <QByteArray>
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

    // Keeps its answer in `cacheFile`, for the graphics stack of that identity.
    OpenGLRendererProbe(QString cacheFile, QByteArray stackIdentity, QObject *parent = nullptr);
    ~OpenGLRendererProbe() override;

    // In the user's cache folder.
    static QString defaultCacheFile();

    // What a probe found on this graphics stack: none when no probe has answered on it yet (or
    // only on another stack), empty when the display had no OpenGL.
    std::optional<QString> cached() const;

    // Unless this stack's answer is known, runs `program` with `arguments` as the probe, at the
    // lowest processor priority, and keeps the line it prints when it ends well; a probe that
    // fails leaves the file as it was. A probe already running is left to finish. True when a
    // probe started.
    bool refreshUnlessKnown(const QString &program, const QStringList &arguments);

    // The probe process's whole work: prints the renderer on one line, an empty one when no
    // OpenGL context can be made.
    static int probeMain(int argc, char *argv[]);

    // The renderer a probe printed: none unless its output is one whole line of UTF-8, of a
    // renderer's length.
    static std::optional<QString> rendererInAnswer(const QByteArray &answer);
    // The cache file's contents for the renderer found on the stack of that identity, and the
    // renderer read back from them: none unless they begin with such a record whole.
    static QByteArray record(const QByteArray &stackIdentity, const QString &renderer);
    static std::optional<QString> rendererInRecord(const QByteArray &contents,
                                                   const QByteArray &stackIdentity);

Q_SIGNALS:
    // A probe has ended, whether or not it changed the answer.
    void refreshed();

private:
    void probeFinished(bool answered);

    const QString m_cacheFile;
    const QByteArray m_stackIdentity;
    QProcess *m_probe = nullptr;
};
