/*
 * Owns the SDL video system, the window, its OpenGL context and the mouse cursor, and answers
 * questions about their sizes and state. The constructor starts video, then tries each OpenGL
 * version with a fresh window until a context is made, and shows the window last. It throws
 * `PlatformError` if there is no display or no context. SDL sizes windows in points while drawing
 * counts in pixels, and `PixelsPerPoint` gives the ratio between them.
 */
#include "engine/platform/Window.h"

#include "base/Math.h"
#include "engine/assets/Image.h"

#include <SDL.h>
#include <epoxy/gl.h>
#include <fmt/core.h>

#include <algorithm>
#include <array>

namespace Tarnwick::Engine {
namespace {

struct GlVersion {
    int Profile;
    int Major;
    int Minor;
};

// In order of preference: the ES version is tried only when desktop OpenGL fails.
constexpr std::array GlVersions{GlVersion{SDL_GL_CONTEXT_PROFILE_CORE, 3, 3},
                                GlVersion{SDL_GL_CONTEXT_PROFILE_ES, 3, 0}};
constexpr Resolution SmallestWindow{640, 360};

void Request(const GlVersion& version) {
    // Attributes persist between calls, so a failed try would otherwise leak into the next.
    SDL_GL_ResetAttributes();
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, version.Profile);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, version.Major);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, version.Minor);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }
    // The renderer draws into targets of its own, and only copies the result here.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
}

/// The drivers that can show a window. Left to itself and finding no display, SDL settles for one that shows nothing.
std::string DisplayDrivers() {
    // Trying Wayland without this folder only prints an error of its own.
    const bool mayHaveWayland = SDL_getenv("XDG_RUNTIME_DIR") != nullptr;
    std::string drivers;
    for (int index = 0; index < SDL_GetNumVideoDrivers(); ++index) {
        const std::string_view driver = SDL_GetVideoDriver(index);
        // With x11, wayland and dummy built in and that folder unset, the list is `x11`.
        if (driver != "offscreen" && driver != "dummy" && driver != "evdev" &&
            (driver != "wayland" || mayHaveWayland)) {
            drivers += fmt::format("{}{}", drivers.empty() ? "" : ",", driver);
        }
    }
    return drivers;
}

/// With the first of `drivers` that works, unless the variable SDL_VIDEODRIVER names others.
bool StartVideo(const std::string& drivers) {
    SDL_SetHint(SDL_HINT_VIDEODRIVER, drivers.c_str());
    return SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
}

Resolution Scaled(Resolution size, float factor) {
    return {RoundToInt(static_cast<float>(size.Width) * factor), RoundToInt(static_cast<float>(size.Height) * factor)};
}

int GraphicsMemoryMegabytes() {
    // The zeros stay when neither extension exists. The ATI query writes four values, the NVX one
    // a single value; both count kilobytes, so 8388608 gives 8192. The ATI figure is the memory
    // now free, not the total.
    std::array<GLint, 4> kilobytes{};
    if (epoxy_has_gl_extension("GL_NVX_gpu_memory_info")) {
        glGetIntegerv(GL_GPU_MEMORY_INFO_DEDICATED_VIDMEM_NVX, kilobytes.data());
    } else if (epoxy_has_gl_extension("GL_ATI_meminfo")) {
        glGetIntegerv(GL_TEXTURE_FREE_MEMORY_ATI, kilobytes.data());
    }
    return kilobytes.front() / 1024;
}

SDL_Cursor* CreateCursor(const Image& image) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, image.Width, image.Height, 32, SDL_PIXELFORMAT_RGBA32);
    if (surface == nullptr) {
        return nullptr;
    }
    const std::ptrdiff_t rowBytes = std::ptrdiff_t{image.Width} * Image::BytesPerPixel;
    for (std::ptrdiff_t row = 0; row < image.Height; ++row) {
        // The image starts with its bottom row and the surface with its top: at a height of 32,
        // surface row 0 takes image row 31. The surface's rows may be padded, so it steps by
        // `pitch`.
        std::copy_n(image.Pixels.begin() + (image.Height - 1 - row) * rowBytes, rowBytes,
                    static_cast<std::uint8_t*>(surface->pixels) + row * surface->pitch);
    }
    SDL_Cursor* cursor = SDL_CreateColorCursor(surface, 0, 0);
    SDL_FreeSurface(surface);
    return cursor;
}

} // namespace

Window::Video::Video(Visibility visibility) {
    // Keeps SDL from also reporting a touch as the mouse, or the mouse as a touch.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    // Read when video starts, so it must be set first.
    SDL_SetHint(SDL_HINT_WINDOWS_DPI_AWARENESS, "permonitorv2");
    // A system without the off-screen driver makes do with a hidden window.
    if (visibility == Visibility::OffScreen && StartVideo("offscreen")) {
        return;
    }
    if (!StartVideo(DisplayDrivers())) {
        throw PlatformError(fmt::format("No display is available ({}).", SDL_GetError()));
    }
}

Window::Video::~Video() {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void Window::Release::operator()(SDL_Window* window) const {
    SDL_DestroyWindow(window);
}

void Window::Release::operator()(SDL_Cursor* cursor) const {
    SDL_FreeCursor(cursor);
}

void Window::Release::operator()(void* context) const {
    SDL_GL_DeleteContext(context);
}

Window::Window(const std::string& title, Resolution size, Visibility visibility) : _video(visibility) {
    // A window larger than the screen hangs over its edges, and some systems keep it there when it goes full screen.
    if (SDL_DisplayMode desktop; visibility == Visibility::OnScreen && SDL_GetDesktopDisplayMode(0, &desktop) == 0) {
        size = {std::min(size.Width, desktop.w), std::min(size.Height, desktop.h)};
    }
    // Hidden until a context exists, so that failed tries do not flash up.
    const Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN;
    for (const GlVersion& version : GlVersions) {
        // The window picks its pixel format and its GL library when it is made, so each try needs a new one.
        _window.reset();
        Request(version);
        _window.reset(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.Width,
                                       size.Height, flags));
        _context.reset(_window ? SDL_GL_CreateContext(_window.get()) : nullptr);
        if (_context) {
            break;
        }
    }
    if (!_context) {
        throw PlatformError(fmt::format("Neither OpenGL 3.3 nor OpenGL ES 3.0 is available ({}).", SDL_GetError()));
    }
    // SDL may start with text input on; typed text is wanted only on request.
    SetTextEntry(false);
    if (visibility == Visibility::OnScreen) {
        SDL_SetWindowMinimumSize(_window.get(), SmallestWindow.Width, SmallestWindow.Height);
        SDL_ShowWindow(_window.get());
    }
}

Window::~Window() = default;

GraphicsFacts Window::DescribeGraphics() const {
    const int version = epoxy_gl_version();
    GraphicsFacts facts;
    facts.DeviceName = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    // epoxy gives 33 for version 3.3 and 30 for 3.0.
    facts.ApiName = fmt::format("OpenGL {}{}.{}", epoxy_is_desktop_gl() ? "" : "ES ", version / 10, version % 10);
    facts.MemoryMegabytes = GraphicsMemoryMegabytes();
    glGetIntegerv(GL_MAX_SAMPLES, &facts.MaxMultisamples);
    return facts;
}

Resolution Window::Size() const {
    Resolution size;
    SDL_GL_GetDrawableSize(_window.get(), &size.Width, &size.Height);
    return size;
}

Resolution Window::SizeInPoints() const {
    Resolution size;
    SDL_GetWindowSize(_window.get(), &size.Width, &size.Height);
    // At least 1, as `PixelsPerPoint` divides by the width.
    return {std::max(1, size.Width), std::max(1, size.Height)};
}

Resolution Window::NativeSize() const {
    SDL_DisplayMode mode;
    // SDL gives the desktop in points: 1440 by 900 at 2 pixels per point makes 2880 by 1800. If
    // the query fails, the window's own size stands in.
    return SDL_GetDesktopDisplayMode(Monitor(), &mode) == 0 ? Scaled({mode.w, mode.h}, PixelsPerPoint()) : Size();
}

std::vector<Resolution> Window::Resolutions() const {
    // The native size comes first and may turn up again among the modes, as may a size offered at
    // several refresh rates.
    std::vector<Resolution> sizes{NativeSize()};
    for (int index = 0; index < SDL_GetNumDisplayModes(Monitor()); ++index) {
        SDL_DisplayMode mode;
        if (SDL_GetDisplayMode(Monitor(), index, &mode) == 0) {
            sizes.push_back({mode.w, mode.h});
        }
    }
    return sizes;
}

WindowMode Window::Mode() const {
    // The desktop flag contains the `SDL_WINDOW_FULLSCREEN` bit plus one more, so the mask keeps
    // both bits and tells the two kinds apart.
    switch (SDL_GetWindowFlags(_window.get()) & SDL_WINDOW_FULLSCREEN_DESKTOP) {
    case SDL_WINDOW_FULLSCREEN_DESKTOP: return WindowMode::Borderless;
    case SDL_WINDOW_FULLSCREEN: return WindowMode::Exclusive;
    default: return WindowMode::Windowed;
    }
}

// Borderless ignores `size` and covers the desktop; it is also what an exclusive request falls
// back to when any step fails.
void Window::SetResolution(Resolution size, WindowMode mode) {
    SDL_Window* window = _window.get();
    if (mode == WindowMode::Windowed) {
        const Resolution points = Scaled(size, 1.0f / PixelsPerPoint());
        const auto centred = static_cast<int>(SDL_WINDOWPOS_CENTERED_DISPLAY(static_cast<unsigned>(Monitor())));
        // The window leaves full screen and any maximised state before it is resized, and is
        // centred last because the centre depends on the new size.
        SDL_SetWindowFullscreen(window, 0);
        SDL_RestoreWindow(window);
        SDL_SetWindowSize(window, points.Width, points.Height);
        SDL_SetWindowPosition(window, centred, centred);
        return;
    }
    if (mode == WindowMode::Exclusive) {
        const SDL_DisplayMode wanted{
            .format = 0, .w = size.Width, .h = size.Height, .refresh_rate = 0, .driverdata = nullptr};
        SDL_DisplayMode closest;
        if (SDL_GetClosestDisplayMode(Monitor(), &wanted, &closest) != nullptr &&
            SDL_SetWindowDisplayMode(window, &closest) == 0 &&
            SDL_SetWindowFullscreen(window, SDL_WINDOW_FULLSCREEN) == 0) {
            return;
        }
    }
    SDL_SetWindowFullscreen(window, SDL_WINDOW_FULLSCREEN_DESKTOP);
}

bool Window::HasFocus() const {
    return (SDL_GetWindowFlags(_window.get()) & SDL_WINDOW_INPUT_FOCUS) != 0;
}

bool Window::IsMinimised() const {
    return (SDL_GetWindowFlags(_window.get()) & SDL_WINDOW_MINIMIZED) != 0;
}

void Window::SetVSync(bool on) {
    SDL_GL_SetSwapInterval(on ? 1 : 0);
}

void Window::SetCursor(const Image* image) {
    SDL_Cursor* cursor = image != nullptr ? CreateCursor(*image) : nullptr;
    // The new cursor goes in before `_cursor` frees the old one, so the one in use is not freed.
    // The default cursor belongs to SDL and is not stored. An image that cannot be turned into a
    // cursor also gives the default.
    SDL_SetCursor(cursor != nullptr ? cursor : SDL_GetDefaultCursor());
    _cursor.reset(cursor);
}

void Window::SetTextEntry(bool on) {
    if (on) {
        SDL_StartTextInput();
    } else {
        SDL_StopTextInput();
    }
}

std::string Window::Clipboard() const {
    const std::unique_ptr<char, decltype(&SDL_free)> text(SDL_GetClipboardText(), &SDL_free);
    return text ? text.get() : "";
}

void Window::SetClipboard(const std::string& text) {
    SDL_SetClipboardText(text.c_str());
}

void Window::Swap() {
    SDL_GL_SwapWindow(_window.get());
}

float Window::PixelsPerPoint() const {
    // 2880 pixels over 1440 points give 2. A drawable of width 0 still gives 1, so `SetResolution`
    // can divide by the result.
    return std::max(1.0f, static_cast<float>(Size().Width) / static_cast<float>(SizeInPoints().Width));
}

int Window::Monitor() const {
    // SDL gives a negative number on failure; the first display then stands in.
    return std::max(0, SDL_GetWindowDisplayIndex(_window.get()));
}

} // namespace Tarnwick::Engine
