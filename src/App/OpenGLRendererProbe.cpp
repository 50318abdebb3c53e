#include "App/OpenGLRendererProbe.h"

#include "Platform/Logging.h"
#include "Platform/PrivateFiles.h"
#include "Platform/StrictUtf8.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QProcess>
#include <QStandardPaths>

#include <cstdio>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

// A renderer's name is one short line; anything longer is not one.
constexpr qint64 longestAnswer = 256;

// The renderer a line names, without its line's end. Text that is not UTF-8 names none: read
// with stand-ins for its bytes, it would be kept longer than it came.
std::optional<QString> rendererOnLine(QByteArrayView line)
{
    if (line.size() > longestAnswer)
        return std::nullopt;
    const std::optional<QString> renderer = strictUtf8(line);
    return renderer ? std::optional(renderer->trimmed()) : std::nullopt;
}

} // namespace

OpenGLRendererProbe::OpenGLRendererProbe(QString cacheFile, QByteArray stackIdentity,
                                         QObject *parent)
    : QObject(parent)
    , m_cacheFile(std::move(cacheFile))
    , m_stackIdentity(std::move(stackIdentity))
{ }

OpenGLRendererProbe::~OpenGLRendererProbe() = default;

QString OpenGLRendererProbe::defaultCacheFile()
{
    const QString cache = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation);
    return cache.isEmpty() ? QString() : cache + u"/pelfin/opengl-renderer"_s;
}

std::optional<QString> OpenGLRendererProbe::cached() const
{
    // Only a file of its own: opening a pipe left in its place would wait for a writer.
    QFile file(m_cacheFile);
    if (m_cacheFile.isEmpty() || !QFileInfo(m_cacheFile).isFile()
        || !file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return rendererInRecord(file.read(m_stackIdentity.size() + longestAnswer + 2), m_stackIdentity);
}

std::optional<QString> OpenGLRendererProbe::rendererInAnswer(const QByteArray &answer)
{
    // A line more would be kept, and read back as the first line alone.
    if (!answer.endsWith('\n') || answer.count('\n') != 1)
        return std::nullopt;
    return rendererOnLine(QByteArrayView(answer).chopped(1));
}

QByteArray OpenGLRendererProbe::record(const QByteArray &stackIdentity, const QString &renderer)
{
    return stackIdentity + '\n' + renderer.toUtf8() + '\n';
}

std::optional<QString> OpenGLRendererProbe::rendererInRecord(const QByteArray &contents,
                                                             const QByteArray &stackIdentity)
{
    // The stack's identity on the first line, the renderer on the second, each ended as the
    // probe ends them: a renderer line cut short by the bound is no renderer. A file of an
    // earlier version held the renderer alone, and names no stack.
    const QList<QByteArray> lines = contents.split('\n');
    if (lines.size() < 3 || lines.at(0) != stackIdentity)
        return std::nullopt;
    return rendererOnLine(lines.at(1));
}

bool OpenGLRendererProbe::refreshUnlessKnown(const QString &program, const QStringList &arguments)
{
    if (m_probe || m_cacheFile.isEmpty() || cached())
        return false;
    m_probe = new QProcess(this);
    m_probe->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // Whatever the application is doing meanwhile comes first.
    m_probe->setChildProcessModifier([] { std::ignore = nice(19); });
    connect(m_probe, &QProcess::finished, this, [this](int exitCode, QProcess::ExitStatus status) {
        probeFinished(status == QProcess::NormalExit && exitCode == 0);
    });
    connect(m_probe, &QProcess::errorOccurred, this, [this](QProcess::ProcessError error) {
        if (error == QProcess::FailedToStart)
            probeFinished(false);
    });
    m_probe->start(program, arguments);
    return true;
}

void OpenGLRendererProbe::probeFinished(bool answered)
{
    QProcess *probe = std::exchange(m_probe, nullptr);
    probe->deleteLater();
    const std::optional<QString> renderer
            = answered ? rendererInAnswer(probe->readAll()) : std::nullopt;
    if (!renderer) {
        qCWarning(lcUi) << "The OpenGL probe did not answer; the last answer stands";
    } else if (renderer != cached()) {
        if (!PrivateFiles::createPrivateDirectory(QFileInfo(m_cacheFile).path()))
            qCWarning(lcUi) << "Cannot make the folder for the OpenGL probe's answer";
        else if (const auto failure = PrivateFiles::replacePrivateFile(
                         m_cacheFile, record(m_stackIdentity, *renderer)))
            qCWarning(lcUi) << "Cannot keep the OpenGL probe's answer:" << *failure;
    }
    Q_EMIT refreshed();
}

int OpenGLRendererProbe::probeMain(int argc, char *argv[])
{
    QGuiApplication application(argc, argv);
    QOffscreenSurface surface;
    surface.create();
    QOpenGLContext context;
    QByteArray renderer;
    if (context.create() && context.makeCurrent(&surface)) {
        if (const auto *name = context.functions()->glGetString(GL_RENDERER))
            renderer = reinterpret_cast<const char *>(name);
        context.doneCurrent();
    }
    std::printf("%s\n", renderer.constData());
    return 0;
}
