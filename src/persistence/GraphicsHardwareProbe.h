#pragma once

#include <string>

namespace Tarnwick::Engine {
struct PlatformFacts;
}

namespace Tarnwick::Persistence {

/// What matters of a graphics device when choosing settings for it. Starts as a capable desktop.
struct GraphicsHardwareProbe {
    bool IsAndroid = false;
    bool IsMobile = false;
    int SupportsMultisampledTextures = 4; ///< the most samples it may use: 1, 2 or 4
    int GraphicsMemoryMb = 8192;          ///< 0 when unknown
    bool RequireOpaqueTexture = false;    ///< the renderer copies the opaque scene, which takes samples off the chip
    bool UseNativeRenderPass = true;      ///< samples are resolved on the chip
    bool IsVulkan = true;
    std::string GpuName = "Desktop";

    static GraphicsHardwareProbe CreateDesktopDefault() { return {}; }
    /// This machine with our renderer, which makes no opaque copy.
    static GraphicsHardwareProbe CaptureLive(const Engine::PlatformFacts& platform);

    /// A phone can afford multisampling only while the samples never leave the chip; a desktop always can.
    bool SupportsOnChipAndroidMsaa(int sampleCount) const;
};

} // namespace Tarnwick::Persistence
