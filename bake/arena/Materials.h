/*
 * Gives the mesh builders one shared spelling for each material path, as constants fixed at
 * compile time. Mesh slots are asked for and counted by these strings, so two parts share a
 * material just when their text is equal.
 */
#pragma once

#include <string_view>

/// Resource paths of the hand-written materials in content/assets/Arena/Materials/.
namespace Tarnwick::Bake::Materials {

inline constexpr std::string_view Ground = "Arena/Materials/Mat_QM_ground";
inline constexpr std::string_view Paving = "Arena/Materials/Mat_QM_paving";
inline constexpr std::string_view Inlay = "Arena/Materials/Mat_QM_inlay";
inline constexpr std::string_view ShopRing = "Arena/Materials/Mat_QM_shop_ring";
inline constexpr std::string_view Bedrock = "Arena/Materials/Mat_QM_bedrock";
// `Loft` uses this when no material is given, and `Plant::Finished` looks for it to decide whether
// a plant gets an ink outline.
inline constexpr std::string_view Stone = "Arena/Materials/Mat_QM_stone";
inline constexpr std::string_view Ink = "Arena/Materials/Mat_QM_ink";
inline constexpr std::string_view Leaves = "Arena/Materials/Mat_QM_leaves";
inline constexpr std::string_view Grass = "Arena/Materials/Mat_QM_grass";
/// The grass of the blue base, which the captures find by this name.
inline constexpr std::string_view HomeGrass = "Arena/Materials/Mat_QM_base_south_foliage";
inline constexpr std::string_view Brush = "Arena/Materials/Mat_QM_brush";
inline constexpr std::string_view River = "Arena/Materials/Mat_QM_river";
inline constexpr std::string_view Waterfall = "Arena/Materials/Mat_QM_waterfall";
inline constexpr std::string_view Flame = "Arena/Materials/Mat_QM_flame";

} // namespace Tarnwick::Bake::Materials
