#pragma once

#include "base/Signal.h"
#include "engine/platform/PlatformFacts.h"

#include <memory>
#include <vector>

namespace Tarnwick::Engine {

class Window;
struct Image;

/// A size in pixels.
struct Resolution {
    int Width = 0;
    int Height = 0;

    // NOLINTNEXTLINE(modernize-use-nullptr): the defaulted comparison's own literal 0 is no pointer
    auto operator<=>(const Resolution&) const = default;
};

enum class WindowMode : std::uint8_t { Windowed, Borderless, Exclusive };

/// Pixels, from the bottom-left corner of the screen.
struct PixelRect {
    int X = 0;
    int Y = 0;
    int Width = 0;
    int Height = 0;

    bool operator==(const PixelRect&) const = default;
};

/// The screen the game draws to, and the rest of what the window system offers.
/// With no window to show (tests and batch mode) it simply takes on whatever is asked of it.
class Display {
public:
    Display(const PlatformFacts& platform, Resolution size, Window* window = nullptr);

    /// The size of the picture, which holds for the whole frame.
    Resolution Size() const { return _size; }
    int Width() const { return _size.Width; }
    int Height() const { return _size.Height; }
    /// The part of the picture that nothing hides.
    PixelRect SafeArea() const;
    WindowMode Mode() const { return _mode; }

    /// The size of the desktop on the window's monitor.
    Resolution NativeSize() const;
    /// The sizes that monitor can show, largest first, each once.
    std::vector<Resolution> Resolutions() const;
    /// The new size shows in a later frame. `Borderless` always takes the native size.
    void SetResolution(Resolution size, WindowMode mode);

    bool VSync() const { return _vSync; }
    void SetVSync(bool on);
    /// Frames per second; 0 or less for no limit.
    int FrameRateLimit() const { return _frameRateLimit; }
    void SetFrameRateLimit(int framesPerSecond) { _frameRateLimit = framesPerSecond; }

    /// A colour cursor whose hot spot is its top-left pixel, or with null the system's.
    const std::shared_ptr<const Image>& Cursor() const { return _cursor; }
    void SetCursor(std::shared_ptr<const Image> cursor);

    /// While on, typing arrives as `Input::TypedText`, and a phone shows its keyboard.
    bool IsTextEntryOn() const { return _textEntry; }
    void SetTextEntry(bool on);
    std::string Clipboard() const;
    void SetClipboard(std::string text);

    bool HasFocus() const { return _hasFocus; }
    Signal<bool> OnFocusChanged;

    /// For the frame loop, and for a test that plays the window system.
    void BeginFrame();
    void SetFocus(bool hasFocus);

private:
    const PlatformFacts& _platform;
    Window* _window;
    Resolution _size;
    Resolution _requestedSize;
    Resolution _pretendedNativeSize;
    std::shared_ptr<const Image> _cursor;
    std::string _pretendedClipboard;
    int _frameRateLimit = -1;
    WindowMode _mode = WindowMode::Windowed;
    bool _vSync = true;
    bool _textEntry = false;
    bool _hasFocus = true;
};

} // namespace Tarnwick::Engine
