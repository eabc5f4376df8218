#pragma once

#include "engine/math/Vector2.h"
#include "engine/render/DrawList.h"

namespace engine {

/// The frame that the window shows. A frame that would show the same picture again, as a paused game's does, need not
/// be drawn: the window keeps what it has, and the driver rests.
class StillFrame {
public:
    /// Whether drawing the frame at that place in the window would change nothing. `shaderGlobalChanges` counts the
    /// changes of ShaderGlobals, but those of the shaders' clock.
    bool IsShown(const DrawList& frame, Vector2Int origin, int shaderGlobalChanges) const;

    /// After the frame was drawn.
    void Remember(const DrawList& frame, Vector2Int origin, int shaderGlobalChanges);

    /// The window has lost its picture, or the picture has stopped being the frame's.
    void Forget();

private:
    /// Whether no part is drawn by a shader that reads the clock, and so changes by itself.
    static bool IsTimeless(const DrawList& frame);

    bool _isKept = false;
    DrawList _frame;
    Vector2Int _origin;
    int _shaderGlobalChanges = 0;
};

}
