/*
 * Lays out pictures of a mesh or a model on sheets, so that shape, detail levels and clips can be
 * judged by eye. Framing turns a bounding box into a shot, Panels and StripFraming adapt such
 * shots to their place, and Photograph renders them in parallel into cells that do not overlap.
 * The finished image goes to the job, which also says whether sheets are wanted; if not, nothing
 * is drawn and no remark about sinking is made.
 */
#include "bake/studio/preview/ContactSheet.h"

#include "bake/driver/Job.h"
#include "bake/studio/Model.h"
#include "bake/studio/preview/Photograph.h"

#include <fmt/format.h>

namespace Tarnwick::Bake {

namespace {

constexpr Vec4 Turf{0.36f, 0.45f, 0.33f, 1.0f};
constexpr Vec4 Path{0.55f, 0.48f, 0.38f, 1.0f};
constexpr float PlayPitch = 56.0f;
/// From the play camera, on a 1080-line screen.
constexpr float PlayPixelsPerMetre = 59.0f;

constexpr int CloseSize = 500;
constexpr int SmallSize = 250;
constexpr int StripSize = 170;
constexpr int StripFrames = 9;
constexpr std::size_t StripsPerSheet = 7;

struct Panel {
    Shot View;
    IVec2 Corner;
};

// The span is the larger of two fits: 1.15 of the longest side serves long thin boxes, 0.84 of the
// diagonal serves chunky ones. A unit cube gets max(1.15, 1.73 * 0.84) = 1.45 m.
Shot Framing(const Bounds& box, int pixels, float yaw, float pitch) {
    return {.Width = pixels,
            .Height = pixels,
            .Target = box.Center(),
            .Span = std::max(LongestSide(box) * 1.15f, Length(box.Size()) * 0.84f),
            .Yaw = yaw,
            .Pitch = pitch,
            .InkPixels = pixels < CloseSize ? 1.4f : 2.6f,
            .Backdrop = Turf};
}

std::vector<Panel> Panels(const Mesh& mesh) {
    std::vector<Panel> panels{{Framing(mesh.Box(), CloseSize, -25, 16), {0, 0}},
                              {Framing(mesh.Box(), CloseSize, 62, 22), {CloseSize, 0}},
                              {Framing(mesh.Box(), CloseSize, 205, 34), {CloseSize * 2, 0}}};
    for (const float yaw : {15.0f, 100.0f, 200.0f, -30.0f, 130.0f, 30.0f}) {
        // The three close views are already in the list, so this runs from 0 to 5. Six columns of
        // 250 pixels are as wide as three of 500.
        const int column = static_cast<int>(panels.size()) - 3;
        Shot shot = Framing(mesh.Box(), SmallSize, yaw, PlayPitch);
        shot.Level = column < 5 ? 1 : 2;
        shot.Backdrop = column % 2 == 0 ? Path : Turf;
        if (column == 3 || column == 4) {
            // 250 pixels at 59 to the metre show 4.24 m, whatever the size of the mesh.
            shot.Span = SmallSize / PlayPixelsPerMetre;
        }
        panels.push_back({shot, {column * SmallSize, CloseSize}});
    }
    return panels;
}

float StripPhase(const Take& take, int frame) {
    // Phase 1 of a loop is phase 0 again, so its nine frames end at 8/9. Other clips divide by 8
    // and so reach their last pose.
    return static_cast<float>(frame) / (take.Wrap == ClipWrap::Loop ? StripFrames : StripFrames - 1);
}

/// At the scale of the model at rest, unless the clip carries it further: a fall or a leap stays in the picture.
Shot StripFraming(const Model& model, const Take& take) {
    const Shot rest = Framing(model.Body.Box(), StripSize, 72, 12);
    Bounds reach = model.Body.Box();
    for (int frame = 0; frame < StripFrames; ++frame) {
        reach.Encapsulate(model.Posed(take.Name, StripPhase(take, frame)).Box());
    }
    Shot shot = Framing(reach, StripSize, 72, 12);
    shot.Span = std::max(shot.Span, rest.Span) * 1.25f;
    // The height comes from the model at rest, so that all strips of one model aim at the same
    // level; sideways the shot follows the reach of the clip.
    shot.Target.y = rest.Target.y * 1.2f;
    return shot;
}

Image Strips(Job& job, const Model& model, std::span<const Take> takes) {
    Image sheet(StripSize * StripFrames, StripSize * static_cast<int>(takes.size()));
    std::vector<Shot> framings(takes.size());
    // A framing poses the model nine times, so it is worked out once per row, before the cells
    // that read it.
    job.ParallelFor(takes.size(), [&](std::size_t row) { framings[row] = StripFraming(model, takes[row]); });
    job.ParallelFor(takes.size() * StripFrames, [&](std::size_t index) {
        const Take& take = takes[index / StripFrames];
        // Index 13 is column 4 of row 1.
        const IVec2 cell(index % StripFrames, index / StripFrames);
        Shot shot = framings[static_cast<std::size_t>(cell.y)];
        shot.Backdrop = cell.y % 2 == 0 ? Turf : Path;
        sheet.Draw(Photograph(model.Posed(take.Name, StripPhase(take, cell.x)), shot), cell.x * StripSize,
                   cell.y * StripSize);
    });
    return sheet;
}

/// The strips have no floor to hide it, so say when a clip puts something through the ground.
void RemarkOnSinking(Job& job, const Model& model) {
    const float tolerated = model.Body.Box().Max.y * 0.04f;
    for (const Take& take : model.Takes) {
        // Starting from 0 means that a clip which stays above the ground has nothing to report. A
        // model 2 m tall may sink 0.08 m before it is mentioned.
        float lowest = 0.0f;
        for (const Frame& frame : take.Frames) {
            lowest = std::min(lowest, model.Body.Skinned(SkinMatrices(model.Rig, frame)).Box().Min.y);
        }
        if (lowest < -tolerated) {
            job.Remark(fmt::format("{} sinks {:.2f} m", take.Name, -lowest));
        }
    }
}

} // namespace

void WriteContactSheet(Job& job, std::string_view name, const Mesh& mesh) {
    if (!job.WantsSheets()) {
        return;
    }
    const std::vector<Panel> panels = Panels(mesh);
    Image sheet(CloseSize * 3, CloseSize + SmallSize);
    job.ParallelFor(panels.size(), [&](std::size_t index) {
        sheet.Draw(Photograph(mesh, panels[index].View), panels[index].Corner.x, panels[index].Corner.y);
    });
    job.WriteSheet(name, sheet);
}

void WriteContactSheets(Job& job, const Model& model) {
    if (!job.WantsSheets()) {
        return;
    }
    RemarkOnSinking(job, model);
    // Needs at least one take: the opening pose of the first one is what the main sheet shows.
    WriteContactSheet(job, model.Name, model.Posed(model.Takes.at(0).Name, 0.0f));
    for (std::size_t first = 0; first < model.Takes.size(); first += StripsPerSheet) {
        const auto takes = std::span(model.Takes).subspan(first, std::min(StripsPerSheet, model.Takes.size() - first));
        // With 16 takes the pages start at 0, 7 and 14. The first has no number, the others are 2
        // and 3, and the last holds two strips.
        const std::string page = first == 0 ? "" : std::to_string(first / StripsPerSheet + 1);
        job.WriteSheet(fmt::format("{}_clips{}", model.Name, page), Strips(job, model, takes));
    }
}

} // namespace Tarnwick::Bake
