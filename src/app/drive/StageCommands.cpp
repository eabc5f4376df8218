// The commands of scripts that set the stage and steer the run.

#include "app/drive/NodeProperty.h"
#include "app/drive/NodeQuery.h"
#include "app/drive/ScriptCondition.h"
#include "app/launch/CommandLine.h"
#include "engine/scene/Loop.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Templates.h"
#include "engine/script/ScriptCommands.h"

namespace game {

namespace {

// Reads a number and, if one of the three unit words follows, scales it to seconds: "2 hours"
// gives 2 * 3600 = 7200, and a bare "90" stays 90. Another word is left for the caller, so
// "restart after 90 Loading" still finds its scene.
double TakeDuration(ScriptArguments& arguments) {
    const double amount = arguments.TakeNumber();
    constexpr std::pair<const char*, double> units[] = {{"minutes", 60}, {"hours", 3600}, {"days", 86400}};
    for (const auto& [unit, seconds] : units) {
        if (arguments.Accept(unit)) {
            return amount * seconds;
        }
    }
    return amount;
}

}

SCRIPT_COMMAND("scene", "NAME") {
    Scenes::Load(arguments.TakeText());
    play.RunFrames();
}

SCRIPT_COMMAND("restart", "[after AMOUNT [minutes | hours | days]] [SCENE]") {
    // The clock moves between the stop and the start, so the game meets the gap as time in which
    // it was not running. Whatever is left after the duration names the scene.
    play.Stop();
    if (arguments.Accept("after")) {
        play.SkipClock(TakeDuration(arguments));
    }
    play.Start(arguments.HasMore() ? arguments.TakeText() : play.Settings().StartScene);
}

SCRIPT_COMMAND("background", "AMOUNT [minutes | hours | days]") {
    // Unlike in a restart, the game lives on here: it is paused before the clock jumps and resumed
    // afterwards, so the skipped time falls within the pause.
    Loop::SetAppPaused(true);
    play.SkipClock(TakeDuration(arguments));
    Loop::SetAppPaused(false);
    play.RunFrames();
}

SCRIPT_COMMAND("resize", "WIDTHxHEIGHT") {
    const std::optional<Vector2Int> size = CommandLine::ParseSize(arguments.TakeText());
    if (!size) {
        throw ScriptUsageError("that is no size for a window");
    }
    play.Resize(*size);
    // A script may size the window before the game runs; then there are no frames to play.
    if (play.IsRunning()) {
        play.RunFrames(2);
    }
}

SCRIPT_COMMAND("safe-area", "LEFT BOTTOM RIGHT TOP") {
    Playthrough::SafeInsets insets;
    for (float* side : {&insets.Left, &insets.Bottom, &insets.Right, &insets.Top}) {
        const float percent = arguments.TakeNumber();
        // Staying below 50 on each side keeps some screen between opposite insets: 49 and 49 leave
        // 2 percent.
        if (percent < 0 || percent >= 50) {
            throw ScriptUsageError("each side is a percentage of the screen, from 0 to below 50");
        }
        *side = percent / 100;
    }
    play.SetSafeInsets(insets);
    if (play.IsRunning()) {
        play.RunFrames(2);
    }
}

SCRIPT_COMMAND("spawn", "TEMPLATE [under NODE]") {
    const Handle<SceneObject> original = Templates::Require(arguments.TakeText());
    // Stays null without "under", and the copy then gets no parent.
    Handle<Transform> parent;
    if (arguments.Accept("under")) {
        parent = NodeQuery(arguments).Require().GetTransform();
    }
    Instantiate(original, parent);
    play.RunFrames();
}

SCRIPT_COMMAND("set", "NODE PROPERTY VALUE") {
    SceneObject& node = NodeQuery(arguments).Require();
    const std::string property = arguments.TakeText();
    NodeProperty::Write(node, property, NodeProperty::ValueOf(arguments.TakeWord()));
    play.RunFrames();
}

SCRIPT_COMMAND("call", "NODE METHOD [VALUE]") {
    SceneObject& node = NodeQuery(arguments).Require();
    const std::string method = arguments.TakeText();
    const Json argument = arguments.HasMore() ? NodeProperty::ValueOf(arguments.TakeWord()) : Json();
    if (!node.CallMethod(method, argument)) {
        Throw("no component of " + node.Path() + " has a described method " + method);
    }
    play.RunFrames();
}

SCRIPT_COMMAND("repeat", "COUNT COMMAND") {
    const int count = arguments.TakeInteger();
    // The words are taken once and run anew each time. A count of 0 or less runs nothing.
    const std::vector<ScriptWord> command = arguments.TakeRest();
    for (int time = 0; time < count; ++time) {
        ScriptCommands::Execute(command, play);
    }
}

SCRIPT_COMMAND("if", "CONDITION then COMMAND") {
    const Playthrough::Obstacle obstacle = ParseScriptCondition(arguments);
    if (!arguments.Accept("then")) {
        throw ScriptUsageError("\"then\" must follow the condition");
    }
    const std::vector<ScriptWord> command = arguments.TakeRest();
    // The obstacle gives a text of what keeps the condition from holding, so empty means that it
    // holds. It is asked once, without waiting, and a condition that fails skips the command
    // without an error.
    if (obstacle().empty()) {
        ScriptCommands::Execute(command, play);
    }
}

SCRIPT_COMMAND("timeout", "SECONDS") {
    play.Timeout = arguments.TakeNumber();
}

SCRIPT_COMMAND("allow-error", "\"TEXT\"") {
    play.AllowError(arguments.TakeText());
}

}
