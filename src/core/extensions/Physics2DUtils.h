#pragma once

#include "engine/physics/Physics.h"

/// The result buffers that the battle's queries share. The next query overwrites them, so read the results first.
namespace game::Physics2DUtils {

inline constexpr int MaxColliders = 256;
inline constexpr int MaxRaycastHits = 50;

inline std::vector<Handle<Collider>> Colliders;
inline std::vector<CastHit> RaycastHits;

/// Fills Colliders, up to MaxColliders, and returns their number.
int OverlapCircle(Vector2 center, float radius, QueryFilter filter = {});
/// These fill RaycastHits with the nearest MaxRaycastHits and return their number.
int Raycast(Vector2 origin, Vector2 direction, float distance, QueryFilter filter = {});
int CircleCast(Vector2 origin, float radius, Vector2 direction, float distance, QueryFilter filter = {});

}
