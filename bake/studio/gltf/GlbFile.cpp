/*
 * Collects glTF's JSON lists and binary data, then packs them into one GLB string. `AddAccessor`
 * appends its bytes to the shared buffer and registers a view and an accessor through `Add`, whose
 * returned indices are how the objects refer to each other. `Encode` comes last and changes
 * nothing.
 */
#include "bake/studio/gltf/GlbFile.h"

#include <bit>

namespace Tarnwick::Bake {

namespace {

static_assert(std::endian::native == std::endian::little, "accessors are copied as they lie in memory");

std::string Word(std::size_t value) {
    std::string bytes;
    for (unsigned shift = 0; shift < 32; shift += 8) {
        // The lowest byte goes first, so 12 becomes 0C 00 00 00; bits above the 32nd are dropped.
        bytes += static_cast<char>(value >> shift);
    }
    return bytes;
}

void AlignToWord(std::string& bytes, char padding) {
    // The outer remainder keeps aligned text as it is: 5 bytes gain 3, while 8 gain none.
    bytes.append((4 - bytes.size() % 4) % 4, padding);
}

} // namespace

std::size_t GlbFile::Add(const std::string& list, Json item) {
    Json::Array& items = _lists[list];
    items.push_back(std::move(item));
    return items.size() - 1;
}

std::size_t GlbFile::AddAccessor(std::string_view bytes, std::size_t count, const Layout& layout) {
    // The offset is taken before the bytes are appended. Padding follows each append, so every
    // view starts on a multiple of 4, and its length leaves the padding out.
    Json view = Json::Object{{"buffer", 0}, {"byteOffset", _buffer.size()}, {"byteLength", bytes.size()}};
    if (layout.For != Target::None) {
        view.Set("target", static_cast<int>(layout.For));
    }
    _buffer += bytes;
    AlignToWord(_buffer, '\0');

    Json accessor = Json::Object{{"bufferView", Add("bufferViews", view)},
                                 {"componentType", static_cast<int>(layout.Holds)},
                                 {"count", count},
                                 {"type", layout.Type}};
    if (layout.Normalized) {
        accessor.Set("normalized", true);
    }
    if (!layout.Min.IsNull()) {
        accessor.Set("min", layout.Min);
        accessor.Set("max", layout.Max);
    }
    return Add("accessors", accessor);
}

std::string GlbFile::Encode(Json::Array rootNodes) const {
    Json root;
    root.Set("asset", Json::Object{{"version", "2.0"}, {"generator", "Tarnwick bake"}});
    root.Set("scene", 0);
    root.Set("scenes", {}).Add({}).Set("nodes", std::move(rootNodes));
    for (const auto& [name, items] : _lists) {
        root.Set(name, items);
    }
    root.Set("buffers", {}).Add({}).Set("byteLength", _buffer.size());

    std::string text = root.ToText(Json::Layout::Compact);
    // Spaces keep the padded chunk valid JSON.
    AlignToWord(text, ' ');
    // The zero is added as a character because a string literal would end at it, leaving the chunk
    // type a byte short.
    const std::string chunks = Word(text.size()) + "JSON" + text + Word(_buffer.size()) + "BIN" + '\0' + _buffer;
    constexpr std::size_t HeaderBytes = 12;
    return "glTF" + Word(2) + Word(HeaderBytes + chunks.size()) + chunks;
}

} // namespace Tarnwick::Bake
