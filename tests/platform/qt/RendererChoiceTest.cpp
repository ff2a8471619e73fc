#include "platform/qt/RendererChoice.h"
#include "platform/qt/OpenGLProbe.h"

#include <gtest/gtest.h>

#include <thread>

namespace {

using Renderer = RendererChoice::Renderer;

struct Machine {
    std::string_view quickBackend;
    std::string_view rhiBackend;
    std::optional<std::string> glRenderer;
    Renderer expected;
    /// What the reason must name.
    std::string_view because;
};

TEST(RendererChoiceTest, TakesSoftwareWhereTheProcessorWouldDrawOpenGL) {
    const std::vector<Machine> machines = {
        // Mesa on a machine without a GPU, or without its driver
        {"", "", "llvmpipe (LLVM 15.0.6, 256 bits)", Renderer::Software, "llvmpipe (LLVM 15.0.6, 256 bits)"},
        {"", "", "softpipe", Renderer::Software, "softpipe"},
        {"", "", "Software Rasterizer", Renderer::Software, "Software Rasterizer"},
        {"", "", "zink Vulkan 1.3(llvmpipe (LLVM 15.0.6, 256 bits))", Renderer::Software, "zink"},
        {"", "", "Google SwiftShader", Renderer::Software, "SwiftShader"},
        {"", "", "D3D12 (Microsoft Basic Render Driver)", Renderer::Software, "Basic Render Driver"},
        {"", "", "GDI Generic", Renderer::Software, "GDI Generic"},
        // Real GPUs, one of whose names holds LLVM, and a virtual machine's that the host's GPU draws
        {"", "", "AMD Radeon RX 6600 (radeonsi, navi23, LLVM 15.0.6, DRM 3.49)", Renderer::OpenGL,
         "radeonsi"},
        {"", "", "Mesa Intel(R) UHD Graphics 620 (KBL GT2)", Renderer::OpenGL, "UHD Graphics 620"},
        {"", "", "NVIDIA GeForce RTX 3060/PCIe/SSE2", Renderer::OpenGL, "NVIDIA"},
        {"", "", "virgl (AMD Radeon RX 6600)", Renderer::OpenGL, "virgl"},
        // No OpenGL at all
        {"", "", std::nullopt, Renderer::Software, "no OpenGL context"},
    };
    for (const Machine& machine : machines) {
        int probes = 0;
        const RendererChoice choice = RendererChoice::For(machine.quickBackend, machine.rhiBackend, [&] {
            ++probes;
            return machine.glRenderer;
        });
        const std::string glRenderer = machine.glRenderer.value_or("none");
        EXPECT_EQ(choice.renderer, machine.expected) << glRenderer;
        EXPECT_NE(choice.reason.find(machine.because), std::string::npos) << choice.reason;
        EXPECT_EQ(probes, 1) << glRenderer;
    }
}

TEST(RendererChoiceTest, LeavesItToQtWhereTheEnvironmentSaysAndProbesNothing) {
    const std::vector<Machine> machines = {
        {"software", "", {}, Renderer::Qt, "QT_QUICK_BACKEND is \"software\""},
        {"rhi", "", {}, Renderer::Qt, "QT_QUICK_BACKEND is \"rhi\""},
        {"", "opengl", {}, Renderer::Qt, "QSG_RHI_BACKEND is \"opengl\""},
        {"", "vulkan", {}, Renderer::Qt, "QSG_RHI_BACKEND is \"vulkan\""},
        {"software", "vulkan", {}, Renderer::Qt, "QT_QUICK_BACKEND is \"software\""},
    };
    for (const Machine& machine : machines) {
        int probes = 0;
        const RendererChoice choice = RendererChoice::For(machine.quickBackend, machine.rhiBackend, [&] {
            ++probes;
            return std::optional<std::string>("llvmpipe (LLVM 15.0.6, 256 bits)");
        });
        EXPECT_EQ(choice.renderer, Renderer::Qt) << machine.because;
        EXPECT_EQ(choice.reason, machine.because);
        EXPECT_EQ(probes, 0) << machine.because;
    }
}

TEST(RendererChoiceTest, TellsTheLogWhichRendererAndWhy) {
    const auto probe = [] { return std::optional<std::string>("llvmpipe (LLVM 15.0.6, 256 bits)"); };
    EXPECT_EQ(
        RendererChoice::For("", "", probe).Describe(),
        "renderer: software, because OpenGL would be drawn by the processor, on \"llvmpipe (LLVM 15.0.6, "
        "256 bits)\"");
    EXPECT_EQ(
        RendererChoice::For("", "", [] { return std::optional<std::string>("NVIDIA GeForce RTX 3060"); })
            .Describe(),
        "renderer: OpenGL, because OpenGL runs on \"NVIDIA GeForce RTX 3060\"");
    EXPECT_EQ(RendererChoice::For("software", "", probe).Describe(),
              "renderer: as Qt is told, because QT_QUICK_BACKEND is \"software\"");
}

TEST(RendererChoiceTest, TheProbesChildAnswersOnlyByALineAndAnExitOfZero) {
    using namespace std::chrono_literals;
    const struct {
        std::string script;
        std::optional<std::string> answer;
        bool isTimedOut = false;
    } children[] = {
        {"echo 'llvmpipe (LLVM 15.0.6, 256 bits)'", "llvmpipe (LLVM 15.0.6, 256 bits)"},
        // A context whose driver gives no name, which is not one that the processor draws
        {"echo", ""},
        {"echo Mesa; echo more", "Mesa"},
        // No context, a crash and a cut-off answer
        {"exit 1", std::nullopt},
        {"echo llvmpipe; kill -SEGV $$", std::nullopt},
        {"printf llvmpipe", std::nullopt},
        // Two that would hold the game up without end, which are told apart from those that found nothing
        {"exec sleep 600", std::nullopt, true},
        {"echo llvmpipe; exec sleep 600", std::nullopt, true},
    };
    for (const auto& child : children) {
        OpenGLProbe probe("/bin/sh", {"-c", child.script}, 1s);
        EXPECT_EQ(probe.Answer(), child.answer) << child.script;
        EXPECT_EQ(probe.HasTimedOut(), child.isTimedOut) << child.script;
        // Asked again, it answers the same without a child.
        EXPECT_EQ(probe.Answer(), child.answer) << child.script;
        EXPECT_EQ(probe.HasTimedOut(), child.isTimedOut) << child.script;
    }
    OpenGLProbe missing("/nonexistent/emberwatch", {std::string(OpenGLProbe::Flag)});
    EXPECT_EQ(missing.Answer(), std::nullopt);
    EXPECT_FALSE(missing.HasTimedOut());
    // One that is never asked is ended with the game.
    { const OpenGLProbe unasked("/bin/sh", {"-c", "exec sleep 600"}); }
}

/// A probe that nothing waits for is given longer, so that a driver slow to load still answers.
TEST(RendererChoiceTest, AProbeInTheBackgroundWaitsLongerForASlowDriver) {
    using namespace std::chrono_literals;
    OpenGLProbe slow("/bin/sh", {"-c", "sleep 1; echo 'NVIDIA GeForce RTX 3060'"}, 100ms);
    slow.WaitLonger(OpenGLProbe::BackgroundPatience);
    EXPECT_FALSE(slow.HasEnded());
    while (!slow.HasEnded())
        std::this_thread::sleep_for(10ms);
    EXPECT_EQ(slow.Answer(), "NVIDIA GeForce RTX 3060");
    EXPECT_FALSE(slow.HasTimedOut());
}

} // namespace
