/*
 * Covers how Qt Quick's drawing path is chosen, from probing the OpenGL renderer to the decision.
 * A probe runs a command that prints the renderer's name and caches it together with the identity
 * of the graphics stack; a later launch reads it back only if the identity matches, and
 * chooseSceneGraphBackend() turns the name into a backend. A shell takes the place of the command,
 * and files in a temporary folder that of drivers and GPUs. The cache is read after the refreshed
 * signal, which marks the end of a probe whether or not it succeeded.
 */
#include "App/GraphicsStack.h"
#include "App/OpenGLRendererProbe.h"
#include "App/SceneGraphBackend.h"

#include "TestSupport/RunTask.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <optional>

#include <sys/stat.h>

using namespace Qt::StringLiterals;

namespace {

TEST(SceneGraphBackendTest, OnlyAGpuKeepsTheHardwarePath)
{
    const struct
    {
        const char *name;
        // The AMD name mentions LLVM just as llvmpipe's does, so matching on that word would send
        // a real GPU to software.
        std::optional<QString> renderer;
        QString backendOverride;
        SceneGraphBackend chosen;
    } cases[] = {
            {"llvmpipe", u"llvmpipe (LLVM 15.0.6, 256 bits)"_s, {}, SceneGraphBackend::software},
            {"softpipe", u"softpipe"_s, {}, SceneGraphBackend::software},
            {"classic Mesa rasteriser", u"Software Rasterizer"_s, {}, SceneGraphBackend::software},
            {"SwiftShader", u"Google SwiftShader"_s, {}, SceneGraphBackend::software},
            {"no OpenGL", u""_s, {}, SceneGraphBackend::software},
            {"not probed yet", std::nullopt, {}, SceneGraphBackend::software},
            {"Intel",
             u"Mesa Intel(R) UHD Graphics 620 (KBL GT2)"_s,
             {},
             SceneGraphBackend::platformDefault},
            {"AMD",
             u"AMD Radeon RX 6600 (navi23, LLVM 15.0.6, DRM 3.49, 6.1.0-13-amd64)"_s,
             {},
             SceneGraphBackend::platformDefault},
            {"NVIDIA",
             u"NVIDIA GeForce RTX 3060/PCIe/SSE2"_s,
             {},
             SceneGraphBackend::platformDefault},
            // QT_QUICK_BACKEND is Qt Quick's to read, whatever the renderer.
            {"override over llvmpipe", u"llvmpipe (LLVM 15.0.6, 256 bits)"_s, u"rhi"_s,
             SceneGraphBackend::platformDefault},
            {"override over a GPU", u"Mesa Intel(R) UHD Graphics 620"_s, u"software"_s,
             SceneGraphBackend::platformDefault},
    };
    for (const auto &choice : cases) {
        SCOPED_TRACE(choice.name);
        // An empty name means no OpenGL and nullopt no probe yet; both give software, so the
        // hardware path needs a known renderer. With an override set the renderer no longer
        // counts: even llvmpipe yields platformDefault, which leaves the choice to Qt Quick.
        EXPECT_EQ(chooseSceneGraphBackend(choice.renderer, choice.backendOverride), choice.chosen);
    }
}

// A graphics stack of the test's own: its libraries and GPUs are files in a folder of the test.
class GraphicsStackFixture
{
public:
    GraphicsStackFixture()
    {
        write(u"lib/libGLX_mesa.so.0"_s, "mesa 22.3.6");
        write(u"lib/dri/swrast_dri.so"_s, "mesa 22.3.6");
        write(u"lib/dri/iris_dri.so"_s, "mesa 22.3.6");
        write(u"drm/card0/device/vendor"_s, "0x8086\n");
        write(u"drm/card0/device/device"_s, "0x5917\n");
        write(u"drm/card0-eDP-1/status"_s, "connected\n");
        stack.qtVersion = u"6.4.2"_s;
        stack.platformName = u"xcb"_s;
        stack.environment = {u"DISPLAY=:0"_s};
        // libGLX_nvidia.so.0 is listed although the fixture never writes it: identity() has to
        // cope with a missing file and change once it appears.
        stack.files = {path(u"lib/libGLX_mesa.so.0"_s), path(u"lib/libGLX_nvidia.so.0"_s),
                       path(u"lib/dri"_s)};
        stack.gpuFolder = path(u"drm"_s);
    }

    QString path(const QString &name) const { return folder.filePath(name); }

    void write(const QString &name, const QByteArray &content) const
    {
        QDir().mkpath(QFileInfo(path(name)).path());
        QFile file(path(name));
        // A fatal assertion needs a function returning void and leaves only that function, so the
        // caller goes on after a failed write.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(content);
    }

    QTemporaryDir folder;
    GraphicsStack stack;
};

// A probe over a cache file of the test's own, run through a shell that answers as told.
class OpenGLRendererProbeTest : public testing::Test
{
protected:
    // Runs the probe to its end on the stack of `identity`.
    void probeAnswering(const QByteArray &identity, const QString &script)
    {
        OpenGLRendererProbe probe(cacheFile, identity);
        QSignalSpy refreshed(&probe, &OpenGLRendererProbe::refreshed);
        ASSERT_TRUE(probe.refreshUnlessKnown(u"/bin/sh"_s, {u"-c"_s, script}));
        // Waits for the end of the probe and not for a good answer: failing scripts raise the
        // signal as well.
        ASSERT_TRUE(TestSupport::runUntil([&] { return !refreshed.isEmpty(); }));
    }

    std::optional<QString> cachedOn(const QByteArray &identity) const
    {
        // A new probe for each read takes the answer from the file, as the next launch would, and
        // not from anything an earlier object holds in memory.
        return OpenGLRendererProbe(cacheFile, identity).cached();
    }

    QTemporaryDir folder;
    const QString cacheFile = folder.filePath(u"cache/pelfin/opengl-renderer"_s);
    const QByteArray laptop = "stack of the laptop";
    const QByteArray laptopUpdated = "stack of the laptop after an update";
};

TEST_F(OpenGLRendererProbeTest, KeepsWhatTheProbeFoundForTheNextLaunch)
{
    EXPECT_EQ(cachedOn(laptop), std::nullopt) << "nothing probed yet";

    probeAnswering(laptop, u"echo 'llvmpipe (LLVM 15.0.6, 256 bits)'"_s);
    EXPECT_EQ(cachedOn(laptop), u"llvmpipe (LLVM 15.0.6, 256 bits)"_s)
            << "read again at the next launch";
    EXPECT_EQ(QFile(cacheFile).permissions() & (QFile::ReadGroup | QFile::ReadOther),
              QFile::Permissions())
            << "the owner's only";

    OpenGLRendererProbe nextLaunch(cacheFile, laptop);
    EXPECT_FALSE(nextLaunch.refreshUnlessKnown(u"/bin/sh"_s, {u"-c"_s, u"echo other"_s}))
            << "the same stack is not probed again";

    EXPECT_EQ(cachedOn(laptopUpdated), std::nullopt) << "another stack's answer does not hold";
    // A bare echo prints an empty line, which is a complete answer: it is kept as an empty string
    // and stays distinct from nullopt.
    probeAnswering(laptopUpdated, u"echo"_s);
    EXPECT_EQ(cachedOn(laptopUpdated), u""_s) << "a display without OpenGL";
}

TEST_F(OpenGLRendererProbeTest, AnAnswerWithoutItsStackDoesNotHold)
{
    // As an earlier version left it: the renderer alone.
    QDir().mkpath(QFileInfo(cacheFile).path());
    QFile file(cacheFile);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The identity belongs on the first line, so here the renderer's name stands in its place and
    // matches neither the made-up stack nor the real one.
    file.write("Mesa Intel(R) UHD Graphics 620\n");
    file.close();
    EXPECT_EQ(cachedOn(laptop), std::nullopt);
    EXPECT_EQ(cachedOn(GraphicsStack::ofThisProcess().identity()), std::nullopt);
}

TEST_F(OpenGLRendererProbeTest, OnlyAWholeAnswerOfAFileOfItsOwnHolds)
{
    const struct
    {
        const char *name;
        // The layout is the identity, a newline, the renderer and a newline. A renderer of 256
        // characters is accepted and one of 4096 refused; the table does not fix where between
        // them the limit lies. The byte ff occurs nowhere in UTF-8, and e6 opens a three-byte
        // character that the newline cuts off.
        QByteArray contents;
        std::optional<QString> cached;
    } cases[] = {
            {"as the probe writes it", laptop + "\nllvmpipe\n", u"llvmpipe"_s},
            {"a renderer as long as an answer may be", laptop + '\n' + QByteArray(256, 'r') + '\n',
             QString(256, u'r')},
            {"a renderer longer than any answer", laptop + '\n' + QByteArray(4096, 'r') + '\n',
             std::nullopt},
            {"a renderer without its line's end", laptop + "\nllvmpipe", std::nullopt},
            {"a renderer that is not UTF-8", laptop + "\nllvmpipe \xff\n", std::nullopt},
            {"a renderer ending in half a character", laptop + "\nllvmpipe \xe6\n", std::nullopt},
    };
    QDir().mkpath(QFileInfo(cacheFile).path());
    for (const auto &test : cases) {
        SCOPED_TRACE(test.name);
        QFile file(cacheFile);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(test.contents);
        file.close();
        EXPECT_EQ(cachedOn(laptop), test.cached);
    }

    // The file has to go first because mkfifo fails on a path that exists. Opening a pipe for
    // reading normally blocks until a writer comes, and none does here, so a plain open would hang
    // the test.
    ASSERT_TRUE(QFile::remove(cacheFile));
    ASSERT_EQ(mkfifo(QFile::encodeName(cacheFile).constData(), 0600), 0);
    EXPECT_EQ(cachedOn(laptop), std::nullopt) << "a pipe in its place is not waited on";
}

TEST_F(OpenGLRendererProbeTest, AProbeThatFailsLeavesTheLastAnswer)
{
    // One stack's good answer is stored first, so each failure can be seen both to leave it alone
    // and to store nothing for the other stack.
    probeAnswering(laptop, u"echo 'Mesa Intel(R) UHD Graphics 620'"_s);
    // A probe prints one line of UTF-8: two lines, one cut short of its end, or bytes that are no
    // text are no answer (kept, two lines would read back as their first one alone).
    for (const QString &failing :
         {u"echo half; exit 1"_s, u"kill -SEGV $$"_s, u"printf 'llvmpipe\\nMesa\\n'"_s,
          u"printf llvmpipe"_s, u"printf 'llvmpipe \\377\\n'"_s}) {
        // The scripts fail in turn by exit code in spite of a whole line, by a signal, by a second
        // line, by a missing newline and by a byte that is not UTF-8. The doubled backslashes
        // reach the shell as single ones, for printf to interpret.
        SCOPED_TRACE(failing.toStdString());
        probeAnswering(laptopUpdated, failing);
        EXPECT_EQ(cachedOn(laptop), u"Mesa Intel(R) UHD Graphics 620"_s);
        EXPECT_EQ(cachedOn(laptopUpdated), std::nullopt) << "probed again at the next launch";
    }

    OpenGLRendererProbe probe(cacheFile, laptopUpdated);
    QSignalSpy refreshed(&probe, &OpenGLRendererProbe::refreshed);
    // A program that cannot be started still makes the call return true and still ends in the
    // signal, so a caller waiting for it is not left hanging.
    ASSERT_TRUE(probe.refreshUnlessKnown(folder.filePath(u"no-such-program"_s), {}));
    ASSERT_TRUE(TestSupport::runUntil([&] { return !refreshed.isEmpty(); }));
    EXPECT_EQ(cachedOn(laptop), u"Mesa Intel(R) UHD Graphics 620"_s);
}

// The first launch on a stack probes; the next one on the same stack keeps the answer, and one
// after a change that can change the renderer probes again.
TEST(GraphicsStackTest, OnlyAChangedStackIsProbedAgain)
{
    const struct
    {
        const char *name;
        std::function<void(GraphicsStackFixture &)> change;
        bool probes;
    } cases[] = {
            {"same stack", [](GraphicsStackFixture &) {}, false},
            {"a GPU's output plugged in",
             [](GraphicsStackFixture &fixture) {
                 // The folder of an output, card0-HDMI-A-1, sits beside card0 itself, so the
                 // identity has to tell outputs from GPUs; otherwise plugging in a monitor would
                 // cost a probe.
                 fixture.write(u"drm/card0-HDMI-A-1/status"_s, "connected\n");
             },
             false},
            {"Mesa updated",
             [](GraphicsStackFixture &fixture) {
                 fixture.write(u"lib/dri/swrast_dri.so"_s, "mesa 22.3.7 with a fix");
             },
             true},
            {"Mesa updated to the same size",
             [](GraphicsStackFixture &fixture) {
                 // Both version texts are eleven bytes long, so the size cannot tell them apart.
                 // Removing the file first makes the new one a separate file and not a rewrite of
                 // the old.
                 QFile::remove(fixture.path(u"lib/libGLX_mesa.so.0"_s));
                 fixture.write(u"lib/libGLX_mesa.so.0"_s, "mesa 22.3.7");
             },
             true},
            {"a driver added",
             [](GraphicsStackFixture &fixture) {
                 fixture.write(u"lib/dri/radeonsi_dri.so"_s, "mesa 22.3.6");
             },
             true},
            {"NVIDIA's driver installed",
             [](GraphicsStackFixture &fixture) {
                 fixture.write(u"lib/libGLX_nvidia.so.0"_s, "nvidia 525.147.05");
             },
             true},
            {"Qt updated",
             [](GraphicsStackFixture &fixture) { fixture.stack.qtVersion = u"6.4.3"_s; }, true},
            {"under Wayland",
             [](GraphicsStackFixture &fixture) {
                 fixture.stack.platformName = u"wayland"_s;
                 fixture.stack.environment = {u"WAYLAND_DISPLAY=wayland-0"_s};
             },
             true},
            {"another display",
             [](GraphicsStackFixture &fixture) { fixture.stack.environment = {u"DISPLAY=:99"_s}; },
             true},
            {"software OpenGL asked for",
             [](GraphicsStackFixture &fixture) {
                 fixture.stack.environment.append(u"LIBGL_ALWAYS_SOFTWARE=1"_s);
             },
             true},
            {"another GPU",
             [](GraphicsStackFixture &fixture) {
                 fixture.write(u"drm/card0/device/vendor"_s, "0x1002\n");
                 fixture.write(u"drm/card0/device/device"_s, "0x73ff\n");
             },
             true},
            {"a second GPU",
             [](GraphicsStackFixture &fixture) {
                 // Only the vendor is written: a GPU without a device file must change the
                 // identity too.
                 fixture.write(u"drm/card1/device/vendor"_s, "0x10de\n");
             },
             true},
    };
    for (const auto &launch : cases) {
        SCOPED_TRACE(launch.name);
        GraphicsStackFixture fixture;
        // The cache lies beside lib and drm, not inside them, so writing it does not touch the
        // folders that the stack describes.
        const QString cacheFile = fixture.path(u"cache/opengl-renderer"_s);
        OpenGLRendererProbe first(cacheFile, fixture.stack.identity());
        QSignalSpy refreshed(&first, &OpenGLRendererProbe::refreshed);
        ASSERT_TRUE(first.refreshUnlessKnown(u"/bin/sh"_s, {u"-c"_s, u"echo llvmpipe"_s}));
        ASSERT_TRUE(TestSupport::runUntil([&] { return !refreshed.isEmpty(); }));

        launch.change(fixture);
        // The identity is computed again after the change, while the first probe stored its answer
        // under the one from before.
        OpenGLRendererProbe next(cacheFile, fixture.stack.identity());
        // The two checks have to agree: a changed stack has nothing cached and starts a probe, an
        // unchanged one returns llvmpipe and starts none.
        EXPECT_EQ(next.cached(), launch.probes ? std::nullopt : std::optional(u"llvmpipe"_s));
        EXPECT_EQ(next.refreshUnlessKnown(u"/bin/sh"_s, {u"-c"_s, u"echo llvmpipe"_s}),
                  launch.probes);
        if (launch.probes) {
            QSignalSpy nextRefreshed(&next, &OpenGLRendererProbe::refreshed);
            // The probe started above is left to finish before it and the fixture's folder are
            // destroyed at the end of the pass.
            ASSERT_TRUE(TestSupport::runUntil([&] { return !nextRefreshed.isEmpty(); }));
        }
    }
}

TEST(GraphicsStackTest, ThisProcessHasOneIdentity)
{
    // Read twice as two launches would: a part that varied between reads would probe at every
    // launch.
    const QByteArray identity = GraphicsStack::ofThisProcess().identity();
    EXPECT_FALSE(identity.isEmpty());
    EXPECT_EQ(GraphicsStack::ofThisProcess().identity(), identity);
}

} // namespace
