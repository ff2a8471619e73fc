#include "platform/qt/RendererChoice.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <cctype>

namespace {

/// Parts of the GL_RENDERER of the rasterizers that run on the processor: Mesa's three (llvmpipe, softpipe
/// and the old swrast, which calls itself "Software Rasterizer"), Google's, Windows' own and its WARP under
/// Mesa's Direct3D 12 driver, and Apple's. Mesa's layered drivers name the one beneath, as "zink (llvmpipe
/// …)" does.
constexpr std::array ProcessorRasterizers = {
    "llvmpipe",
    "softpipe",
    "swrast",
    "software rasterizer",
    "swiftshader",
    "gdi generic",
    "basic render driver",
    "apple software renderer",
};

std::string Lowered(std::string_view text) {
    std::string lowered(text);
    std::transform(lowered.begin(), lowered.end(), lowered.begin(),
                   [](unsigned char letter) { return static_cast<char>(std::tolower(letter)); });
    return lowered;
}

} // namespace

RendererChoice RendererChoice::For(std::string_view quickBackend, std::string_view rhiBackend,
                                   const std::function<std::optional<std::string>()>& probeOpenGL) {
    if (!quickBackend.empty())
        return {Renderer::Qt, fmt::format("QT_QUICK_BACKEND is \"{}\"", quickBackend)};
    if (!rhiBackend.empty())
        return {Renderer::Qt, fmt::format("QSG_RHI_BACKEND is \"{}\"", rhiBackend)};

    const std::optional<std::string> glRenderer = probeOpenGL();
    if (!glRenderer)
        return {Renderer::Software, "no OpenGL context can be made"};
    if (IsDrawnByProcessor(*glRenderer))
        return {Renderer::Software,
                fmt::format("OpenGL would be drawn by the processor, on \"{}\"", *glRenderer)};
    return {Renderer::OpenGL, fmt::format("OpenGL runs on \"{}\"", *glRenderer)};
}

bool RendererChoice::IsProbeNeeded(std::string_view quickBackend, std::string_view rhiBackend) {
    return quickBackend.empty() && rhiBackend.empty();
}

bool RendererChoice::IsDrawnByProcessor(std::string_view glRenderer) {
    const std::string lowered = Lowered(glRenderer);
    return std::any_of(ProcessorRasterizers.begin(), ProcessorRasterizers.end(),
                       [&](std::string_view part) { return lowered.find(part) != std::string::npos; });
}

std::string RendererChoice::Describe() const {
    constexpr std::array Names = {"as Qt is told", "OpenGL", "software"};
    return fmt::format("renderer: {}, because {}", Names.at(static_cast<size_t>(renderer)), reason);
}
