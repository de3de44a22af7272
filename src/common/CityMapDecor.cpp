#include "common/CityMapDecor.h"

#include <algorithm>

namespace karvo {
namespace {

// One street along the bottom of every map until each city's own streets are laid out.
constexpr TDecorPoint kStreet[] = {{-80, 640}, {1104, 640}};
constexpr TCityRoute kRoutes[] = {{kStreet}};
constexpr TCityEffectPlace kNoEffects[1] = {};

const TCityMapDecor kDecor[6] = {
    {kRoutes, {}, std::span<const TCityEffectPlace>(kNoEffects, 0)},
    {kRoutes, {}, std::span<const TCityEffectPlace>(kNoEffects, 0)},
    {kRoutes, {}, std::span<const TCityEffectPlace>(kNoEffects, 0)},
    {kRoutes, {}, std::span<const TCityEffectPlace>(kNoEffects, 0)},
    {kRoutes, {}, std::span<const TCityEffectPlace>(kNoEffects, 0)},
    {kRoutes, {}, std::span<const TCityEffectPlace>(kNoEffects, 0)},
};

}  // namespace

const TCityMapDecor& CityMapDecor(int city) { return kDecor[std::clamp(city, 1, 6) - 1]; }

}  // namespace karvo
