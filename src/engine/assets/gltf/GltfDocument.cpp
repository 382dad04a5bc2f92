/*
 * Opens a binary glTF file and hands out its numbers and picture bytes, checking bounds before it
 * reads. The constructor checks the container, lets tinygltf parse it and refuses required
 * extensions it does not know. ReadNumbers then turns an accessor into doubles: ReadView decodes
 * the stored elements, ApplySparse overwrites single ones, and CountAsRead keeps a running total
 * for the document. Broken rules end in an AssetError.
 */
#include "engine/assets/gltf/GltfDocument.h"

#include <algorithm>
#include <cstring>

namespace Tarnwick::Engine::Gltf {
namespace {

/// A small file can claim any size, by repeating its data or leaving it out. The whole arena is far below these.
constexpr std::size_t MostElementsInAccessor = 16'000'000;
constexpr std::size_t MostNumbersInFile = 200'000'000;

constexpr std::size_t FileHeaderBytes = 12;
constexpr std::size_t ChunkHeaderBytes = 8;

template <class Number>
Number ReadRaw(const void* bytes) {
    Number number;
    std::memcpy(&number, bytes, sizeof number);
    return number;
}

/// Checks what the parser does not: that each chunk is all there, and that the JSON is not nested without end.
void CheckContainer(std::string_view bytes) {
    Require(bytes.starts_with("glTF") && bytes.size() >= FileHeaderBytes + ChunkHeaderBytes, "not a binary glTF file");
    // The header is the magic, the version and the whole length, four bytes each, so the length
    // starts at byte 8.
    Require(ReadRaw<std::uint32_t>(&bytes[8]) == bytes.size(), "its length is not the one it states");
    bool first = true;
    for (bytes.remove_prefix(FileHeaderBytes); !bytes.empty(); first = false) {
        Require(bytes.size() >= ChunkHeaderBytes, "a chunk is cut short");
        const auto length = ReadRaw<std::uint32_t>(bytes.data());
        bytes.remove_prefix(ChunkHeaderBytes);
        Require(length <= bytes.size(), "a chunk is cut short");
        // The first chunk holds the JSON, and it has to pass Json::Parse before tinygltf sees it.
        // Later chunks are checked for length only.
        Require(!first || Json::Parse(bytes.substr(0, length)), "its JSON is damaged");
        bytes.remove_prefix(length);
    }
}

/// Keeps a picture that is embedded as a data URI. One in a buffer view is not touched: nothing has checked the view.
bool KeepImageBytes(tinygltf::Image* image, int, std::string*, std::string*, int, int, const unsigned char* bytes,
                    int size, void*) {
    if (image->bufferView == -1) {
        image->image.assign(bytes, bytes + size);
    }
    // True lets the parser go on although nothing was decoded. The picture stays encoded, and
    // ImageBytes hands it out that way.
    return true;
}

template <class Number>
double ReadComponent(const unsigned char* bytes, bool normalised) {
    const auto value = static_cast<double>(ReadRaw<Number>(bytes));
    if (std::is_floating_point_v<Number> || !normalised) {
        return value;
    }
    // Signed types reach one step further below zero than above: for a byte, -128 / 127 is about
    // -1.008 and is raised to -1, while 127 gives exactly 1.
    return std::max(-1.0, value / static_cast<double>(std::numeric_limits<Number>::max()));
}

struct ComponentFormat {
    int Type;
    std::size_t Bytes;
    double (*Read)(const unsigned char* bytes, bool normalised);
};

constexpr auto ComponentFormats = std::to_array<ComponentFormat>({
    {TINYGLTF_COMPONENT_TYPE_BYTE, 1, ReadComponent<std::int8_t>},
    {TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE, 1, ReadComponent<std::uint8_t>},
    {TINYGLTF_COMPONENT_TYPE_SHORT, 2, ReadComponent<std::int16_t>},
    {TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT, 2, ReadComponent<std::uint16_t>},
    {TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT, 4, ReadComponent<std::uint32_t>},
    {TINYGLTF_COMPONENT_TYPE_FLOAT, 4, ReadComponent<float>},
});

} // namespace

GltfDocument::GltfDocument(std::string_view bytes) {
    // Must come first: it also proves that the size fits 32 bits, so the cast to unsigned below
    // loses nothing.
    CheckContainer(bytes);
    tinygltf::TinyGLTF parser;
    parser.SetImageLoader(KeepImageBytes, nullptr);
    // With no file functions, a model cannot make us read other files.
    parser.SetFsCallbacks({});
    std::string error;
    std::string warning;
    if (!parser.LoadBinaryFromMemory(&_root, &error, &warning, reinterpret_cast<const unsigned char*>(bytes.data()),
                                     static_cast<unsigned>(bytes.size()))) {
        throw AssetError(error.empty() ? "not valid glTF" : error.substr(0, error.find('\n')));
    }
    for (const std::string& extension : _root.extensionsRequired) {
        // Quantised meshes use smaller component types, which ReadView decodes anyway. Material
        // extensions change how a surface looks, not its shape.
        if (extension != "KHR_mesh_quantization" && !extension.starts_with("KHR_materials_")) {
            throw AssetError("it needs the extension " + extension);
        }
    }
}

std::vector<double> GltfDocument::ReadNumbers(int accessor, int componentsPerElement) {
    Require(ComponentsPerElement(accessor) == componentsPerElement, "an accessor has the wrong type");
    const tinygltf::Accessor& source = At(_root.accessors, accessor, "accessor");
    const Layout layout{source.componentType, static_cast<std::size_t>(componentsPerElement), source.count,
                        source.normalized};
    Require(layout.Count > 0 && layout.Count <= MostElementsInAccessor, "an accessor is empty or absurdly large");
    // Counted before the vectors are made, so a huge claim fails before it takes memory.
    CountAsRead(layout.Count * layout.Components);

    // An accessor without a buffer view is all zeros, which its sparse part may then fill in.
    std::vector<double> numbers = source.bufferView == -1 ? std::vector<double>(layout.Count * layout.Components)
                                                          : ReadView(source.bufferView, source.byteOffset, layout);
    if (source.sparse.isSparse) {
        ApplySparse(source, layout, numbers);
    }
    // Floats in the file may be infinite or NaN, and a NaN would upset later comparisons, such as
    // the one for sorted times.
    Require(std::ranges::all_of(numbers, [](double number) { return std::isfinite(number); }),
            "a number is not finite");
    return numbers;
}

void GltfDocument::CountAsRead(std::size_t numbers) {
    // Reading the same accessor twice counts twice. At 64 million numbers a read, three reads fit
    // and the fourth is refused.
    _numbersRead += numbers;
    Require(_numbersRead <= MostNumbersInFile, "it is absurdly large");
}

int GltfDocument::ComponentsPerElement(int accessor) const {
    return tinygltf::GetNumComponentsInType(static_cast<std::uint32_t>(At(_root.accessors, accessor, "accessor").type));
}

// The result points into the document's own data and must not outlive it.
std::string_view GltfDocument::ImageBytes(int image) const {
    const tinygltf::Image& source = At(_root.images, image, "image");
    const auto bytes = source.bufferView == -1 ? std::span(source.image) : ViewBytes(source.bufferView);
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

std::span<const unsigned char> GltfDocument::ViewBytes(int view) const {
    const tinygltf::BufferView& source = At(_root.bufferViews, view, "buffer view");
    const std::span buffer(At(_root.buffers, source.buffer, "buffer").data);
    // The first test keeps the subtraction from wrapping. A sum of offset and length could
    // overflow and pass.
    Require(source.byteOffset <= buffer.size() && source.byteLength <= buffer.size() - source.byteOffset,
            "a buffer view runs past its buffer");
    return buffer.subspan(source.byteOffset, source.byteLength);
}

std::vector<double> GltfDocument::ReadView(int view, std::size_t offset, const Layout& layout) const {
    const auto format = std::ranges::find(ComponentFormats, layout.ComponentType, &ComponentFormat::Type);
    Require(format != ComponentFormats.end(), "an accessor has an unknown component type");
    const std::span<const unsigned char> bytes = ViewBytes(view);
    const std::size_t elementBytes = format->Bytes * layout.Components;
    // A byteStride of 0 means packed elements, so the element's own size wins. Interleaved data
    // has a larger stride, which skips its neighbours.
    const std::size_t stride = std::max(elementBytes, At(_root.bufferViews, view, "buffer view").byteStride);
    // The last element needs no full stride. Three elements of 12 bytes at stride 16 take 2 * 16 +
    // 12 = 44 bytes: with 44, (44 - 12) / 16 = 2 passes, and with 43 the result is 1 and fails.
    // The first two tests keep the subtractions from wrapping.
    Require(offset <= bytes.size() && elementBytes <= bytes.size() - offset &&
                layout.Count - 1 <= (bytes.size() - offset - elementBytes) / stride,
            "an accessor runs past its buffer view");

    std::vector<double> numbers;
    numbers.reserve(layout.Count * layout.Components);
    for (std::size_t element = 0; element < layout.Count; ++element) {
        for (std::size_t component = 0; component < layout.Components; ++component) {
            numbers.push_back(
                format->Read(&bytes[offset + element * stride + component * format->Bytes], layout.Normalised));
        }
    }
    return numbers;
}

void GltfDocument::ApplySparse(const tinygltf::Accessor& accessor, Layout layout, std::vector<double>& numbers) const {
    const auto& sparse = accessor.sparse;
    // `layout` is a copy, so only the count changes here. The values keep the accessor's component
    // type and width.
    layout.Count = static_cast<std::size_t>(sparse.count);
    const std::vector<double> places =
        ReadView(sparse.indices.bufferView, static_cast<std::size_t>(sparse.indices.byteOffset),
                 {sparse.indices.componentType, 1, layout.Count});
    const std::vector<double> values =
        ReadView(sparse.values.bufferView, static_cast<std::size_t>(sparse.values.byteOffset), layout);
    for (std::size_t index = 0; index < places.size(); ++index) {
        // Checked before it serves as an index; a double holds every 32-bit index exactly. With 3
        // components, place 5 overwrites numbers 15 to 17, and if a place comes twice the later
        // value wins.
        Require(places[index] >= 0.0 && places[index] < static_cast<double>(accessor.count),
                "a sparse index is out of range");
        std::copy_n(&values[index * layout.Components], layout.Components,
                    &numbers[static_cast<std::size_t>(places[index]) * layout.Components]);
    }
}

// Arguments are evaluated before the call, so a condition that relies on an earlier one must
// follow it after && or in a later Require.
void Require(bool condition, const char* otherwise) {
    if (!condition) {
        throw AssetError(otherwise);
    }
}

tinygltf::Value Extra(const tinygltf::Value& extras, const std::string& name) {
    // A missing name is no error: the caller gets an empty value, as ReadClip does for a clip
    // without a Wrap.
    return extras.Has(name) ? extras.Get(name) : tinygltf::Value();
}

Mat4 MirrorMatrix(std::span<const double> numbers) {
    Mat4 matrix(1.0f);
    std::size_t next = 0;
    for (int column = 0; column < 4; ++column) {
        for (int row = 0; row < 4; ++row) {
            const auto number = static_cast<float>(numbers[next++]);
            // Negates x on both sides of the matrix, so entries with exactly one of row and column
            // at 0 change sign. The x of a translation (column 3, row 0) flips, while the entry at
            // (0, 0) is negated twice and stays. `numbers` must hold 16, column by column.
            matrix[column][row] = (column == 0) != (row == 0) ? -number : number;
        }
    }
    return matrix;
}

} // namespace Tarnwick::Engine::Gltf
