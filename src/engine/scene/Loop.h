#pragma once

#include "engine/object/Event.h"
#include "engine/object/Statics.h"

namespace engine {

/// The moments of a frame at which the engine's own systems run.
enum class Phase {
    BeginFrame,  ///< Input, the network, pointer events.
    FixedStep,   ///< In each fixed step, after the components and before the routines that wait for it.
    Animation,   ///< After EachFrame, delayed calls and routines: tweens, animators, particles.
    Layout,      ///< After EachLateFrame: cameras, UI layout, sound.
    EndFrame,    ///< After drawing.
};

/// The frame loop. It runs the same with and without a window.
namespace Loop {

/// Runs one frame of that many real seconds:
///  1. posted work, BeginFrame;
///  2. for each fixed step that is due: WhenStarted, EachFixedStep, FixedStep, the routines waiting for it;
///  3. WhenStarted, EachFrame, delayed calls, routines, Animation, EachLateFrame;
///  4. the objects due are destroyed; Layout; `draw`;
///  5. AtEndOfFrame, the routines waiting for it, EndFrame; unowned memory is freed.
void Frame(double realSeconds, const Callback& draw = {});

/// Runs the work at the start of the next frame.
void Post(Callback work);

/// Tells every component that the application went to the background or came back.
void SetAppPaused(bool paused);
/// Whether the application is in the background now.
bool IsAppPaused();
/// Asks the main loop to end after this frame.
void RequestQuit();
bool IsQuitRequested();
/// Tells every component that the application quits, then restarts, which leaves nothing behind.
void Quit();
/// Destroys every scene object, template and asset and resets all statics. Not legal inside a frame.
void Restart();

/// Within a phase, systems run by rising order, then by name.
bool AddSystem(Phase phase, int order, const char* name, void (*run)());

}

}

/// Runs a function in every frame: `FRAME_SYSTEM(Animation, 0, UpdateTweens);`.
#define FRAME_SYSTEM(phase, order, function)                                                                           \
    [[maybe_unused]] static const bool ENGINE_UNIQUE(system) =                                                         \
        ::engine::Loop::AddSystem(::engine::Phase::phase, order, #function, function)
