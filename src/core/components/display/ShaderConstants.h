/*
 * Shader properties built from their names and shared by the code that includes this header. As
 * inline variables they are one object each in the whole program, not a copy for each source file.
 */
#pragma once

#include "engine/render/ShaderProperty.h"

namespace game {

/// The material properties that many parts of the game write.
namespace ShaderConstants {

inline const engine::ShaderProperty Color("_Color");
inline const engine::ShaderProperty AddColor("_AddColor");
inline const engine::ShaderProperty BlendColor("_BlendColor");
inline const engine::ShaderProperty MainTex("_MainTex");
inline const engine::ShaderProperty Dissolve("_Dissolve");
inline const engine::ShaderProperty Burning("_Burning");
inline const engine::ShaderProperty Freeze("_Freeze");
inline const engine::ShaderProperty ClipMask("_ClipMask");

}

}
