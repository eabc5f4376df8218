// The commands of scripts that look at the game.

#include "app/drive/NodeQuery.h"
#include "app/drive/Screenshots.h"
#include "app/drive/ScriptCondition.h"
#include "engine/format/Format.h"
#include "engine/render/Screen.h"
#include "engine/scene/Loop.h"
#include "engine/scene/Scenes.h"
#include "engine/script/ScriptCommands.h"
#include "engine/ui/CanvasSpace.h"
#include "engine/ui/Label.h"
#include "engine/ui/TextInput.h"

#include <cstdio>

namespace game {

namespace {

std::string DescribeNode(const SceneObject& node) {
    std::string line = node.Name();
    if (const std::string text = NodeQuery::TextOf(node); !text.empty()) {
        line += " \"" + text + "\"";
    }
    if (const std::optional<Rect> rect = CanvasSpace::VisibleRect(node)) {
        const Vector2 percent = rect->Center() / Screen::Size() * 100.0f;
        line += FormatInvariant("  {0:F0}%,{1:F0}% {2:F0}x{3:F0}", percent.X, 100.0f - percent.Y, rect->Width,
                                rect->Height);
    }
    line += " ";
    for (const Ref<Component>& component : node.Components()) {
        line += " <" + TypeInfo::Of(*component).Name() + ">";
    }
    return line;
}

/// A node that is not visible itself is listed only for the sake of those below it.
std::string DescribeTree(const SceneObject& node, const std::string& indent) {
    if (!node.IsActiveInHierarchy()) {
        return {};
    }
    std::string below;
    for (const Transform* child : node.GetTransform().Children()) {
        below += DescribeTree(child->GetSceneObject(), indent + "  ");
    }
    return below.empty() && !NodeQuery::IsVisible(node) ? "" : indent + DescribeNode(node) + "\n" + below;
}

}

/// Tells a program that watches the run where the script stands: one line of JSON on the standard output, written
/// at once, with the step's name and the values named after it.
SCRIPT_COMMAND("mark", "STEP [VALUE...]") {
    Json line = Json::MakeObject({{"mark", Json(arguments.TakeText())}});
    for (const ScriptWord& name : arguments.TakeRest()) {
        line.Set(name.Text, ScriptCommands::ReadValue(name.Text));
    }
    std::printf("%s\n", line.Dump().c_str());
    std::fflush(stdout);
}

SCRIPT_COMMAND("wait", "SECONDS | CONDITION") {
    if (arguments.IsNumberNext()) {
        play.RunSeconds(arguments.TakeNumber());
    } else {
        play.WaitUntilClear(ParseScriptCondition(arguments));
    }
}

SCRIPT_COMMAND("expect", "CONDITION") {
    const std::string obstacle = ParseScriptCondition(arguments)();
    if (!obstacle.empty()) {
        Throw(obstacle);
    }
}

SCRIPT_COMMAND("shot", "NAME") {
    std::printf("shot %s\n", Screenshots::Save(play.OutFolder, arguments.TakeText()).c_str());
}

SCRIPT_COMMAND("tree", "[NODE]") {
    const NodeQuery::Nodes tops =
        arguments.HasMore() ? NodeQuery::Nodes{NodeQuery(arguments).Require()} : Scenes::Roots();
    for (const Handle<SceneObject>& top : tops) {
        std::fputs(DescribeTree(*top, "").c_str(), stdout);
    }
}

SCRIPT_VALUE("scene") {
    return Scenes::CurrentName();
}

/// The paths of the visible labels whose texts stick out of their rectangles.
SCRIPT_VALUE("overflows") {
    std::string paths;
    for (const Handle<Label>& label : Scenes::FindComponents<Label>()) {
        const bool isMeantToBeCut = label->Style().Ellipsis || label->GetComponentInParent<TextInput>();
        if (!isMeantToBeCut && label->IsEnabled() && CanvasSpace::IsVisible(*label) && label->Arranged().Overflows()) {
            paths += (paths.empty() ? "" : ", ") + label->GetSceneObject().Path();
        }
    }
    return paths;
}

SCRIPT_VALUE("quitting") {
    return Loop::IsQuitRequested();
}

}
