#include "App/OpenGLRendererProbe.h"

#include "Platform/Logging.h"
#include "Platform/PrivateFiles.h"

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
    // The stack's identity on the first line, the renderer on the second, each ended as the
    // probe ends them: a renderer line cut short by the bound is no renderer. A file of an
    // earlier version held the renderer alone, and names no stack.
    const QList<QByteArray> lines
            = file.read(m_stackIdentity.size() + longestAnswer + 2).split('\n');
    if (lines.size() < 3 || lines.at(0) != m_stackIdentity)
        return std::nullopt;
    return QString::fromUtf8(lines.at(1)).trimmed();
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
    const QByteArray answer = probe->readAll();
    if (!answered || answer.size() > longestAnswer) {
        qCWarning(lcUi) << "The OpenGL probe did not answer; the last answer stands";
    } else if (const QString renderer = QString::fromUtf8(answer).trimmed(); renderer != cached()) {
        if (!PrivateFiles::createPrivateDirectory(QFileInfo(m_cacheFile).path()))
            qCWarning(lcUi) << "Cannot make the folder for the OpenGL probe's answer";
        else if (const auto failure = PrivateFiles::replacePrivateFile(
                         m_cacheFile, m_stackIdentity + '\n' + renderer.toUtf8() + '\n'))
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
