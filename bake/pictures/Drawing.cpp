/*
 * Turns every SVG drawing in a folder into a PNG and a small JSON file with its border and
 * density. SvgText cuts the text by plain searching, which is enough to read the root's attributes
 * and to put the shared kit's content into each drawing. The result is rendered by librsvg on a
 * cairo surface, converted to straight alpha and bled at the edges before it is written. Drawings
 * are baked in parallel and share nothing but the kit, which is only read.
 */
#include "bake/pictures/Drawing.h"

#include "bake/driver/Image.h"
#include "bake/driver/Job.h"

#include <fmt/format.h>
#include <fmt/ranges.h>
#include <librsvg/rsvg.h>

#include <cstring>
#include <iterator>
#include <sstream>

namespace Tarnwick::Bake {

namespace {

/// Twice the canvas's own density, to stay sharp on a 4K screen.
constexpr float DefaultPixelsPerUnit = 200.0f;
// Widths, heights and borders in the drawings are measured at this density: at 200 pixels per
// unit, a width of 64 bakes to 128 pixels.
constexpr float CanvasPixelsPerUnit = 100.0f;
/// Far enough for the first few mipmaps.
constexpr int BleedPixels = 8;

/// The text of an SVG file, cut where its root element's start tag ends.
class SvgText {
public:
    // A failed search gives npos, and adding one wraps it to zero, so zero means that the tag or
    // its end is missing. The tag is taken to end at the first '>', so no attribute may contain
    // one. _text must stay declared before _bodyStart, which is computed from it.
    explicit SvgText(std::string text) : _text(std::move(text)), _bodyStart(_text.find('>', _text.find("<svg")) + 1) {
        if (_bodyStart == 0) {
            throw std::runtime_error("no <svg> element");
        }
    }

    // The view points into this object's text and must not outlive it. The last closing tag is the
    // one searched for, so nested svg elements stay in the body.
    std::string_view Body() const {
        return std::string_view(_text).substr(_bodyStart, _text.rfind("</svg>") - _bodyStart);
    }

    // The kit goes in ahead of the drawing's own content, so whatever it paints lies underneath.
    std::string WithBodyOf(const SvgText& other) const { return std::string(_text).insert(_bodyStart, other.Body()); }

    /// The numbers in an attribute of the root; none if it is absent.
    std::vector<float> Numbers(std::string_view attribute) const {
        // The leading space keeps "width" from matching the end of "stroke-width". Searching
        // backwards from the body's start leaves the elements inside the root out of it.
        const std::string opening = fmt::format(" {}=\"", attribute);
        const std::size_t start = _text.rfind(opening, _bodyStart);
        if (start == std::string::npos) {
            return {};
        }
        // Reading stops at the first thing that is not a number, normally the closing quote.
        // Values are parted by spaces; a comma would end the list early.
        std::istringstream values(_text.substr(start + opening.size()));
        return {std::istream_iterator<float>(values), {}};
    }

    float Number(std::string_view attribute, float fallback = 0.0f) const {
        const std::vector<float> numbers = Numbers(attribute);
        return numbers.empty() ? fallback : numbers.front();
    }

private:
    std::string _text;
    std::size_t _bodyStart;
};

[[noreturn]] void Fail(GError* error) {
    // The exception copies the message before the error is freed on the way out.
    const std::unique_ptr<GError, decltype(&g_error_free)> owned(error, g_error_free);
    throw std::runtime_error(owned->message);
}

Image ToImage(cairo_surface_t* surface) {
    cairo_surface_flush(surface);
    Image image(cairo_image_surface_get_width(surface), cairo_image_surface_get_height(surface));
    const unsigned char* bytes = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    for (int y = 0; y < image.Height(); ++y) {
        for (int x = 0; x < image.Width(); ++x) {
            std::uint32_t argb = 0;
            // Cairo stores each pixel as one 32-bit word in the machine's own byte order, so the
            // shifts work on any machine. Rows are stepped by the stride, which may be more than
            // the width needs.
            std::memcpy(&argb, bytes + y * stride + x * 4, sizeof argb);
            // Cairo's colours are premultiplied; dividing by alpha undoes that. Red 128 at alpha
            // 128 becomes full red at about half opacity. Clear pixels are skipped, as they would
            // divide by zero.
            if (const auto alpha = static_cast<float>(argb >> 24); alpha > 0.0f) {
                image.At(x, y) = {Vec3((argb >> 16) & 0xFF, (argb >> 8) & 0xFF, argb & 0xFF) / alpha, alpha / 255.0f};
            }
        }
    }
    return image;
}

Image Render(const std::string& svg, Vec2 pixels) {
    // A missing width or height is read as zero and ends here.
    if (pixels.x < 1.0f || pixels.y < 1.0f) {
        throw std::runtime_error("the root needs a width and a height");
    }
    GError* error = nullptr;
    const std::unique_ptr<RsvgHandle, decltype(&g_object_unref)> handle(
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error), g_object_unref);
    if (!handle) {
        Fail(error);
    }
    const std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> surface(
        cairo_image_surface_create(CAIRO_FORMAT_ARGB32, static_cast<int>(pixels.x), static_cast<int>(pixels.y)),
        cairo_surface_destroy);
    const std::unique_ptr<cairo_t, decltype(&cairo_destroy)> context(cairo_create(surface.get()), cairo_destroy);
    const RsvgRectangle viewport{0.0, 0.0, static_cast<double>(pixels.x), static_cast<double>(pixels.y)};
    if (rsvg_handle_render_document(handle.get(), context.get(), &viewport, &error) == FALSE) {
        Fail(error);
    }
    return ToImage(surface.get());
}

/// Gives clear pixels the colour of the nearest visible ones, or edges would darken when the sprite is scaled.
void BleedColour(Image& image) {
    const auto bleedAlong = [&](int x, int y, int stepX, int stepY) {
        Vec3 colour(0.0f);
        for (int reach = 0; x >= 0 && y >= 0 && x < image.Width() && y < image.Height(); x += stepX, y += stepY) {
            Vec4& pixel = image.At(x, y);
            // Pixels filled by an earlier pass are no longer all zero and count as sources, so the
            // column passes carry colour on into the corners that the rows cannot reach. Alpha
            // stays zero, so nothing new becomes visible.
            if (pixel != Vec4(0.0f)) {
                colour = pixel;
                reach = BleedPixels;
            } else if (reach-- > 0) {
                pixel = {colour, 0.0f};
            }
        }
    };
    for (int y = 0; y < image.Height(); ++y) {
        bleedAlong(0, y, 1, 0);
        bleedAlong(image.Width() - 1, y, -1, 0);
    }
    for (int x = 0; x < image.Width(); ++x) {
        bleedAlong(x, 0, 0, 1);
        bleedAlong(x, image.Height() - 1, 0, -1);
    }
}

std::string Sidecar(std::vector<float> border, float pixelsPerUnit) {
    if (!border.empty() && border.size() != 4) {
        throw std::runtime_error("data-border takes four numbers: left, bottom, right, top");
    }
    // A drawing without a border gets four zeros.
    border.resize(4);
    for (float& side : border) {
        side *= pixelsPerUnit / CanvasPixelsPerUnit;
    }
    return fmt::format("{{\"Border\": [{}], \"PixelsPerUnit\": {}}}\n", fmt::join(border, ", "), pixelsPerUnit);
}

void BakeDrawing(Job& job, const SvgText& drawing, const SvgText& kit, const std::string& assetPath) {
    const float pixelsPerUnit = drawing.Number("data-pixels-per-unit", DefaultPixelsPerUnit);
    const Vec2 units(drawing.Number("width"), drawing.Number("height"));
    Image image = Render(drawing.WithBodyOf(kit), glm::round(units * pixelsPerUnit / CanvasPixelsPerUnit));
    BleedColour(image);
    job.WritePng(assetPath, image);
    job.Write(assetPath + ".json", Sidecar(drawing.Numbers("data-border"), pixelsPerUnit));
}

} // namespace

void BakeDrawings(Job& job, std::string_view folder) {
    const SvgText kit(job.Read("pictures/Kit.svg"));
    std::vector<std::filesystem::path> files = job.List(std::filesystem::path("pictures") / folder);
    // The comparison is case-sensitive, so a file ending in ".SVG" is left out.
    std::erase_if(files, [](const std::filesystem::path& file) { return file.extension() != ".svg"; });
    job.ParallelFor(files.size(), [&](std::size_t index) {
        const std::filesystem::path& file = files[index];
        // Parsing happens inside the try as well, so its errors also carry the file's name.
        try {
            BakeDrawing(job, SvgText(job.Read(file)), kit, fmt::format("{}/{}.png", folder, file.stem().string()));
        } catch (const std::runtime_error& error) {
            throw std::runtime_error(fmt::format("{}: {}", file.string(), error.what()));
        }
    });
}

} // namespace Tarnwick::Bake
