#pragma once

#include "engine/platform/Display.h"
#include "engine/platform/PlatformError.h"

struct SDL_Cursor;
struct SDL_Window;

namespace Tarnwick::Engine {

/// A window with a current OpenGL context: 3.3 core, or failing that ES 3.0. Game code goes through `Display`.
class Window {
public:
    enum class Visibility : std::uint8_t { OnScreen, OffScreen };

    /// Throws `PlatformError` when there is no display or no usable OpenGL.
    Window(const std::string& title, Resolution size, Visibility visibility);
    ~Window();

    GraphicsFacts DescribeGraphics() const;

    /// In pixels, of which a high-density screen has several to each of the window system's points.
    Resolution Size() const;
    Resolution SizeInPoints() const;
    Resolution NativeSize() const;
    std::vector<Resolution> Resolutions() const;
    WindowMode Mode() const;
    void SetResolution(Resolution size, WindowMode mode);
    bool HasFocus() const;
    bool IsMinimised() const;

    void SetVSync(bool on);
    void SetCursor(const Image* image);
    void SetTextEntry(bool on);
    std::string Clipboard() const;
    void SetClipboard(const std::string& text);

    void Swap();

private:
    /// Keeps SDL's video subsystem running.
    class Video {
    public:
        explicit Video(Visibility visibility);
        ~Video();
        Video(const Video&) = delete;
        Video& operator=(const Video&) = delete;
    };

    struct Release {
        void operator()(SDL_Window* window) const;
        void operator()(SDL_Cursor* cursor) const;
        void operator()(void* context) const;
    };

    float PixelsPerPoint() const;
    int Monitor() const;

    Video _video;
    std::unique_ptr<SDL_Window, Release> _window;
    std::unique_ptr<void, Release> _context;
    std::unique_ptr<SDL_Cursor, Release> _cursor;
};

} // namespace Tarnwick::Engine
