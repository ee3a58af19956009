#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace platform {

/// Bit n stands for layer n.
using LayerMask = int32_t;
inline constexpr LayerMask kAllLayers = -1;

/// The names of the 32 layers. "Default" (0) and "UI" (5) are built in; a game's content adds its own.
namespace Layers {

inline constexpr int kCount = 32;

/// Throws for a number outside 0..31.
void Define(int layer, std::string name);
/// -1 for an unknown name.
int Find(std::string_view name);
std::string NameOf(int layer);
/// 0 for a number outside 0..31.
constexpr LayerMask MaskOf(int layer) { return layer >= 0 && layer < kCount ? 1 << layer : 0; }

}  // namespace Layers
}  // namespace platform
