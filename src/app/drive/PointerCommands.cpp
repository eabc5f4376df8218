// The commands of scripts that touch the screen.

#include "app/drive/ScreenPlace.h"
#include "engine/input/InputFeed.h"
#include "engine/input/Pointer.h"
#include "engine/math/Math.h"
#include "engine/script/ScriptCommands.h"
#include "engine/ui/ScrollView.h"

namespace game {

namespace {

constexpr int TapFrames = 3;
constexpr float UsualMoveSeconds = 0.3f;

// Waits until the place can be touched, then leaves the pointer down. The caller, or a later
// release command, has to lift it.
void Press(ScriptArguments& arguments, Playthrough& play) {
    InputFeed::MouseDown(ScreenPlace(arguments).WaitUntilReachable(play));
    play.RunFrames();
}

// A "to" place has to be visible already but may be covered, since a drag often ends on top of
// something else. A "by" offset counts from where the pointer is now. A missing or malformed
// offset ends in the same usage error.
Vector2 TakeDestination(ScriptArguments& arguments) {
    if (arguments.Accept("to")) {
        return ScreenPlace(arguments).Position();
    }
    const std::optional<Vector2> offset =
        arguments.Accept("by") ? ScreenPlace::ParseOffset(arguments.TakeText()) : std::nullopt;
    if (!offset) {
        throw ScriptUsageError("say where to, as in \"to Slot\" or \"by 0%,-30%\"");
    }
    return Pointer::Position() + *offset;
}

void Move(ScriptArguments& arguments, Playthrough& play) {
    const Vector2 from = Pointer::Position();
    const Vector2 to = TakeDestination(arguments);
    const float seconds = arguments.Accept("over") ? arguments.TakeNumber() : UsualMoveSeconds;
    // At least one frame, so that "over 0" still makes one move and the division below never has a
    // zero divisor.
    const int frames = std::max(1, Math::RoundToInt(seconds / Playthrough::FrameSeconds));
    for (int frame = 1; frame <= frames; ++frame) {
        // The share grows to exactly 1: with four frames it is 0.25, 0.5, 0.75 and 1, so the last
        // move lands on the destination itself.
        InputFeed::MouseMove(Vector2::Lerp(from, to, static_cast<float>(frame) / static_cast<float>(frames)));
        play.RunFrames();
    }
}

/// The second frame lets whatever the release made start and be laid out.
void Release(Playthrough& play) {
    InputFeed::MouseUp(Pointer::Position());
    play.RunFrames(2);
}

}

SCRIPT_COMMAND("tap", "PLACE [for SECONDS]") {
    Press(arguments, play);
    if (arguments.Accept("for")) {
        play.RunSeconds(arguments.TakeNumber());
    } else {
        play.RunFrames(TapFrames);
    }
    Release(play);
}

SCRIPT_COMMAND("drag", "PLACE (to PLACE | by X%,Y%) [over SECONDS]") {
    Press(arguments, play);
    Move(arguments, play);
    Release(play);
}

SCRIPT_COMMAND("press", "PLACE") {
    // The pointer stays down when the command ends, so that move and release can follow as
    // commands of their own.
    Press(arguments, play);
}

SCRIPT_COMMAND("move", "(to PLACE | by X%,Y%) [over SECONDS]") {
    Move(arguments, play);
}

SCRIPT_COMMAND("release", "") {
    Release(play);
}

SCRIPT_COMMAND("wheel", "PLACE NOTCHES_DOWN") {
    InputFeed::MouseMove(ScreenPlace(arguments).WaitUntilReachable(play));
    // The script counts notches downwards while the wheel's Y grows upwards, so 3 in the script is
    // sent as -3.
    InputFeed::Wheel({0.0f, -arguments.TakeNumber()});
    play.RunFrames(2);
}

SCRIPT_COMMAND("reveal", "NODE") {
    const SceneObject& node = NodeQuery(arguments).Require();
    for (const Handle<ScrollView>& view : node.GetComponentsInParent<ScrollView>()) {
        // A view that is still gliding is halted first, or its own movement could carry the node
        // away again.
        view->StopMovement();
        view->ScrollIntoView(node.GetRectTransform());
    }
    play.RunFrames();
}

}
