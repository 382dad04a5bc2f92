/*
 * Keeps the screen's state and passes requests on to the window, or plays the window's part itself
 * when there is none. Setters store a value and forward it at once, but the picture's size changes
 * only in BeginFrame, so a whole frame sees the same one.
 */
#include "engine/platform/Display.h"

#include "engine/platform/Window.h"

#include <algorithm>

namespace Tarnwick::Engine {

Display::Display(const PlatformFacts& platform, Resolution size, Window* window)
    : _platform(platform), _window(window), _size(window != nullptr ? window->Size() : size), _requestedSize(size),
      _pretendedNativeSize(size) {
    // Goes through the setter so that the window is told as well.
    SetVSync(true);
}

PixelRect Display::SafeArea() const {
    const SafeAreaInsets& insets = _platform.SafeArea;
    return {.X = insets.Left,
            .Y = insets.Bottom,
            .Width = std::max(0, _size.Width - insets.Left - insets.Right),
            .Height = std::max(0, _size.Height - insets.Bottom - insets.Top)};
}

Resolution Display::NativeSize() const {
    return _window != nullptr ? _window->NativeSize() : _pretendedNativeSize;
}

std::vector<Resolution> Display::Resolutions() const {
    std::vector<Resolution> sizes = _window != nullptr ? _window->Resolutions() : std::vector{_pretendedNativeSize};
    // Sorting must come first, because std::unique removes only neighbouring duplicates. Width is
    // compared before height.
    std::ranges::sort(sizes, std::greater());
    sizes.erase(std::unique(sizes.begin(), sizes.end()), sizes.end());
    return sizes;
}

void Display::SetResolution(Resolution size, WindowMode mode) {
    _mode = mode;
    _requestedSize = mode == WindowMode::Borderless ? NativeSize() : size;
    if (_window != nullptr) {
        _window->SetResolution(_requestedSize, mode);
    }
}

void Display::SetVSync(bool on) {
    _vSync = on;
    if (_window != nullptr) {
        _window->SetVSync(on);
    }
}

void Display::SetCursor(std::shared_ptr<const Image> cursor) {
    // The window is told only when the image differs, so this must be checked before _cursor takes
    // the new one.
    if (_window != nullptr && cursor != _cursor) {
        _window->SetCursor(cursor.get());
    }
    _cursor = std::move(cursor);
}

void Display::SetTextEntry(bool on) {
    _textEntry = on;
    if (_window != nullptr) {
        _window->SetTextEntry(on);
    }
}

std::string Display::Clipboard() const {
    return _window != nullptr ? _window->Clipboard() : _pretendedClipboard;
}

void Display::SetClipboard(std::string text) {
    if (_window != nullptr) {
        _window->SetClipboard(text);
    } else {
        _pretendedClipboard = std::move(text);
    }
}

void Display::BeginFrame() {
    const Resolution size = _window != nullptr ? _window->Size() : _requestedSize;
    // Neither side is ever below 1, whatever the window reports.
    _size = {std::max(1, size.Width), std::max(1, size.Height)};
    if (_window != nullptr) {
        // Mode and focus are read back, since they can change without a call made here.
        _mode = _window->Mode();
        SetFocus(_window->HasFocus());
    }
}

void Display::SetFocus(bool hasFocus) {
    if (hasFocus != _hasFocus) {
        // Stored before the signal is raised, so that listeners who ask HasFocus get the new
        // answer.
        _hasFocus = hasFocus;
        OnFocusChanged.Raise(hasFocus);
    }
}

} // namespace Tarnwick::Engine
