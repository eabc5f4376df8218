/*
 * Describes to the reflection system how controllers, states and transitions are read from
 * content, and builds the runtime graph from them on demand.
 */
#include "engine/animation/AnimatorController.h"

#include "engine/animation/AnimatorGraph.h"
#include "engine/reflect/Describe.h"

namespace engine {

DESCRIBE(AnimatorTransition) {
    FIELD(To);
    FIELD(When);
    FIELD(ExitTime);
    FIELD(Fade);
    type.Shorthand([](const Json& value) {
        // "Run if IsMoving" splits at index 3 into To "Run" and When "IsMoving". Text without the
        // separator yields an empty Json.
        constexpr std::string_view Separator = " if ";
        const size_t at = value.IsText() ? value.AsText().find(Separator) : std::string::npos;
        if (at == std::string::npos) {
            return Json();
        }
        const std::string& text = value.AsText();
        return Json::MakeObject({{"To", text.substr(0, at)}, {"When", text.substr(at + Separator.size())}});
    });
}

DESCRIBE(AnimatorState) {
    FIELD(Clip).Optional();
    FIELD(Speed);
    FIELD(SpeedParameter);
    FIELD(Next);
    FIELD(Transitions);
    FIELD(Behaviours);
    type.Shorthand("Clip");
}

DESCRIBE(AnimatorStateMachine) {
    FIELD(States);
    FIELD(AnyState);
}

DESCRIBE(AnimatorController, Asset, AnimatorStateMachine) {
    FIELD(Parameters);
    FIELD(Layers);
    FIELD(Fade);
}

Ref<AnimatorGraph> AnimatorController::Graph() const {
    // The graph is built once and kept, so later changes to the fields do not reach it. If
    // building throws, _graph stays null and the next call tries again.
    if (!_graph) {
        _graph = New<AnimatorGraph>(*this);
    }
    return _graph;
}

void AnimatorController::CheckContent() const {
    // Building the graph is the check: it throws on unknown names and empty layers.
    Graph();
}

}
