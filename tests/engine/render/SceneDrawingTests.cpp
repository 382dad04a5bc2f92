/*
 * Draws small scenes through the engine, then checks the colours of the finished picture and the
 * counters of the frame. A test fills the scene with Place, Spawn and Paint, Shoot renders it, and
 * Pixel or At read a colour back by screen or by world position. World.Stats tells of the last
 * frame, so a count must be read after the Shoot it belongs to and before the next. Many tests
 * shoot, change one thing and shoot again, so that they also catch values or uploads left stale
 * from the frame before.
 */
#include "Studio.h"

#include "engine/assets/AssetStore.h"
#include "engine/assets/Image.h"
#include "engine/assets/Model.h"
#include "engine/assets/Template.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/UiImage.h"
#include "engine/render/DrawAhead.h"
#include "engine/render/ReflectionProbe.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/Texture.h"

namespace Tarnwick::Engine {
namespace {

using RenderSceneSlow = Studio;

/// One triangle of its own colour, made every frame.
class Pennant final : public Renderer {
public:
    explicit Pennant(SceneObject& object) : Renderer(object, RendererKind::Trail) {}

    Bounds WorldBounds() const override { return {}; }
    // The corners are in local space and the world matrix goes along with them, so two pennants
    // can share a draw call and still stand apart. Both arrays end with this call, so the
    // collector must be done with them, or hold its own copy, when AddGeometry returns.
    void Submit(DrawCollector& collector) override {
        const std::array<StreamVertex, 3> vertices{
            {{{-1.0f, -1.0f, 0.0f}}, {{0.0f, 1.0f, 0.0f}}, {{1.0f, -1.0f, 0.0f}}}};
        collector.AddGeometry(*this, vertices, std::array{0U, 1U, 2U}, GetTransform().WorldMatrix());
    }
};

// Offsets of 3 units land 36 pixels from the centre at (48, 48), which makes 12 pixels a unit in
// the plane z = 0. So x = 3 is read at 84 and x = -3 at 12, and a picture flipped on either axis
// would fail.
TEST_F(RenderSceneSlow, EastIsRightUpIsUpAndColoursComeOutAsPainted) {
    constexpr Color Violet = Color::Hex(0x7B3FE4);
    Place(Primitive::Quad, Paint(Violet), {3.0f, 0.0f, 0.0f});
    Place(Primitive::Sphere, Paint(Green), {0.0f, 3.0f, 0.0f});
    // A negative scale on one axis reverses the winding of the triangles. Unless the culled side
    // is swapped to match, this quad would vanish just as the turned one below does.
    Place(Primitive::Quad, Paint(Red), {-3.0f, 0.0f, 0.0f}).GetTransform().SetLocalScale({-1.0f, 1.0f, 1.0f});
    Place(Primitive::Quad, Paint(Red), {0.0f, -3.0f, 0.0f}).GetTransform().SetRotation(Euler(0.0f, 180.0f, 0.0f));
    Eye.Background = {0.2f, 0.3f, 0.4f};

    // The same scene must give the same colours with and without HDR, so neither path may skip or
    // double the conversion between linear and display values.
    for (const bool hdr : {true, false}) {
        World.Settings.Hdr = hdr;
        Shoot();
        EXPECT_THAT(Pixel(84, 48), Testing::Near(Violet, 0.01f));
        EXPECT_THAT(Pixel(48, 84), Shows(Green));
        EXPECT_THAT(Pixel(12, 48), Shows(Red)) << "mirroring keeps the front in front";
        EXPECT_THAT(Pixel(48, 12), Shows(Eye.Background)) << "a back face is culled";
    }
}

// Values are looked up from the narrowest to the widest: the block of a slot, then the block of
// the renderer, then the material. The fourth quad has blue in its renderer block and white in its
// slot block, and white must win.
TEST_F(RenderSceneSlow, BlocksReplaceMaterialValuesAndStillShareADrawCall) {
    const auto material = Paint(Red);
    std::vector<MeshRenderer*> quads;
    for (const float x : {-3.0f, -1.0f, 1.0f, 3.0f}) {
        quads.push_back(&Place(Primitive::Quad, material, {x, 0.0f, 0.0f}));
        quads.back()->Properties().SetColor(BaseColorId, x < 0.0f ? Green : Blue);
    }
    quads[3]->SlotProperties(0).SetColor(BaseColorId, Colors::White);
    Shoot();
    // Four quads with three different colours still make one batch, so the colour has to travel
    // with each instance and not as a value set between draws.
    EXPECT_EQ(World.Stats.Batches, 1);
    EXPECT_THAT(At({-3.0f, 0.0f, 0.0f}), Shows(Green));
    EXPECT_THAT(At({1.0f, 0.0f, 0.0f}), Shows(Blue));
    EXPECT_THAT(At({3.0f, 0.0f, 0.0f}), Shows(Colors::White));

    auto picture = std::make_shared<Texture>(TextureSpec{});
    picture->SetPixel(0, 0, {0.0f, 0.0f, 0.5f});
    // An emptied block must let the red of the material through again, and not leave the green of
    // the last frame in place.
    quads[0]->Properties().Clear();
    quads[2]->Properties().SetTexture(BaseMapId, picture);
    Shoot();
    EXPECT_THAT(At({-3.0f, 0.0f, 0.0f}), Shows(Red));
    EXPECT_THAT(At({-1.0f, 0.0f, 0.0f}), Shows(Green));
    // The texture is multiplied by the colour still in the block: (0, 0, 0.5) times blue stays (0,
    // 0, 0.5).
    EXPECT_THAT(At({1.0f, 0.0f, 0.0f}), Shows({0.0f, 0.0f, 0.5f}));
}

TEST_F(RenderSceneSlow, CountersTellWhatTheLastFrameDrewAndHowLongItTook) {
    const auto red = Paint(Red, EngineShaders::Lit);
    for (const float x : {-3.0f, 0.0f, 3.0f}) {
        Place(Primitive::Quad, red, {x, 0.0f, 0.0f});
    }
    const MeshRenderer& ball = Place(Primitive::Sphere, Paint(Green, EngineShaders::Lit), {0.0f, 3.0f, 0.0f});
    Place(Primitive::Sphere, Paint(Green, EngineShaders::Lit), {0.0f, 3.0f, -20.0f}); // behind the camera
    Game.Spawn<Light>().GetTransform().SetRotation(Euler(60.0f, 20.0f, 0.0f));
    // One cascade means one shadow map, so what casts a shadow is drawn there once. With more
    // cascades the sums for batches and triangles below would no longer hold.
    World.Settings.Shadows.CascadeCount = 1;
    Shoot(4);

    const RenderStats& stats = World.Stats;
    EXPECT_EQ(stats.ShadowCasters, 4)
        << "the quads and the ball in view; the shadow of the one behind ends long before the view";
    // Each kind in view draws once for the camera and once for the shadow map; each pass over the screen is one
    // triangle.
    EXPECT_EQ(stats.Batches, 4);
    // Batches count the draws of scene geometry and DrawCalls count everything, so the difference
    // is the number of passes over the screen. It is worked out here because it depends on the
    // settings in force.
    const int screenPasses = stats.DrawCalls - stats.Batches;
    EXPECT_GE(screenPasses, 1) << "the finished picture is drawn into the frame";
    // Three quads of two triangles make 6; with the ball added, the sum is taken twice, for the
    // camera and for the shadow map. Each screen pass then adds one.
    EXPECT_EQ(stats.Triangles, 2 * (3 * 2 + ball.GetMesh()->TriangleCount()) + screenPasses);
    EXPECT_GE(stats.MaterialBinds, 4);
    EXPECT_GT(stats.CpuMilliseconds, 0.0f);
    // OpenGL ES has timer queries only as an extension, so a GPU time of zero is accepted there.
    if (epoxy_is_desktop_gl()) {
        EXPECT_GT(stats.GpuMilliseconds, 0.0f) << "OpenGL 3.3 always has timer queries";
    }
}

TEST_F(RenderSceneSlow, StreamedGeometrySharesADrawCallAndKeepsItsOwnPlaceAndColour) {
    const auto material = Paint(Colors::White, EngineShaders::ParticleUnlit);
    for (const auto& [x, color] : {std::pair(-2.0f, Red), std::pair(2.5f, Blue)}) {
        auto& pennant = Game.Spawn<Pennant>();
        pennant.SetMaterial(material);
        pennant.Properties().SetColor(BaseColorId, color);
        pennant.GetTransform().SetPosition({x, 0.0f, 0.0f});
    }
    Shoot();
    EXPECT_EQ(World.Stats.Batches, 1);
    // The middle of a pennant is inside its triangle, which at y = 0 reaches half a unit to either
    // side. A matrix mixed up between the two would leave one of these points empty.
    EXPECT_THAT(At({-2.0f, 0.0f, 0.0f}), Shows(Red));
    EXPECT_THAT(At({2.5f, 0.0f, 0.0f}), Shows(Blue));
}

// Each vertex hangs half on the bone at y = 0 and half on the one at y = 4. With identity bind
// poses the quad is therefore drawn around y = 2, and nothing is left at y = 0.
TEST_F(RenderSceneSlow, SkinsFollowTheirOwnBonesHoweverFarFromTheirObjects) {
    MeshData data = BuildPrimitive(Primitive::Quad);
    data.BindPoses.assign(2, Mat4(1.0f));
    // The second bone is named in the fourth slot and the two slots between have no weight, so a
    // skinning shader that reads fewer than four influences would put the quad in the wrong place.
    data.Joints.assign(4, {0, 0, 0, 1});
    data.Weights.assign(4, {0.5f, 0.0f, 0.0f, 0.5f});
    const auto mesh = std::make_shared<Mesh>(data);
    const auto material = Paint(Green);
    for (const float x : {-2.0f, 3.0f}) {
        SkinnedMeshRenderer::BoneList bones;
        for (const float y : {0.0f, 4.0f}) {
            bones.emplace_back(Game.GetScene().CreateObject("Bone"));
            bones.back()->GetTransform().SetPosition({x, y, 0.0f});
        }
        auto& skin = Game.Spawn<SkinnedMeshRenderer>(mesh, bones);
        skin.SetMaterial(material);
        // The object itself stands far outside the view. The skin shows only if both its place and
        // its culling follow the bones.
        skin.GetTransform().SetPosition({500.0f, 0.0f, 0.0f});
    }
    Shoot();
    EXPECT_EQ(World.Stats.Batches, 1);
    EXPECT_THAT(At({-2.0f, 2.0f, 0.0f}), Shows(Green));
    EXPECT_THAT(At({3.0f, 2.0f, 0.0f}), Shows(Green));
    EXPECT_THAT(At({3.0f, 0.0f, 0.0f}), Shows(Colors::Black));
}

// The camera looks along +z, so a cover at z = 0.2 lies behind the red quad at z = 0. Its bias of
// 0.3 lifts it in front, while the last cover at 0.4 is too deep for that and stays hidden.
TEST_F(RenderSceneSlow, BlendModesMixInLinearLightAndDecalsWinByTheirBias) {
    Place(Primitive::Quad, Paint(Red), {}, 8.0f);
    const auto cover = [this](float x, BlendMode blend, Color color) {
        const auto material = Paint(color);
        material->SetBlend(blend);
        material->State().DepthBias = 0.3f;
        Place(Primitive::Quad, material, {x, 0.0f, x > 2.0f ? 0.4f : 0.2f});
    };
    cover(-3.0f, BlendMode::Alpha, Blue.WithAlpha(0.5f));
    cover(-1.0f, BlendMode::Additive, Blue.WithAlpha(0.5f));
    cover(1.0f, BlendMode::Multiply, {0.5f, 0.5f, 0.5f});
    cover(3.0f, BlendMode::Alpha, Blue);
    Shoot();
    // Half red and half blue are mixed as linear light, and a linear 0.5 is displayed as about
    // 0.735. Mixing the display values instead would give 0.5 in both channels.
    EXPECT_THAT(At({-3.0f, 0.0f, 0.0f}), Shows({0.735f, 0.0f, 0.735f}));
    // Adding leaves the red at its full 1 and puts half of the blue on top, weighted by its alpha.
    EXPECT_THAT(At({-1.0f, 0.0f, 0.0f}), Shows({1.0f, 0.0f, 0.735f}));
    // The grey is decoded to about 0.214 before it multiplies the linear red of 1, and encoding
    // the product gives 0.5 again.
    EXPECT_THAT(At({1.0f, 0.0f, 0.0f}), Shows({0.5f, 0.0f, 0.0f}));
    EXPECT_THAT(At({3.0f, 0.0f, 0.0f}), Shows(Red)) << "deeper than its bias";
}

TEST_F(RenderSceneSlow, AShadowFallsAwayFromTheSunWithEveryCascadeCountAndFilter) {
    Eye.GetTransform().SetPositionAndRotation({0.0f, 10.0f, 0.0f}, Euler(90.0f, 0.0f, 0.0f));
    auto& sun = Game.Spawn<Light>();
    // Turned by 90 degrees and tilted by 45, the sun shines towards +x and down in equal parts. A
    // caster at x = -28 and a height of 30 thus throws its shadow to x = -28 + 30 = 2, which is
    // the point tested below.
    sun.GetTransform().SetRotation(Euler(45.0f, 90.0f, 0.0f));
    World.Environment.Ambient = {Colors::Black, Colors::Black, Colors::Black};
    const auto white = Paint(Colors::White, EngineShaders::Lit);
    auto& ground = Place(Primitive::Quad, white, {}, 40.0f);
    ground.GetTransform().SetRotation(Euler(90.0f, 0.0f, 0.0f));
    auto& caster = Place(Primitive::Sphere, white, {-28.0f, 30.0f, 0.0f}, 2.0f); // far outside the view
    const auto isShaded = [this](float x) { return At({x, 0.0f, 0.0f}).R < 0.3f; };

    World.Settings.Shadows.MapResolution = 512;
    // The camera hangs 10 units above the ground, so a shadow distance of 13 reaches it. The last
    // of the switches below cuts the distance to 8, which ends above the ground and so drops the
    // shadow.
    World.Settings.Shadows.Distance = 13.0f;
    for (int cascades = 1; cascades <= 4; ++cascades) {
        World.Settings.Shadows.CascadeCount = cascades;
        // One cascade goes with hard shadows; two, three and four go with soft ones at quality
        // values 1, 2 and 3. The last combination stays set for the switches that follow.
        sun.Shadows = cascades == 1 ? LightShadows::Hard : LightShadows::Soft;
        sun.SoftQuality = static_cast<SoftShadowQuality>(cascades - 1);
        Shoot();
        EXPECT_TRUE(isShaded(2.0f)) << cascades;
        // The samples stop short of the shadow around x = 2. Light at 45 degrees leaves about
        // 0.707 of its strength, displayed as about 0.86, so a dip below 0.82 points to the ground
        // shading itself.
        for (float x = -3.5f; x < 0.3f; x += 0.1f) {
            EXPECT_GT(At({x, 0.0f, 0.0f}).R, 0.82f) << "the ground must not shade itself";
        }
    }

    // Each entry turns the shadow off by another route. The loop switches it back on before the
    // next entry, so that a missing shadow is down to that one switch alone.
    const std::array<std::function<void(bool)>, 4> switches{
        [&](bool on) { caster.SetCastsShadows(on); },
        [&](bool on) { ground.SetReceivesShadows(on); },
        [&](bool on) { World.Settings.Shadows.Quality = on ? ShadowQuality::HardAndSoft : ShadowQuality::Off; },
        [&](bool on) { World.Settings.Shadows.Distance = on ? 13.0f : 8.0f; },
    };
    for (const auto& setOn : switches) {
        setOn(false);
        Shoot();
        EXPECT_FALSE(isShaded(2.0f));
        setOn(true);
    }
}

// Light falls off with the square of the distance: an intensity of 2 at 2 units gives 2 / 4 = 0.5,
// displayed as about 0.735. The long range keeps its own fade near the end from mattering here.
TEST_F(RenderSceneSlow, PointLightsFadeWithDistanceAndFogAndSkyFillTheFar) {
    World.Environment.Ambient = {Colors::Black, Colors::Black, Colors::Black};
    const auto white = Paint(Colors::White, EngineShaders::Lit);
    white->SetFloat(PropertyId("_Smoothness"), 0.0f);
    Place(Primitive::Quad, white, {}, 6.0f);
    auto& lamp = Game.Spawn<Light>(LightType::Point);
    lamp.Tint = Green;
    lamp.Range = 100.0f;
    lamp.Intensity = 2.0f;
    lamp.GetTransform().SetPosition({0.0f, 0.0f, -2.0f});
    Shoot();
    EXPECT_THAT(At({}), Shows({0.0f, 0.735f, 0.0f}));

    World.Environment.Fog = {.IsEnabled = true, .Tint = Red, .Start = 2.0f, .End = 9.0f};
    World.Environment.Sky = Material::Create(Game.GetAssets(), EngineShaders::Sky);
    Shoot();
    EXPECT_THAT(At({}), Shows(Red));
    // These two pixels are close to the top and bottom edges, beyond the quad, so they show the
    // sky itself.
    EXPECT_GT(Pixel(48, 94).B, Pixel(48, 1).B + 0.2f) << "blue above, dark ground below";
}

// The halo pass pushes the surface outwards and draws its far side, so the sphere still covers the
// middle and the blue shows as a rim. The point 0.8 above the centre is outside the sphere but
// inside the swollen shell.
TEST_F(RenderSceneSlow, AnExtraPassDrawsOnlyTaggedRenderersWhileItIsOn) {
    const auto material = Custom("Haloed", R"(
        @fragment
        vec4 Frag() { return vec4(0, 1, 0, 1); }
        @pass Halo
        @cull front
        @vertex
        void Vert(inout Vertex v) { v.Position += 0.6 * v.Normal; }
        @fragment
        vec4 Frag() { return vec4(0, 0, 1, 1); })");
    // The tag is added to the ordinary layer bit, not put in its place. The second sphere has the
    // same material but lacks bit 256, so it gets no halo.
    Place(Primitive::Sphere, material, {-2.0f, 0.0f, 0.0f}).SetLayerMask(1U | 256U);
    Place(Primitive::Sphere, material, {2.0f, 0.0f, 0.0f});
    World.Settings.ExtraPasses.push_back({PropertyId("Halo"), 256});
    Shoot();
    EXPECT_THAT(At({-2.0f, 0.0f, 0.0f}), Shows(Green));
    EXPECT_THAT(At({-2.0f, 0.8f, 0.0f}), Shows(Blue));
    EXPECT_THAT(At({2.0f, 0.8f, 0.0f}), Shows(Colors::Black));

    World.Settings.ExtraPasses.front().IsEnabled = false;
    Shoot();
    EXPECT_THAT(At({-2.0f, 0.8f, 0.0f}), Shows(Colors::Black));
}

// The silhouette passes its depth test where something nearer is already drawn, and its stencil
// test where the body has not left a 4. At x = -1 the body is nearer but has marked the stencil,
// so green stays. At x = 1 the wall hid the body, no mark was made, and blue shows.
TEST_F(RenderSceneSlow, ASilhouetteShowsBehindSceneryButNotThroughItsOwnBody) {
    Game.WriteAsset("Body.json",
                    R"({"Shader": "Engine/Unlit", "Queue": 2010, "Stencil": {"Reference": 4, "Write": true},
                                     "Properties": {"_BaseColor": "#00FF00"}})");
    Game.WriteAsset("Silhouette.json", R"({"Shader": "Engine/Unlit", "Blend": "Alpha", "DepthTest": "Greater",
        "Stencil": {"Reference": 4, "Test": "NotEqual"}, "Properties": {"_BaseColor": [0, 0, 1, 1]}})");
    Place(Primitive::Quad, Paint(Red), {2.0f, 0.0f, -1.0f}, 4.0f);
    // The body has to come after the wall. Drawn first, it would mark the stencil at x = 1 too,
    // and the silhouette would be missing there.
    Place(Primitive::Quad, Game.GetAssets().Load<Material>("Body"), {}, 3.0f);
    Place(Primitive::Quad, Game.GetAssets().Load<Material>("Silhouette"), {0.0f, 0.0f, 0.1f}, 3.0f);
    Shoot();
    EXPECT_THAT(At({-1.0f, 0.0f, 0.0f}), Shows(Green));
    EXPECT_THAT(At({1.0f, 0.0f, 0.0f}), Shows(Blue));
    EXPECT_THAT(At({3.0f, 0.0f, 0.0f}), Shows(Red));
}

TEST_F(RenderSceneSlow, ShadersReadGlobalsAndAClockThatCanBeFrozen) {
    // Each colour channel tests one source: a number times the last entry of an array, a texture,
    // and the clocks. Taking the smaller of the two times means that both must reach 5, so
    // freezing has to hold both.
    Place(Primitive::Quad, Custom("Reader", R"(
        @global float _Level = 1
        @global vector _List[4]
        @global texture _Map = black
        @fragment
        vec4 Frag() { return vec4(_Level * _List[3].y, texture(_Map, vUv).r, step(5.0, min(uTime, uUnscaledTime)), 1.0); })"));
    Shoot();
    EXPECT_THAT(At({}), Shows(Colors::Black));

    // Rows of three bytes do not fit the four byte alignment that OpenGL assumes by default, so
    // the upload must set the alignment to match.
    auto map = std::make_shared<Texture>(TextureSpec{.Width = 3, .Height = 3, .Format = TextureFormat::R8});
    std::ranges::fill(map->EditBytes(), 255);
    World.Globals.SetTexture(PropertyId("_Map"), map);
    World.Globals.SetVectorArray(PropertyId("_List"), std::array{Vec4(0.0f), Vec4(0.0f), Vec4(0.0f), Vec4(1.0f)});
    World.Globals.FreezeTime(12.0f);
    Shoot();
    EXPECT_THAT(At({}), Shows(Colors::White));

    // The bytes are changed after the texture has been drawn, so green drops to 0 only if the edit
    // leads to a new upload.
    std::ranges::fill(map->EditBytes(), 0);
    World.Globals.SetFloat(PropertyId("_Level"), 0.0f);
    World.Globals.FreezeTime(std::nullopt);
    Shoot();
    EXPECT_THAT(At({}), Shows(Colors::Black));
}

// Along y, 512 texels are squeezed into 24 pixels, about 21 to a pixel, while along x one texel
// covers six pixels. Plain filtering picks the mip by the worse axis, past level 4, where the 16
// columns have shrunk to one and the stripes are grey.
TEST_F(RenderSceneSlow, AnisotropyKeepsTheStripesOfASquashedTextureUntilSwitchedOff) {
    auto stripes = std::make_shared<Texture>(TextureSpec{
        .Width = 16, .Height = 512, .HasMips = true, .Sampling = {TextureFilter::Trilinear, TextureWrap::Clamp, 16}});
    for (int y = 0; y < stripes->Height(); ++y) {
        for (int x = 0; x < stripes->Width(); ++x) {
            // Stripes are four texels, or 2 units, wide and start with white at x = -4. The point
            // x = 1 is therefore in a white stripe and x = -1 in a black one.
            stripes->SetPixel(x, y, x / 4 % 2 == 0 ? Colors::White : Colors::Black);
        }
    }
    const auto material = Paint(Colors::White);
    material->SetTexture(BaseMapId, stripes);
    Place(Primitive::Quad, material).GetTransform().SetLocalScale({8.0f, 2.0f, 1.0f});
    const auto contrast = [this](bool isAnisotropic) {
        World.Settings.AnisotropicFiltering = isAnisotropic;
        Shoot();
        return At({1.0f, 0.0f, 0.0f}).G - At({-1.0f, 0.0f, 0.0f}).G;
    };
    EXPECT_LT(contrast(false), 0.1f);
    if (epoxy_has_gl_extension("GL_EXT_texture_filter_anisotropic")) {
        EXPECT_GT(contrast(true), 0.5f);
    }
}

TEST_F(RenderSceneSlow, TexturesStandUprightAndTheMipLimitSparesTheInterface) {
    auto texture = std::make_shared<Texture>(TextureSpec{.Width = 1, .Height = 2, .Sampling = {TextureFilter::Point}});
    // Row 0 is the bottom of the picture, so red must come out below green.
    texture->SetPixel(0, 0, Red);
    texture->SetPixel(0, 1, Green);
    texture->SetMips({{0, 0, 255, 255}});
    const auto material = Paint(Colors::White);
    material->SetTexture(BaseMapId, texture);
    Place(Primitive::Quad, material, {}, 4.0f);
    Shoot();
    EXPECT_THAT(At({0.0f, -1.0f, 0.0f}), Shows(Red));
    EXPECT_THAT(At({0.0f, 1.0f, 0.0f}), Shows(Green));

    // The texture has a single smaller level, in blue. A limit of 2 asks for more than there is
    // and must stop at that last level.
    World.Settings.MipLimit = 2;
    Shoot();
    EXPECT_THAT(At({0.0f, 1.0f, 0.0f}), Shows(Blue));
    texture->SetInterface(true);
    Shoot();
    EXPECT_THAT(At({0.0f, 1.0f, 0.0f}), Shows(Green));
}

// The first frame draws the mesh while it is empty, which must do no harm and must not keep the
// later triangle from being uploaded.
TEST_F(RenderSceneSlow, AnEditedMeshIsUploadedAgain) {
    const auto mesh = std::make_shared<Mesh>(MeshData{});
    Game.Spawn<MeshRenderer>(mesh, Paint(Green));
    Shoot();
    mesh->Edit([](MeshData& data) {
        data.Positions = {{-1.0f, -1.0f, 0.0f}, {0.0f, 1.0f, 0.0f}, {1.0f, -1.0f, 0.0f}};
        data.Indices = {0, 1, 2};
    });
    Shoot();
    EXPECT_THAT(At({}), Shows(Green));

    mesh->Edit([](MeshData& data) { data.Colors.assign(3, {1.0f, 0.5f, 1.0f}); });
    Shoot();
    EXPECT_THAT(At({}), Shows({0.0f, 0.5f, 0.0f}));
}

TEST_F(RenderSceneSlow, FilesLetGoOfTheirBytesOnceUploadedAndStillDraw) {
    Image picture{1, 2, {}};
    picture.Pixels = {255, 0, 0, 255, 0, 255, 0, 255};
    Game.WriteAsset("Flag.png", picture.EncodePng());
    const auto texture = Game.GetAssets().Load<Texture>("Flag");
    ASSERT_NE(texture, nullptr);
    texture->SetSampling({TextureFilter::Point});
    const int mips = texture->MipCount();

    // This takes a copy, so releasing the data after the upload leaves the shared primitive
    // untouched.
    MeshData quad = PrimitiveMesh(Game.GetAssets(), Primitive::Quad)->Data();
    const auto fromFile = std::make_shared<Mesh>(std::move(quad));
    fromFile->SetReleasedAfterUpload(true);
    // The counts and bounds are noted before the first frame, since the arrays they could be
    // worked out from are gone after it.
    const int vertices = fromFile->VertexCount();
    const int triangles = fromFile->TriangleCount();
    const Bounds bounds = fromFile->LocalBounds();
    const auto material = Paint(Colors::White);
    material->SetTexture(BaseMapId, texture);
    Game.Spawn<MeshRenderer>(fromFile, material).GetTransform().SetLocalScale(Vec3(4.0f));
    const auto readable = PrimitiveMesh(Game.GetAssets(), Primitive::Quad);
    Place(Primitive::Quad, Paint(Blue), {3.0f, 3.0f, 0.0f});

    // The second round draws when the bytes have already been let go, so it has to live on what
    // the GPU holds.
    for (int frame = 0; frame < 2; ++frame) {
        Shoot();
        EXPECT_THAT(At({0.0f, -1.0f, 0.0f}), Shows(Red)) << frame;
        EXPECT_THAT(At({0.0f, 1.0f, 0.0f}), Shows(Green)) << frame;
        EXPECT_THAT(At({3.0f, 3.0f, 0.0f}), Shows(Blue)) << frame;
    }
    EXPECT_FALSE(fromFile->IsReadable());
    EXPECT_TRUE(fromFile->Data().Positions.empty() && fromFile->Data().Uvs.empty() && fromFile->Data().Indices.empty());
    EXPECT_TRUE(fromFile->SubMeshIndices(0).empty());
    EXPECT_EQ(fromFile->VertexCount(), vertices) << "what culling and the counters read stays";
    EXPECT_EQ(fromFile->TriangleCount(), triangles);
    EXPECT_EQ(fromFile->LocalBounds().Min, bounds.Min);
    EXPECT_EQ(fromFile->LocalBounds().Max, bounds.Max);
    EXPECT_FALSE(texture->IsReadable());
    EXPECT_TRUE(texture->Bytes().empty());
    EXPECT_EQ(texture->MipCount(), mips);
    EXPECT_TRUE(readable->IsReadable()) << "a mesh made in code keeps its data";
    EXPECT_EQ(readable->Data().Positions.size(), static_cast<std::size_t>(readable->VertexCount()));
}

// Whether a mesh is still readable serves as the sign of an upload: with release switched on, the
// data goes once the mesh has been drawn.
TEST_F(RenderSceneSlow, WhatIsDrawnAheadIsUploadedButNeverShown) {
    const auto quad = std::make_shared<Mesh>(PrimitiveMesh(Game.GetAssets(), Primitive::Quad)->Data());
    quad->SetReleasedAfterUpload(true);
    auto model = std::make_shared<Model>();
    model->Nodes.push_back({.Name = "Banner", .Geometry = quad, .Slots = {{"Cloth", Paint(Red)}}});
    const auto plan =
        std::make_shared<const Template>(Template{.Name = "Banner", .Scale = Vec3(8.0f), .MountedModel = model});
    // Behind the camera, where only the frame drawn ahead looks.
    const auto behind = std::make_shared<Mesh>(PrimitiveMesh(Game.GetAssets(), Primitive::Cube)->Data());
    behind->SetReleasedAfterUpload(true);
    Game.Spawn<MeshRenderer>(behind, Paint(Green)).GetTransform().SetPosition({0.0f, 0.0f, -20.0f});
    Eye.Background = Blue;
    const std::size_t roots = Game.GetScene().Roots().size();

    Game.RunFrames(1);
    ASSERT_TRUE(behind->IsReadable()) << "out of view";
    DrawAhead(Game.GetScene(), std::array{plan});
    EXPECT_FALSE(quad->IsReadable()) << "it was drawn, and so uploaded";
    EXPECT_FALSE(behind->IsReadable()) << "the frame drawn ahead draws what is out of view too";
    EXPECT_GE(World.Stats.DrawCalls, 1);
    Shoot();
    EXPECT_THAT(At({}), Shows(Blue)) << "the frame shown has none of it";
    Shoot();
    // The scene must have as many roots as before, with nothing left behind, not even an inactive
    // object.
    EXPECT_EQ(Game.GetScene().Roots().size(), roots);
    EXPECT_EQ(Game.GetScene().Find("Drawn ahead", Search::IncludeInactive), nullptr);
}

TEST_F(RenderSceneSlow, WhatIsShownAheadOnTheCanvasIsUploadedButNeverShown) {
    auto picture = std::make_shared<Texture>(TextureSpec{});
    picture->SetPixel(0, 0, Red);
    picture->SetReleasedAfterUpload(true);
    UiImage& banner = Game.Spawn<Canvas>(10, Vec2(Size)).Root().Add<UiImage>("Banner", Place::Fill(), Sprite{picture});
    banner.SetActive(false);
    Eye.Background = Blue;
    Shoot();
    ASSERT_TRUE(picture->IsReadable()) << "nothing has drawn it yet";

    // The callback shows the banner for the frame drawn ahead, and the test hides it again before
    // the next Shoot.
    DrawAhead(Game.GetScene(), [&](SceneObject&) { banner.SetActive(true); });
    EXPECT_FALSE(picture->IsReadable()) << "it was drawn, and so uploaded";
    banner.SetActive(false);
    Shoot();
    EXPECT_THAT(Pixel(Size / 2, Size / 2), Shows(Blue)) << "the frame shown has none of it";

    banner.SetActive(true);
    // The pixels have been released by now, so the red comes from the texture uploaded ahead.
    Shoot();
    EXPECT_THAT(Pixel(Size / 2, Size / 2), Shows(Red)) << "and it shows once it is shown";
}

TEST_F(RenderSceneSlow, BrokenAndMissingShadersDrawMagentaAndAreLoggedOnce) {
    Place(Primitive::Quad, Custom("Broken", "@fragment\n\n// why\nvec4 Frag() { return oops; }"), {-2.0f, 0.0f, 0.0f});
    Place(Primitive::Quad, std::make_shared<Material>(nullptr), {2.0f, 0.0f, 0.0f});
    Place(Primitive::Quad, Paint(Red, EngineShaders::Invisible));
    Shoot(3);
    EXPECT_THAT(At({-2.0f, 0.0f, 0.0f}), Shows({1.0f, 0.0f, 1.0f}));
    EXPECT_THAT(At({2.0f, 0.0f, 0.0f}), Shows({1.0f, 0.0f, 1.0f}));
    EXPECT_THAT(At({}), Shows(Colors::Black));
    ExpectedProblems = 1;
    // The mistake is on the fourth line of the shader text, and that number must survive whatever
    // is put in front of it for the compiler. Drivers write it as 0:4 or 0(4, and three frames may
    // log it once.
    EXPECT_THAT(Log.Problems(), ::testing::ElementsAre(::testing::ContainsRegex("Broken.*0[:(]4")));
}

// The cube stands up and to the right behind the camera, so of the three corners tested only that
// one is red. The other two catch a reflection flipped from left to right or upside down.
TEST_F(RenderSceneSlow, AMirrorShowsWhatTheProbeSawBehindTheCamera) {
    const auto mirror = Paint(Colors::White, EngineShaders::Lit);
    mirror->SetFloat(PropertyId("_Metallic"), 1.0f);
    mirror->SetFloat(PropertyId("_Smoothness"), 1.0f);
    Place(Primitive::Quad, mirror, {}, 8.0f);
    Place(Primitive::Cube, Paint(Red), {6.0f, 6.0f, -14.0f}, 4.0f);
    auto& probe = Game.Spawn<ReflectionProbe>();
    probe.Resolution = 64;
    probe.BoxSize = Vec3(24.0f);
    Shoot();
    EXPECT_THAT(At({2.5f, 2.5f, 0.0f}), Shows(Red));
    EXPECT_THAT(At({-2.5f, 2.5f, 0.0f}), Shows(Colors::Black));
    EXPECT_THAT(At({2.5f, -2.5f, 0.0f}), Shows(Colors::Black));
}

} // namespace
} // namespace Tarnwick::Engine
