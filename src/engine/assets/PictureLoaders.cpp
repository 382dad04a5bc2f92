/*
 * Loads .png assets as plain images, textures or sprites, all by way of DecodeImage, which turns a
 * failed decode into an AssetError. Textures and sprites go through ReadTexture, where the sidecar
 * chooses mipmaps, filter and wrap before DecodeTexture builds the texture.
 */
#include "engine/assets/PictureLoaders.h"

#include "base/Record.h"
#include "engine/assets/AssetStore.h"
#include "engine/assets/Image.h"
#include "engine/canvas/Sprite.h"

namespace Tarnwick::Engine {
namespace {

Image DecodeImage(std::string_view bytes) {
    Result<Image> image = Image::Decode(bytes);
    if (!image) {
        throw AssetError(image.Reason());
    }
    // Moved out of the result, since returning `*image` as it is would copy the pixels.
    return std::move(*image);
}

TextureSampling ReadSampling(const Json& sidecar, TextureWrap defaultWrap) {
    TextureSampling sampling{.Filter = TextureFilter::Trilinear, .Wrap = defaultWrap};
    if (const auto wrap = sidecar["Wrap"].String()) {
        // Without a Wrap the caller's default stays. A Wrap other than "Repeat" means clamp.
        sampling.Wrap = wrap == "Repeat" ? TextureWrap::Repeat : TextureWrap::Clamp;
    }
    if (const auto filter = sidecar["Filter"].String(); filter == "Point") {
        sampling.Filter = TextureFilter::Point;
    } else if (filter == "Bilinear") {
        sampling.Filter = TextureFilter::Bilinear;
    }
    return sampling;
}

std::shared_ptr<Texture> ReadTexture(const AssetFile& file, const Json& sidecar, TextureWrap defaultWrap) {
    auto texture = DecodeTexture(
        file.Bytes, {.HasMips = FromJsonOr(sidecar["Mipmaps"], true), .Sampling = ReadSampling(sidecar, defaultWrap)});
    texture->SetName(file.Name());
    return texture;
}

std::shared_ptr<Image> LoadImage(const AssetFile& file) {
    return std::make_shared<Image>(DecodeImage(file.Bytes));
}

std::shared_ptr<Texture> LoadTexture(const AssetFile& file) {
    return ReadTexture(file, file.ParseSidecar(), TextureWrap::Repeat);
}

std::shared_ptr<Sprite> LoadSprite(const AssetFile& file) {
    const Json sidecar = file.ParseSidecar();
    // Clamped by default, so that filtering at a sprite's edge does not blend in the opposite
    // side.
    const std::shared_ptr<Texture> texture = ReadTexture(file, sidecar, TextureWrap::Clamp);
    texture->SetInterface(true);
    // Each negative side is raised to 0: (-2, 4, 0, 1) becomes (0, 4, 0, 1).
    const Vec4 border = glm::max(FromJsonOr(sidecar["Border"], Vec4(0.0f)), 0.0f);
    Sprite sprite{.Picture = texture, .Border = {border.x, border.y, border.z, border.w}};
    FromJson(sidecar["PixelsPerUnit"], sprite.PixelsPerUnit);
    if (sprite.PixelsPerUnit <= 0.0f) {
        throw AssetError("its PixelsPerUnit is not above 0");
    }
    return std::make_shared<Sprite>(std::move(sprite));
}

} // namespace

std::shared_ptr<Texture> DecodeTexture(std::string_view bytes, TextureSpec spec) {
    Image image = DecodeImage(bytes);
    // The picture decides size and format, whatever the caller put there. The mipmaps and sampling
    // in `spec` are kept.
    spec.Width = image.Width;
    spec.Height = image.Height;
    spec.Format = TextureFormat::Rgba8;
    auto texture = std::make_shared<Texture>(spec, std::move(image.Pixels));
    texture->SetReleasedAfterUpload(true);
    return texture;
}

void AddPictureLoaders(AssetStore& assets) {
    assets.AddLoader<Image>(".png", LoadImage);
    assets.AddLoader<Texture>(".png", LoadTexture);
    assets.AddLoader<Sprite>(".png", LoadSprite);
}

} // namespace Tarnwick::Engine
