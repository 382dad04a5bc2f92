/*
 * Renders a mesh to an image in software. A Photographer holds two Lens objects, one at the camera
 * and one far off towards the sun; the sun's depths are filled first and then serve as a shadow
 * map for the lit pass and for the ground. The lit pass and the ink share the camera's depths, so
 * that the nearer surface wins between them. Colour and glow are gathered at twice the final size,
 * then shrunk and laid over the backdrop, with the halo last.
 */
#include "bake/studio/preview/Photograph.h"

#include <array>
#include <map>

namespace Tarnwick::Bake {

namespace {

constexpr int Supersampling = 2;
constexpr int ShadowMapSize = 768;
constexpr Vec3 WarmLight{1.05f, 1.0f, 0.92f};
constexpr Vec3 CoolShade{0.6f, 0.62f, 0.84f};
constexpr Vec3 RimLight{0.14f, 0.2f, 0.28f};
constexpr Vec4 ShadowOnGround{0.07f, 0.06f, 0.2f, 0.42f};

/// A pinhole camera with a depth buffer.
class Lens {
public:
    // The focal length is in pixels. At span * focal / height from the target, the picture's
    // height covers exactly the span: 2 m at 24 degrees puts the eye 4.70 m away. Members are
    // initialised in the order of their declaration, and _eye needs _focal.
    Lens(Vec3 target, Vec3 towardsEye, float span, float fieldOfView, IVec2 size)
        : _size(size), _focal(static_cast<float>(size.y) * 0.5f / std::tan(Radians(fieldOfView) * 0.5f)),
          _eye(target + towardsEye * (span * _focal / static_cast<float>(size.y))),
          _axes(glm::mat3_cast(LookRotation(-towardsEye))),
          _depths(static_cast<std::size_t>(size.x * size.y), Infinity) {}

    Vec3 Eye() const { return _eye; }
    /// Pixels from the top left, and depth in metres.
    Vec3 Project(Vec3 point) const {
        // A vector times a rotation matrix is multiplied by its transpose, which is its inverse,
        // so this goes from world to view. RayThrough multiplies the other way round to come back.
        const Vec3 view = (point - _eye) * _axes;
        return {Vec2(_size) * 0.5f + Vec2(view.x, -view.y) * (_focal / view.z), view.z};
    }
    Ray RayThrough(IVec2 pixel) const {
        const Vec2 offset = Vec2(pixel) + 0.5f - Vec2(_size) * 0.5f;
        return {_eye, _axes * Normalize(Vec3(offset.x, -offset.y, _focal))};
    }
    float MetresPerPixel(Vec3 point) const { return Project(point).z / _focal; }
    bool IsHidden(Vec3 point) const {
        const Vec3 place = Project(point);
        const IVec2 pixel(place);
        // The bounds test comes first because it guards the index. A point outside the picture
        // counts as visible, and so does one over an untouched pixel, whose depth is infinite.
        return pixel == glm::clamp(pixel, IVec2(0), _size - 1) && _depths[IndexOf(pixel)] < place.z;
    }

    /// Calls `visit(pixel, corner weights)` wherever the triangle faces the lens and is the nearest thing so far.
    template <typename Visit>
    void Draw(const std::array<Vec3, 3>& corners, Visit visit) {
        const Vec3 a = Project(corners[0]);
        const Vec3 b = Project(corners[1]);
        const Vec3 c = Project(corners[2]);
        const float area = Cross(Vec2(b - a), Vec2(c - a));
        // Triangles that are turned away or edge-on have no positive area. One with any corner
        // level with the eye or behind it is dropped whole, not clipped, since that corner has no
        // usable projection.
        if (area <= 0.0f || std::min({a.z, b.z, c.z}) <= 0.0f) {
            return;
        }
        const IVec2 low = glm::max(IVec2(glm::min(a, glm::min(b, c))), 0);
        const IVec2 high = glm::min(IVec2(glm::max(a, glm::max(b, c))), _size - 1);
        for (int y = low.y; y <= high.y; ++y) {
            for (int x = low.x; x <= high.x; ++x) {
                const Vec2 at = Vec2(x, y) + 0.5f;
                // Each weight is a corner's share of the area divided by that corner's depth, so
                // the three add up to 1 / depth. Halfway between corners at 2 m and 4 m they are
                // 0.25 and 0.125: the depth is 2.67 m, and the weights handed on are 2/3 and 1/3,
                // correct in perspective.
                const Vec3 weights =
                    Vec3(Cross(Vec2(b) - at, Vec2(c) - at) / a.z, Cross(Vec2(c) - at, Vec2(a) - at) / b.z,
                         Cross(Vec2(a) - at, Vec2(b) - at) / c.z) /
                    area;
                const float depth = 1.0f / (weights.x + weights.y + weights.z);
                if (std::min({weights.x, weights.y, weights.z}) >= 0.0f && depth < _depths[IndexOf({x, y})]) {
                    _depths[IndexOf({x, y})] = depth;
                    visit(IVec2(x, y), weights * depth);
                }
            }
        }
    }

private:
    std::size_t IndexOf(IVec2 pixel) const {
        return static_cast<std::size_t>(pixel.y) * static_cast<std::size_t>(_size.x) +
               static_cast<std::size_t>(pixel.x);
    }

    IVec2 _size;
    float _focal;
    Vec3 _eye;
    Mat3 _axes;
    std::vector<float> _depths;
};

template <typename Visit>
void ForEachTriangle(const Mesh& mesh, std::size_t level, Visit visit) {
    for (const MeshSlot& slot : mesh.Slots) {
        const Indices& indices = slot.Level(level);
        for (std::size_t first = 0; first < indices.size(); first += 3) {
            visit(mesh.Vertices[indices[first]], mesh.Vertices[indices[first + 1]], mesh.Vertices[indices[first + 2]]);
        }
    }
}

Vec3 Towards(float yaw, float pitch) {
    return Euler(-pitch, yaw, 0.0f) * Axis::Forward;
}

class Photographer {
public:
    // Both lights turn with the camera's yaw, so a model is lit from the same side of the picture
    // in every view. The sun's narrow 3 degree lens stands about 19 mesh diagonals away, which
    // makes its rays nearly parallel. The shadow bias is three pixels of its map: 7.8 mm for a
    // diagonal of 2 m.
    Photographer(const Mesh& mesh, const Shot& shot)
        : _mesh(mesh), _shot(shot), _size(IVec2(shot.Width, shot.Height) * Supersampling),
          _toSun(Towards(shot.Yaw + 42.0f, 48.0f)), _toRim(Towards(shot.Yaw - 125.0f, 28.0f)),
          _camera(shot.Target, Towards(shot.Yaw, shot.Pitch), shot.Span, shot.FieldOfView, _size),
          _sun(mesh.Box().Center(), _toSun, Length(mesh.Box().Size()), 3.0f, IVec2(ShadowMapSize)),
          _shadowBias(_sun.MetresPerPixel(mesh.Box().Center()) * 3.0f), _picture(_size.x, _size.y),
          _glow(_size.x, _size.y) {}

    Image Develop() {
        // Only the depths matter in this pass, so the visitor does nothing. It has to be complete
        // before DrawLit and GroundShadow ask the sun what is hidden.
        ForEachTriangle(_mesh, _shot.Level, [&](const Vertex& a, const Vertex& b, const Vertex& c) {
            _sun.Draw({a.Position, b.Position, c.Position}, [](IVec2, Vec3) {});
        });
        ForEachTriangle(_mesh, _shot.Level,
                        [&](const Vertex& a, const Vertex& b, const Vertex& c) { DrawLit(a, b, c); });
        DrawInk();

        Image image(_shot.Width, _shot.Height, _shot.Backdrop);
        if (_shot.GroundShadow) {
            image.Draw(GroundShadow().Shrunk(Supersampling), 0, 0);
        }
        image.Draw(_picture.Shrunk(Supersampling), 0, 0);
        AddHalo(image);
        return image;
    }

private:
    void DrawLit(const Vertex& a, const Vertex& b, const Vertex& c) {
        const Vec3 facing = Normalize(Cross(b.Position - a.Position, c.Position - a.Position));
        _camera.Draw({a.Position, b.Position, c.Position}, [&](IVec2 pixel, Vec3 weights) {
            const auto blend = [&](auto field) {
                return a.*field * weights.x + b.*field * weights.y + c.*field * weights.z;
            };
            const Vec3 point = blend(&Vertex::Position);
            const Vec3 albedo = blend(&Vertex::Albedo);
            const float glow = blend(&Vertex::Glow);
            const Vec3 normal = Normalize(Lerp(Normalize(blend(&Vertex::Normal)), facing, a.Faceting));
            const Vec3 toEye = Normalize(_camera.Eye() - point);

            const float sunward = Dot(normal, _toSun);
            // The point is lifted off its face and towards the sun before the test, or the coarse
            // shadow map would make surfaces shade themselves.
            const bool shadowed = _sun.IsHidden(point + (facing + _toSun * 2.0f) * _shadowBias);
            // The narrow step gives the hard edge of toon light. A cast shadow keeps 15% of the
            // light.
            const float lit = SmoothStep(0.05f, 0.15f, sunward) * (shadowed ? 0.15f : 1.0f);
            // Rim light starts where the normal leans about 65 degrees from the eye and is full at
            // 71, but only on the side that faces the rim direction.
            const float rim =
                SmoothStep(0.58f, 0.68f, 1.0f - Dot(normal, toEye)) * SmoothStep(0.0f, 0.5f, Dot(normal, _toRim));
            const float glint =
                SmoothStep(0.96f, 0.975f, Dot(normal, Normalize(toEye + _toSun))) * blend(&Vertex::Gloss);

            Vec3 colour =
                albedo * (Lerp(CoolShade, WarmLight * 0.94f, lit) + 0.13f * SmoothStep(0.68f, 0.74f, sunward) * lit);
            colour += rim * (albedo * 0.3f + RimLight) * (1.0f - 0.6f * a.Faceting) + glint * lit * 0.3f;
            // Glow replaces the lighting with plain albedo, entirely so at a glow of 2/3.
            _picture.At(pixel.x, pixel.y) = Vec4(Lerp(colour, albedo * 1.1f, glow * 1.5f), 1.0f);
            // Surfaces without glow are written too, with an alpha of 0, so that they cover a
            // glowing one drawn earlier behind them.
            _glow.At(pixel.x, pixel.y) = Vec4(albedo, glow);
        });
    }

    /// The inside of a slightly swollen copy. Vertices split along a crease swell together, so that it does not tear.
    void DrawInk() {
        const auto placeOf = [](const Vertex& vertex) {
            return std::array{vertex.Position.x, vertex.Position.y, vertex.Position.z};
        };
        // Sums the normals of all vertices at exactly the same place. The keys are compared
        // without tolerance, so split vertices have to share their position to the bit.
        std::map<std::array<float, 3>, Vec3> normals;
        for (const Vertex& vertex : _mesh.Vertices) {
            normals.try_emplace(placeOf(vertex), 0.0f).first->second += vertex.Normal;
        }
        const auto swollen = [&](const Vertex& vertex) {
            // Scaling by metres per pixel keeps the line equally wide on screen at any distance.
            // An InkPixels of 2.6 is 5.2 pixels here and 2.6 again once shrunk.
            const float width = _shot.InkPixels * Supersampling * _camera.MetresPerPixel(vertex.Position) * vertex.Ink;
            return vertex.Position + Normalize(normals.at(placeOf(vertex))) * width;
        };
        ForEachTriangle(_mesh, _shot.Level, [&](const Vertex& a, const Vertex& b, const Vertex& c) {
            if (a.Ink > 0.0f) {
                // Swapping two corners reverses the winding, so Draw keeps the far side of the
                // swollen copy and drops the near one. The model hides most of that far side, and
                // what juts out past its edges becomes the line.
                _camera.Draw({swollen(a), swollen(c), swollen(b)}, [&](IVec2 pixel, Vec3) {
                    _picture.At(pixel.x, pixel.y) = Vec4(a.Albedo * 0.12f + Vec3(0.04f, 0.025f, 0.07f), 1.0f);
                    _glow.At(pixel.x, pixel.y) = Vec4(0.0f);
                });
            }
        });
    }

    Image GroundShadow() const {
        Image shadow(_size.x, _size.y);
        for (int y = 0; y < _size.y; ++y) {
            for (int x = 0; x < _size.x; ++x) {
                // The ground is not in the sun's depths and cannot shade itself, so no bias is
                // needed.
                if (const auto ground = _camera.RayThrough({x, y}).HitLevelPlane(0.0f);
                    ground && _sun.IsHidden(*ground)) {
                    shadow.At(x, y) = ShadowOnGround;
                }
            }
        }
        return shadow;
    }

    void AddHalo(Image& image) const {
        // InkPixels of 1.4 gives a reach of 10 pixels and 2.6 gives 18, so the halo grows with the
        // ink.
        const int reach = std::max(2, RoundToInt(_shot.InkPixels * 7.0f));
        const auto blurred = [&](const Image& source, IVec2 direction) {
            Image result(source.Width(), source.Height());
            for (int y = 0; y < source.Height(); ++y) {
                for (int x = 0; x < source.Width(); ++x) {
                    const Vec4 light = source.At(x, y);
                    for (int step = 1 - reach; light.a > 0.0f && step < reach; ++step) {
                        const IVec2 to = glm::clamp(IVec2(x, y) + direction * step, IVec2(0),
                                                    IVec2(source.Width(), source.Height()) - 1);
                        // These weights form a triangle that adds up to 1: a reach of 2 gives 1/4,
                        // 2/4 and 1/4. Light that would fall outside lands on the border pixel, so
                        // none is lost.
                        result.At(to.x, to.y) +=
                            light * (static_cast<float>(reach - std::abs(step)) / static_cast<float>(reach * reach));
                    }
                }
            }
            return result;
        };
        Image halo = _glow.Shrunk(Supersampling);
        for (int y = 0; y < halo.Height(); ++y) {
            for (int x = 0; x < halo.Width(); ++x) {
                Vec4& light = halo.At(x, y);
                // Squaring deepens the colour, as 0.9 becomes 0.81 but 0.3 only 0.09. The result
                // is multiplied by its alpha, the form in which it can be blurred and added up.
                light = Vec4(Vec3(light) * Vec3(light) * light.a, light.a) * 0.6f;
            }
        }
        halo = blurred(blurred(halo, {1, 0}), {0, 1});
        for (int y = 0; y < halo.Height(); ++y) {
            for (int x = 0; x < halo.Width(); ++x) {
                Vec4& pixel = image.At(x, y);
                const Vec4 under = glm::min(Vec4(Vec3(pixel) * pixel.a, pixel.a), 1.0f);
                // Screening brightens without passing 1: 0.5 under a halo of 0.4 gives 1 - 0.5 *
                // 0.6 = 0.7. It works on colour multiplied by alpha, so the next line divides that
                // out again, and leaves the pixel alone where alpha is 0.
                const Vec4 screened = 1.0f - (1.0f - under) * (1.0f - halo.At(x, y));
                pixel = screened.a > 0.0f ? Vec4(Vec3(screened) / screened.a, screened.a) : pixel;
            }
        }
    }

    const Mesh& _mesh;
    const Shot& _shot;
    IVec2 _size;
    Vec3 _toSun;
    Vec3 _toRim;
    Lens _camera;
    Lens _sun;
    float _shadowBias;
    Image _picture;
    Image _glow;
};

} // namespace

Image Photograph(const Mesh& mesh, const Shot& shot) {
    return Photographer(mesh, shot).Develop();
}

} // namespace Tarnwick::Bake
