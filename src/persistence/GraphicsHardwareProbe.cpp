/*
 * Reduces the platform's graphics facts to a probe, then answers from it whether a sample count is
 * affordable. CaptureLive leaves the opaque copy and native pass flags at their defaults, so on a
 * live phone the outcome rests on sample support and memory.
 */
#include "persistence/GraphicsHardwareProbe.h"

#include "engine/platform/PlatformFacts.h"

namespace Tarnwick::Persistence {
namespace {

/// What a phone needs for four samples.
constexpr int AmpleMemoryMb = 3072;

int UsableSamples(const Engine::GraphicsFacts& graphics, bool isMobile) {
    if (graphics.MaxMultisamples <= 1) {
        return 1;
    }
    // A phone with 2048 MB gets 2 samples, and so does one whose memory is unknown and reads 0.
    return !isMobile || graphics.MemoryMegabytes >= AmpleMemoryMb ? 4 : 2;
}

} // namespace

GraphicsHardwareProbe GraphicsHardwareProbe::CaptureLive(const Engine::PlatformFacts& platform) {
    const Engine::GraphicsFacts& graphics = platform.Graphics;
    const bool isAndroid = platform.Kind == Engine::PlatformKind::Android;
    const bool isMobile = platform.IsMobile || isAndroid || platform.Kind == Engine::PlatformKind::IOS;
    return {
        .IsAndroid = isAndroid,
        .IsMobile = isMobile,
        .SupportsMultisampledTextures = UsableSamples(graphics, isMobile),
        .GraphicsMemoryMb = graphics.MemoryMegabytes,
        .IsVulkan = graphics.ApiName.starts_with("Vulkan"),
        .GpuName = graphics.DeviceName.empty() ? "Unknown" : graphics.DeviceName,
    };
}

bool GraphicsHardwareProbe::SupportsOnChipAndroidMsaa(int sampleCount) const {
    if (SupportsMultisampledTextures < sampleCount) {
        return false;
    }
    // Unknown memory does not count as short here, but CaptureLive has already held such a phone
    // to 2 samples.
    const bool isShortOfMemory = sampleCount >= 4 && GraphicsMemoryMb > 0 && GraphicsMemoryMb < AmpleMemoryMb;
    return !IsMobile || (!RequireOpaqueTexture && UseNativeRenderPass && !isShortOfMemory);
}

} // namespace Tarnwick::Persistence
