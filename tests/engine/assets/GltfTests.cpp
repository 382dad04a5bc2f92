/*
 * Builds small binary glTF files in memory, writes them as assets and checks what the engine makes
 * of them. One struct holds the JSON text and the binary data, and packs both into a file with
 * matching lengths; a derived one describes a model in another style. Helpers change one spot
 * before packing, so a damaged file is wrong in just that spot. The tests load or instantiate the
 * results and compare them with values worked out by hand, where the engine's x axis runs opposite
 * to the file's.
 */
#include "engine/animation/AnimationPlayer.h"
#include "engine/assets/Model.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "support/LogCapture.h"
#include "support/Matchers.h"
#include "support/TestRuntime.h"

namespace Tarnwick::Engine {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using Testing::Near;

// Copies the numbers' memory as it lies, so the result has the machine's byte order. The glTF
// format is little-endian, so the files come out right on little-endian machines.
template <class Number>
std::string Bytes(std::initializer_list<Number> numbers) {
    return {reinterpret_cast<const char*>(numbers.begin()), numbers.size() * sizeof(Number)};
}

/// A square that faces +z, on one bone, which a clip turns. Its two slots share the vertices.
struct GlbFile {
    // The offsets here must match Data: positions at 0, interleaved vertices at 48, indices at 96,
    // the inverse bind matrix at 104 and the animation at 168, which makes 48 + 48 + 8 + 64 + 40 =
    // 208 bytes. The texture coordinates have no buffer view, so they are zero except where the
    // sparse part writes: index byte 1 selects vertex 1, and its value (2, 0) is borrowed from the
    // positions.
    std::string Text = R"({
        "asset": {"version": "2.0"}, "scene": 0, "scenes": [{"nodes": [1]}],
        "nodes": [
            {"name": "Arm", "translation": [1, 0, 0]},
            {"name": "Rig", "children": [2, 0]},
            {"name": "Skin", "mesh": 0, "skin": 0, "extras": {"CastShadows": false}}],
        "skins": [{"joints": [0], "inverseBindMatrices": 7}],
        "meshes": [{"primitives": [
            {"attributes": {"POSITION": 0, "COLOR_0": 1, "TEXCOORD_0": 2, "JOINTS_0": 3, "WEIGHTS_0": 4},
             "indices": 5, "material": 0, "extras": {"DetailLevels": [6, -1]}},
            {"attributes": {"POSITION": 0, "COLOR_0": 1, "TEXCOORD_0": 2, "JOINTS_0": 3, "WEIGHTS_0": 4},
             "mode": 5, "material": 1}]}],
        "materials": [{"name": "Body", "extras": {"Material": "Coats/Red"}}, {"name": "Ult", "alphaMode": "BLEND"}],
        "animations": [{"name": "wave", "extras": {"Wrap": "Hold"}, "samplers": [{"input": 8, "output": 9}],
                        "channels": [{"sampler": 0, "target": {"node": 0, "path": "rotation"}}]}],
        "accessors": [
            {"bufferView": 0, "componentType": 5126, "count": 4, "type": "VEC3"},
            {"bufferView": 1, "componentType": 5121, "normalized": true, "count": 4, "type": "VEC3"},
            {"componentType": 5126, "count": 4, "type": "VEC2", "sparse": {"count": 1,
                "indices": {"bufferView": 2, "byteOffset": 1, "componentType": 5121},
                "values": {"bufferView": 0, "byteOffset": 12}}},
            {"bufferView": 1, "byteOffset": 4, "componentType": 5121, "count": 4, "type": "VEC4"},
            {"bufferView": 1, "byteOffset": 8, "componentType": 5121, "normalized": true, "count": 4, "type": "VEC4"},
            {"bufferView": 2, "componentType": 5121, "count": 6, "type": "SCALAR"},
            {"bufferView": 2, "byteOffset": 3, "componentType": 5121, "count": 3, "type": "SCALAR"},
            {"bufferView": 3, "componentType": 5126, "count": 1, "type": "MAT4"},
            {"bufferView": 4, "componentType": 5126, "count": 2, "type": "SCALAR"},
            {"bufferView": 4, "byteOffset": 8, "componentType": 5126, "count": 2, "type": "VEC4"}],
        "bufferViews": [
            {"buffer": 0, "byteLength": 48},
            {"buffer": 0, "byteOffset": 48, "byteLength": 48, "byteStride": 12},
            {"buffer": 0, "byteOffset": 96, "byteLength": 8},
            {"buffer": 0, "byteOffset": 104, "byteLength": 64},
            {"buffer": 0, "byteOffset": 168, "byteLength": 40}],
        "buffers": [{"byteLength": 208}]})";

    // One vertex of the second buffer view, 12 bytes long: three colour bytes and one of padding,
    // four joint indices, four weights. The weight of 250 does not add up to a full 255, so the
    // loader has to scale it.
    std::string Vertex = Bytes<std::uint8_t>({255, 55, 0, 0, 0, 0, 0, 0, 250, 0, 0, 0});
    // The two zeros after the six indices pad them to 8 bytes, which keeps the matrix at offset
    // 104. The matrix moves by -1 along x and so undoes the Arm's translation at rest. The clip
    // then has key times 0 and 0.5 and two rotations, none and 90 degrees about z.
    std::string Data = Bytes<float>({1, 0, 0, 2, 0, 0, 1, 1, 0, 2, 1, 0}) + Vertex + Vertex + Vertex + Vertex +
                       Bytes<std::uint8_t>({0, 1, 2, 1, 3, 2, 0, 0}) +
                       Bytes<float>({1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, -1, 0, 0, 1}) +
                       Bytes<float>({0, 0.5f, 0, 0, 0, 1, 0, 0, 0.70710678f, 0.70710678f});

    std::string Pack() const {
        // Chunks have to be a multiple of four bytes long, and JSON is padded with spaces. A text
        // of 101 bytes gets 3 - 104 % 4 = 3 spaces, one of 104 gets none. Data gets no padding
        // here, so its own length must be a multiple of four.
        const std::string text = Text + std::string(3 - (Text.size() + 3) % 4, ' ');
        const auto word = [](std::size_t value) { return Bytes({static_cast<std::uint32_t>(value)}); };
        // Without data the whole chunk is left out. The explicit length of 4 keeps the zero byte
        // in the chunk's name, where a plain literal would end before it.
        const std::string binary = Data.empty() ? "" : word(Data.size()) + std::string("BIN\0", 4) + Data;
        // The total counts 12 bytes of file header and 8 of JSON chunk header, hence 20. The
        // binary part already includes its own 8.
        return "glTF" + word(2) + word(20 + text.size() + binary.size()) + word(text.size()) + "JSON" + text + binary;
    }
};

// Changes the JSON before packing, so the length fields fit the edited text and the loader gets as
// far as the edit itself.
std::string Edited(std::string_view from, std::string_view to) {
    GlbFile file;
    file.Text = Text::Replace(file.Text, from, to);
    return file.Pack();
}

// Overwrites as many bytes as it is given, so the data keeps its size and every later offset still
// holds.
std::string Patched(std::size_t offset, const std::string& bytes) {
    GlbFile file;
    file.Data.replace(offset, bytes.size(), bytes);
    return file.Pack();
}

std::string Base64(std::string_view bytes) {
    constexpr std::string_view Digits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string text;
    for (std::size_t at = 0; at < bytes.size(); at += 3) {
        const std::size_t count = std::min<std::size_t>(3, bytes.size() - at);
        std::uint32_t group = 0;
        for (std::size_t byte = 0; byte < 3; ++byte) {
            // The cast to unsigned char keeps bytes above 127 from spilling ones into the rest of
            // the group. Places past the end count as zero.
            group = group << 8U | (byte < count ? static_cast<unsigned char>(bytes[at + byte]) : 0U);
        }
        for (std::size_t digit = 0; digit < 4; ++digit) {
            // A group of count bytes needs count + 1 digits, and the rest is filled with '='. The
            // single byte 77 gives digits 19 and 16, so "M" becomes "TQ==".
            text += digit <= count ? Digits[group >> (18 - 6 * digit) & 63U] : '=';
        }
    }
    return text;
}

/// A triangle on one bone, as other tools write it: no scene, its data in a base64 buffer rather than a binary
/// chunk, quantised texture coordinates, short indices, no bind poses, and spline and step keys.
struct ForeignGlbFile : GlbFile {
    ForeignGlbFile() {
        // The text stops inside the buffer's uri string. The data is appended to it next, and then
        // the string and the brackets are closed.
        Text = R"({
        "asset": {"version": "2.0"},
        "nodes": [{"name": "Body", "mesh": 0, "skin": 0}, {"name": "Bone"}],
        "skins": [{"joints": [1]}],
        "meshes": [{"primitives": [{"attributes": {"POSITION": 0, "TEXCOORD_0": 1, "JOINTS_0": 3, "WEIGHTS_0": 4},
                                    "indices": 2}]}],
        "animations": [{"name": "sway", "samplers": [
                {"input": 5, "output": 6, "interpolation": "CUBICSPLINE"},
                {"input": 5, "output": 7, "interpolation": "STEP"}],
            "channels": [{"sampler": 0, "target": {"node": 1, "path": "translation"}},
                         {"sampler": 1, "target": {"node": 1, "path": "rotation"}}]}],
        "accessors": [
            {"bufferView": 0, "componentType": 5126, "count": 3, "type": "VEC3"},
            {"bufferView": 0, "byteOffset": 36, "componentType": 5123, "normalized": true, "count": 3, "type": "VEC2"},
            {"bufferView": 0, "byteOffset": 48, "componentType": 5123, "count": 3, "type": "SCALAR"},
            {"bufferView": 0, "byteOffset": 56, "componentType": 5121, "count": 3, "type": "VEC4"},
            {"bufferView": 0, "byteOffset": 68, "componentType": 5121, "normalized": true, "count": 3, "type": "VEC4"},
            {"bufferView": 0, "byteOffset": 80, "componentType": 5126, "count": 2, "type": "SCALAR"},
            {"bufferView": 0, "byteOffset": 88, "componentType": 5126, "count": 6, "type": "VEC3"},
            {"bufferView": 0, "byteOffset": 160, "componentType": 5126, "count": 2, "type": "VEC4"}],
        "bufferViews": [{"buffer": 0, "byteLength": 192}],
        "buffers": [{"byteLength": 192, "uri": "data:application/octet-stream;base64,)";
        const std::string weights = Bytes<std::uint8_t>({255, 0, 0, 0});
        // The parts follow the accessors' offsets: 36 bytes of positions, 12 of texture
        // coordinates, 8 of indices, 12 each of joints and weights, 8 of times, 72 of spline
        // values and 32 of rotations, 192 in all. The fourth index is padding that keeps the
        // joints at 56. A spline key is stored as arriving tangent, value and leaving tangent.
        Text += Base64(Bytes<float>({0, 0, 0, 1, 0, 0, 0, 1, 0}) + Bytes<std::uint16_t>({0, 0, 65535, 0, 0, 65535}) +
                       Bytes<std::uint16_t>({0, 1, 2, 0}) + std::string(12, '\0') + weights + weights + weights +
                       Bytes<float>({0, 1}) + Bytes<float>({0, 0, 0, 0, 0, 0, 4, 0, 0, 0, 0, 0, 2, 0, 0, 0, 0, 0}) +
                       Bytes<float>({0, 0, 0, 1, 0, 0, 0.70710678f, 0.70710678f}));
        Text += R"("}]})";
        // The base class has filled Data with the square's bytes. Emptying it makes Pack leave out
        // the binary chunk.
        Data.clear();
    }
};

class GltfTest : public testing::Test {
protected:
    GltfTest() {
        // The Body material in the file asks for this path through its extras, so it has to be in
        // the store before a model is loaded.
        Assets.Put("Coats/Red", Red);
        Game.WriteAsset("Waver.glb", GlbFile().Pack());
    }

    Testing::LogCapture Log;
    Testing::TestRuntime Game;
    AssetStore& Assets = Game.GetAssets();
    std::shared_ptr<Material> Red = std::make_shared<Material>(nullptr, "Red");
};

TEST_F(GltfTest, AMeshIsMirroredAndStillFacesForward) {
    const auto mesh = Assets.Load<Mesh>("Waver");
    ASSERT_NE(mesh, nullptr);
    const MeshData& data = mesh->Data();
    ASSERT_EQ(data.Positions.size(), 4U);
    EXPECT_EQ(data.Positions[3], Vec3(-2, 1, 0));
    // File colours are linear and the engine's are sRGB: the green byte 55 is 0.216 linear, which
    // is about 0.5 in sRGB.
    EXPECT_THAT(data.Colors[3], Near(Color{1, 0.5f, 0, 1}, 0.005f));
    // The vertical coordinate is flipped, so the file's (0, 0) becomes (0, 1), and the sparse (2,
    // 0) becomes (2, 1).
    EXPECT_THAT(data.Uvs, ElementsAre(Vec2(0, 1), Vec2(2, 1), Vec2(0, 1), Vec2(0, 1)));

    ASSERT_EQ(mesh->SubMeshCount(), 2);
    // Six full indices, then three from accessor 6, then an empty range for the -1.
    EXPECT_THAT(data.SubMeshes[0].Levels, ElementsAre(IndexRange{0, 6}, IndexRange{6, 3}, IndexRange{}));
    // The second slot has no indices and is a triangle strip. Its four vertices make two
    // triangles, written out as six indices.
    EXPECT_EQ(data.SubMeshes[1].Levels[0].Count, 6U);
    for (std::size_t at = 0; at < data.Indices.size(); at += 3) {
        const auto corner = [&](std::size_t which) { return data.Positions[data.Indices[at + which]]; };
        // Mirroring x alone would turn each triangle's normal to -z, so this holds only if the
        // loader also reverses the order of the corners.
        EXPECT_THAT(Cross(corner(1) - corner(0), corner(2) - corner(0)), Near(Axis::Forward));
    }
}

TEST_F(GltfTest, ASkinFromAFileStaysReadableOnceUploaded) {
    SceneObject* waver = Game.GetScene().Instantiate("Waver");
    ASSERT_NE(waver, nullptr);
    const auto* skin = waver->GetComponentInChildren<SkinnedMeshRenderer>();
    const std::shared_ptr<const Mesh> mesh = skin->GetMesh();
    // Nobody asked for a release after upload, so the vertex data has to survive this call.
    mesh->OnUploaded();
    EXPECT_TRUE(mesh->IsReadable()) << "its posed shape is measured for framing";
    EXPECT_EQ(mesh->Data().Positions.size(), 4U);
}

TEST_F(GltfTest, AMeshLetGoOfKeepsWhatSkinningNeeds) {
    SceneObject* waver = Game.GetScene().Instantiate("Waver");
    ASSERT_NE(waver, nullptr);
    const auto* skin = waver->GetComponentInChildren<SkinnedMeshRenderer>();
    const std::shared_ptr<Mesh> mesh = std::const_pointer_cast<Mesh>(skin->GetMesh());
    ASSERT_EQ(mesh->BoneBounds().size(), 1U);
    // Copied by value, since it is compared again after the mesh has dropped its data.
    const Bounds boneBounds = mesh->BoneBounds()[0];
    const int bones = mesh->BonesPerVertex();

    // Has to be set before OnUploaded, which is where the data is let go.
    mesh->SetReleasedAfterUpload(true);
    mesh->OnUploaded();
    EXPECT_FALSE(mesh->IsReadable());
    EXPECT_TRUE(mesh->Data().Positions.empty() && mesh->Data().Weights.empty() && mesh->Data().Indices.empty());
    EXPECT_EQ(mesh->VertexCount(), 4);
    EXPECT_EQ(mesh->SubMeshCount(), 2);
    EXPECT_EQ(mesh->Data().SubMeshes[0].Levels[0].Count, 6U) << "drawing reads the ranges";
    EXPECT_EQ(mesh->BonesPerVertex(), bones);
    ASSERT_EQ(mesh->BoneBounds().size(), 1U);
    EXPECT_EQ(mesh->BoneBounds()[0].Max, boneBounds.Max) << "culling a skin reads its bones' boxes";
    EXPECT_LT(mesh->ByteSize(), 100U);

    waver->GetComponent<AnimationPlayer>()->Play("wave");
    // Twice the clip's length. Its Hold wrap keeps the last pose, so the exact moment does not
    // matter.
    Game.RunSeconds(1.0f);
    // The bind pose moves (-2, 0, 0) to (-1, 0, 0) in bone space. The mirrored turn of -90 degrees
    // about z makes that (0, 1, 0), and the bone's place at x = -1 gives (-1, 1, 0).
    EXPECT_THAT(TransformPoint(skin->SkinMatrix(0), {-2, 0, 0}), Near(Vec3{-1, 1, 0})) << "skinning reads bind poses";
    EXPECT_FALSE(skin->WorldBounds().IsEmpty());
}

TEST_F(GltfTest, EachCopyOfAModelMovesItsOwnBones) {
    SceneObject* moving = Game.GetScene().Instantiate("Waver");
    SceneObject* still = Game.GetScene().Instantiate("Waver");
    ASSERT_NE(moving, nullptr);
    moving->GetComponent<AnimationPlayer>()->Play("wave");
    Game.RunSeconds(1.0f);

    const auto* skin = moving->GetComponentInChildren<SkinnedMeshRenderer>();
    const auto* stillSkin = still->GetComponentInChildren<SkinnedMeshRenderer>();
    EXPECT_THAT(TransformPoint(skin->SkinMatrix(0), {-2, 0, 0}), Near(Vec3{-1, 1, 0}));
    // In the rest pose the bone and its bind matrix cancel out, so the point stays where it was.
    EXPECT_THAT(TransformPoint(stillSkin->SkinMatrix(0), {-2, 0, 0}), Near(Vec3{-2, 0, 0}));
    EXPECT_TRUE(moving->GetComponent<AnimationPlayer>()->IsPlaying("wave"));

    EXPECT_EQ(skin->GetMesh(), stillSkin->GetMesh());
    // The stored 250 / 255 has been scaled so that the weights add up to one.
    EXPECT_EQ(skin->GetMesh()->Data().Weights[0], Vec4(1, 0, 0, 0));
    EXPECT_FALSE(skin->CastsShadows());
    EXPECT_EQ(skin->GetMaterial(0), Red);
    EXPECT_EQ(skin->GetMaterial(1)->Name(), "Ult");
    EXPECT_EQ(skin->GetMaterial(1)->State().Blend, BlendMode::Alpha);
}

TEST_F(GltfTest, ATemplateAdjustsItsModelAndNobodyElses) {
    Game.WriteAsset(
        "Ghost.json",
        R"({"Model": "Waver", "Materials": {"Ult": "Coats/Red"}, "ReceiveShadows": false, "Play": "wave"})");
    SceneObject* ghost = Game.GetScene().Instantiate("Ghost");
    ASSERT_NE(ghost, nullptr);
    EXPECT_TRUE(ghost->GetComponent<AnimationPlayer>()->IsPlaying("wave"));
    EXPECT_EQ(ghost->GetComponentInChildren<Renderer>()->GetMaterial(1), Red);
    EXPECT_FALSE(ghost->GetComponentInChildren<Renderer>()->ReceivesShadows());
    // A plain copy made afterwards must not show the template's material, which would happen if
    // the shared model had been changed.
    EXPECT_NE(Game.GetScene().Instantiate("Waver")->GetComponentInChildren<Renderer>()->GetMaterial(1), Red);
}

TEST_F(GltfTest, ANodeMayGiveItsPoseAsAMatrix) {
    Game.WriteAsset("Posed.glb",
                    Edited(R"("translation": [1, 0, 0])", R"("matrix": [0,0,2,0, 0,3,0,0, 4,0,0,0, 5,6,7,1])"));
    SceneObject* posed = Game.GetScene().Instantiate("Posed");
    ASSERT_NE(posed, nullptr);
    // The matrix is stored by columns. Mirrored into the file's space the point is (1, 1, 1),
    // which gives 4 + 5, 3 + 6 and 2 + 7, so (9, 9, 9), and mirroring that back gives (-9, 9, 9).
    EXPECT_THAT(posed->FindDescendant("Arm")->GetTransform().TransformPoint({-1, 1, 1}), Near(Vec3{-9, 9, 9}));
}

TEST_F(GltfTest, AModelFromAnotherToolLoadsAndPlaysToo) {
    Game.WriteAsset("Foreign.glb", ForeignGlbFile().Pack());
    SceneObject* model = Game.GetScene().Instantiate("Foreign");
    ASSERT_NE(model, nullptr);
    const MeshData& data = model->GetComponentInChildren<SkinnedMeshRenderer>()->GetMesh()->Data();
    EXPECT_THAT(data.Positions, ElementsAre(Vec3(0, 0, 0), Vec3(-1, 0, 0), Vec3(0, 1, 0)));
    EXPECT_THAT(data.Uvs, ElementsAre(Vec2(0, 1), Vec2(1, 1), Vec2(0, 0)));
    EXPECT_THAT(data.Indices, ElementsAre(0, 2, 1));

    auto& player = *model->GetComponent<AnimationPlayer>();
    const Transform& bone = model->FindDescendant("Bone")->GetTransform();
    player.Play("sway");
    ClipState& sway = *player.FindState("sway");
    // Sets the time directly and samples, so the pose does not depend on frame lengths. The spline
    // gives 4 * 0.125 + 2 * 0.5 = 1.5, mirrored to -1.5, while the stepped rotation still has its
    // first key's value.
    sway.Time = 0.5f;
    player.Sample();
    // Halfway along a spline that leaves its first key at 4 m/s towards a second key at 2 m.
    EXPECT_THAT(bone.LocalPosition(), Near(Vec3{-1.5f, 0, 0}));
    EXPECT_THAT(bone.LocalRotation() * Axis::Right, Near(Axis::Right));
    sway.Time = 1.0f;
    player.Sample();
    EXPECT_THAT(bone.LocalRotation() * Axis::Right, Near(-Axis::Up));
}

TEST_F(GltfTest, ADamagedFileGivesOneLineWithItsNameAndTheReason) {
    const std::string whole = GlbFile().Pack();
    // Each edit breaks one rule. 1e60 fits a double but not a float, and a view of 44 bytes from
    // 168 ends at 212 of 208. Among the patches, byte 52 is the first vertex's joint, where only
    // bone 0 exists. Byte 96 is the first index, where 3 is the highest vertex. Byte 97 serves as
    // second index and as sparse index, and the latter is what gets reported.
    const std::vector<std::pair<std::string, const char*>> cases{
        {"", "not a binary glTF"},
        {whole.substr(0, whole.size() - 4), "length"},
        {Edited(R"("scene": 0)", R"("scene": )" + std::string(5000, '[')), "JSON"},
        {Edited(R"("scene": 0)", R"("extensionsRequired": ["EXT_meshopt_compression"])"), "EXT_meshopt"},
        {Edited("[2, 0]", "[2, 0, 1]"), "tree"},
        {Edited("[2, 0]", "[2, 0, 9]"), "no node 9"},
        {Edited("[2, 0]", "[2]"), "joint"},
        {Edited("[1, 0, 0]", "[1e60, 0, 0]"), "not finite"},
        {Edited(R"("material": 1)", R"("material": 2)"), "no material 2"},
        {Edited("[6, -1]", "[60]"), "no accessor 60"},
        {Edited(R"("count": 6)", R"("count": 9)"), "past its buffer view"},
        {Edited(R"("count": 4, "type": "VEC2")", R"("count": 4000000000, "type": "VEC2")"), "absurdly large"},
        {Edited(R"("count": 4, "type": "VEC2")", R"("count": 3, "type": "VEC2")"), "differ in length"},
        {Edited(R"("byteLength": 40)", R"("byteLength": 44)"), "past its buffer"},
        {Patched(0, Bytes({Infinity})), "not finite"},
        {Patched(52, "\1"), "joint index"},
        {Patched(96, "\4"), "vertex index"},
        {Patched(97, "\4"), "sparse index"},
        {Patched(168, Bytes({3.0f})), "out of order"},
    };
    for (std::size_t index = 0; index < cases.size(); ++index) {
        const std::string path = "Damaged" + std::to_string(index);
        const Testing::LogCapture log;
        Game.WriteAsset(path + ".glb", cases[index].first);
        EXPECT_EQ(Game.GetScene().Instantiate(path), nullptr);
        EXPECT_THAT(log.Problems(), ElementsAre(AllOf(HasSubstr(path + ".glb"), HasSubstr(cases[index].second))));
    }
}

TEST_F(GltfTest, NoWrongDigitAnywhereBringsTheGameDown) {
    for (const std::string& whole : {GlbFile().Pack(), ForeignGlbFile().Pack()}) {
        for (std::size_t at = whole.find_first_of("0123456789"); at != std::string::npos;
             at = whole.find_first_of("0123456789", at + 1)) {
            std::string damaged = whole;
            // The digit moves on by 1 to 9 places, never by 10, so it always changes. At position
            // 20 the step is 3, which turns 8 into 1.
            damaged[at] = static_cast<char>('0' + (damaged[at] - '0' + 1 + at % 9) % 10);
            // The size in the name keeps the copies of the two files apart, as they can be damaged
            // at the same position.
            const std::string path = "Digit" + std::to_string(whole.size()) + "_" + std::to_string(at);
            Game.WriteAsset(path + ".glb", damaged);
            // Both outcomes are accepted, because many wrong digits still leave a valid model.
            // Playing both names also asks for a clip that the file does not have.
            if (SceneObject* object = Game.GetScene().Instantiate(path)) {
                for (const char* clip : {"wave", "sway"}) {
                    object->GetComponent<AnimationPlayer>()->Play(clip);
                }
                object->Destroy();
                Game.RunFrames();
            } else {
                EXPECT_THAT(Log.Problems().back(), HasSubstr(path));
            }
        }
    }
}

} // namespace
} // namespace Tarnwick::Engine
