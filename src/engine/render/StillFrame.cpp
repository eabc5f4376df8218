#include "engine/render/StillFrame.h"

#include <algorithm>

namespace engine {

bool StillFrame::IsShown(const DrawList& frame, Vector2Int origin, int shaderGlobalChanges) const {
    // In play the frames part at their first vertices, so the comparison ends early and the scan is skipped.
    return _isKept && origin == _origin && shaderGlobalChanges == _shaderGlobalChanges && frame == _frame &&
           IsTimeless(frame);
}

void StillFrame::Remember(const DrawList& frame, Vector2Int origin, int shaderGlobalChanges) {
    _isKept = true;
    _frame = frame;
    _origin = origin;
    _shaderGlobalChanges = shaderGlobalChanges;
}

void StillFrame::Forget() {
    _isKept = false;
}

// Of the main shaders only the flames of burning move by the clock; a shader of its own may do anything with it.
bool StillFrame::IsTimeless(const DrawList& frame) {
    const auto hasShader = [](const DrawBatch& batch) { return !batch.Shader.empty(); };
    const auto burns = [](const GpuVertex& vertex) { return vertex.Style.Effects.Burning != 0; };
    return std::ranges::none_of(frame.Batches, hasShader) && std::ranges::none_of(frame.Vertices, burns);
}

}
