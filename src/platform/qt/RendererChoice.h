#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

/// Which of Qt Quick's renderers draws the window, and why. OpenGL that the processor draws, as on a machine
/// without a GPU, costs several times what Qt's own software renderer does for the same frames, so such a
/// machine gets the software renderer although it can make an OpenGL context. The choice is Qt's own wherever
/// the environment tells Qt what to use.
struct RendererChoice {
    enum class Renderer {
        Qt, ///< whatever the environment has told Qt
        OpenGL,
        Software,
    };

    /// `quickBackend` and `rhiBackend` are the values of QT_QUICK_BACKEND and QSG_RHI_BACKEND, empty where
    /// they are not set. `probeOpenGL` makes an OpenGL context and returns its GL_RENDERER, or nothing where
    /// none can be made current; it is called only where neither variable decides.
    static RendererChoice For(std::string_view quickBackend, std::string_view rhiBackend,
                              const std::function<std::optional<std::string>()>& probeOpenGL);

    /// Whether `For` would call its probe: where neither variable is set.
    static bool IsProbeNeeded(std::string_view quickBackend, std::string_view rhiBackend);

    /// Whether a GL_RENDERER names one of the rasterizers that run on the processor.
    static bool IsDrawnByProcessor(std::string_view glRenderer);

    /// One line for the log: the renderer and the reason.
    std::string Describe() const;

    Renderer renderer = Renderer::Qt;
    std::string reason;
};
