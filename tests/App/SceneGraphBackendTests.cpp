#include "App/OpenGLRendererProbe.h"
#include "App/SceneGraphBackend.h"

#include "TestSupport/RunTask.h"

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

TEST(SceneGraphBackendTest, OnlyAGpuKeepsTheHardwarePath)
{
    const struct
    {
        const char *name;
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
        EXPECT_EQ(chooseSceneGraphBackend(choice.renderer, choice.backendOverride), choice.chosen);
    }
}

// A probe over a cache file of the test's own, run through a shell that answers as told.
class OpenGLRendererProbeTest : public testing::Test
{
protected:
    // Runs the probe to its end.
    void probeAnswering(const QString &script)
    {
        QSignalSpy refreshed(&probe, &OpenGLRendererProbe::refreshed);
        probe.refresh(u"/bin/sh"_s, {u"-c"_s, script});
        ASSERT_TRUE(TestSupport::runUntil([&] { return !refreshed.isEmpty(); }));
    }

    QTemporaryDir folder;
    const QString cacheFile = folder.filePath(u"cache/pelfin/opengl-renderer"_s);
    OpenGLRendererProbe probe {cacheFile};
};

TEST_F(OpenGLRendererProbeTest, KeepsWhatTheProbeFoundForTheNextLaunch)
{
    EXPECT_EQ(probe.cached(), std::nullopt) << "nothing probed yet";

    probeAnswering(u"echo 'llvmpipe (LLVM 15.0.6, 256 bits)'"_s);
    EXPECT_EQ(probe.cached(), u"llvmpipe (LLVM 15.0.6, 256 bits)"_s);
    EXPECT_EQ(OpenGLRendererProbe(cacheFile).cached(), u"llvmpipe (LLVM 15.0.6, 256 bits)"_s)
            << "read again at the next launch";
    EXPECT_EQ(QFile(cacheFile).permissions() & (QFile::ReadGroup | QFile::ReadOther),
              QFile::Permissions())
            << "the owner's only";

    probeAnswering(u"echo"_s);
    EXPECT_EQ(probe.cached(), u""_s) << "a display without OpenGL";
}

TEST_F(OpenGLRendererProbeTest, AProbeThatFailsLeavesTheLastAnswer)
{
    probeAnswering(u"echo 'Mesa Intel(R) UHD Graphics 620'"_s);
    for (const QString &failing : {u"echo half; exit 1"_s, u"kill -SEGV $$"_s}) {
        SCOPED_TRACE(failing.toStdString());
        probeAnswering(failing);
        EXPECT_EQ(probe.cached(), u"Mesa Intel(R) UHD Graphics 620"_s);
    }

    QSignalSpy refreshed(&probe, &OpenGLRendererProbe::refreshed);
    probe.refresh(folder.filePath(u"no-such-program"_s), {});
    ASSERT_TRUE(TestSupport::runUntil([&] { return !refreshed.isEmpty(); }));
    EXPECT_EQ(probe.cached(), u"Mesa Intel(R) UHD Graphics 620"_s);
}

} // namespace
