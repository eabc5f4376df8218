/*
 * Compiles a controller's content into a graph of indices, so that playing needs no name look-ups
 * for transitions. The constructor reads the parameters first, then each layer: its states, and
 * after them the transitions, which are resolved against both. Names that lead nowhere throw while
 * building. At run time, layers evaluate the conditions against an animator's own values, and the
 * graph itself changes only in its list of names already warned of.
 */
#include "engine/animation/AnimatorGraph.h"

#include "engine/format/Format.h"
#include "engine/format/Text.h"
#include "engine/object/Log.h"

namespace engine {
namespace {

/// In the order of AnimatorGraph::Comparison, which puts "<=" before "<".
constexpr std::array<std::string_view, 6> ComparisonSigns = {"==", "!=", "<=", ">=", "<", ">"};

// Every parameter becomes a float: true is 1, false is 0, and a number keeps its value. "Trigger"
// starts at 0 and is marked, so that a transition can clear it after use.
AnimatorGraph::Parameter MakeParameter(const std::string& name, const Json& value) {
    if (value.IsBool()) {
        return {name, value.AsBool() ? 1.0f : 0.0f};
    }
    if (value.IsNumber()) {
        return {name, value.AsFloat()};
    }
    if (value != Json("Trigger")) {
        Throw(Format("The parameter {0} must be a flag, a number or \"Trigger\"", name));
    }
    return {name, 0.0f, true};
}

template <class Entry>
std::optional<size_t> IndexOf(const std::vector<Entry>& entries, AnimatorId id) {
    const auto found = std::ranges::find(entries, id, &Entry::Id);
    return found == entries.end() ? std::nullopt : std::optional<size_t>(found - entries.begin());
}

}

bool AnimatorGraph::Condition::Holds(std::span<const float> parameters) const {
    const float actual = parameters[Parameter];
    switch (Test) {
    case Comparison::Equal:
        // The comparison is exact, which suits flags and small whole numbers but rarely a computed
        // fraction.
        return actual == Value;
    case Comparison::NotEqual:
        return actual != Value;
    case Comparison::LessOrEqual:
        return actual <= Value;
    case Comparison::GreaterOrEqual:
        return actual >= Value;
    case Comparison::Less:
        return actual < Value;
    case Comparison::Greater:
        return actual > Value;
    }
    return false;
}

std::optional<size_t> AnimatorGraph::Layer::FindState(AnimatorId id) const {
    return IndexOf(States, id);
}

AnimatorGraph::AnimatorGraph(const AnimatorController& controller)
    : _name(controller.AssetPath()), _fade(controller.Fade) {
    // Parameters go in before any layer, because states and conditions look them up while the
    // layers are built.
    for (const auto& [name, value] : controller.Parameters) {
        Parameters.push_back(MakeParameter(name, value));
    }
    // The controller is itself a state machine and becomes layer 0, so controller.Layers[0] ends
    // up as layer 1.
    AddLayer(controller);
    for (const AnimatorStateMachine& machine : controller.Layers) {
        AddLayer(machine);
    }
}

std::optional<size_t> AnimatorGraph::FindParameter(AnimatorId id) const {
    return IndexOf(Parameters, id);
}

void AnimatorGraph::WarnOfUnknown(AnimatorId id) {
    if (std::ranges::find(_warnedOf, id) == _warnedOf.end()) {
        _warnedOf.push_back(id);
        Log::Warning(Format("[Animator] The controller '{0}' has no state or parameter '{1}'", _name, id.Name()));
    }
}

void AnimatorGraph::AddLayer(const AnimatorStateMachine& machine) {
    if (machine.States.empty()) {
        Throw("A layer of an animator controller needs a state");
    }
    Layer& layer = Layers.emplace_back();
    for (const auto& [name, source] : machine.States) {
        const State& state = layer.States.emplace_back(MakeState(name, source));
        // Gathers the properties that any clip of this layer touches, each once. A fade blends
        // back just these and leaves the other layers' properties alone.
        for (const AnimationLayout::Link& link : Layout->Clips[state.ClipIndex].Links) {
            if (std::ranges::find(layer.Properties, link.Property) == layer.Properties.end()) {
                layer.Properties.push_back(link.Property);
            }
        }
    }
    // A second pass is needed, as a transition may lead to a state written further down. Both
    // passes walk the same map in the same order, so the counter matches the index in
    // layer.States.
    size_t from = 0;
    for (const auto& [name, source] : machine.States) {
        AddTransitions(layer, from++, source, machine);
    }
}

AnimatorGraph::State AnimatorGraph::MakeState(const std::string& name, const AnimatorState& source) {
    State state{.Id = name, .Clip = source.Clip, .Speed = source.Speed, .Behaviours = source.Behaviours};
    if (!state.Clip) {
        state.Clip = New<AnimationClip>();
        state.Clip->Length = 1.0f;
    }
    // Adding the clip to the layout must come before AddLayer reads the links at this index.
    state.ClipIndex = Layout->Add(state.Clip);
    if (!source.SpeedParameter.empty()) {
        state.SpeedParameter = RequireParameter(source.SpeedParameter);
    }
    return state;
}

void AnimatorGraph::AddTransitions(Layer& layer, size_t from, const AnimatorState& source,
                                   const AnimatorStateMachine& machine) const {
    // The order is the priority, since the first transition that is due and holds is taken:
    // any-state ones, then the state's own, then Next.
    std::vector<Transition>& transitions = layer.States[from].Transitions;
    for (const AnimatorTransition& written : machine.AnyState) {
        // A flag that stays set would restart its own state for ever; a trigger does so once.
        Transition transition = MakeTransition(layer, written);
        if (transition.To != from || std::ranges::any_of(transition.Conditions, &Condition::IsTrigger)) {
            transitions.push_back(std::move(transition));
        }
    }
    for (const AnimatorTransition& written : source.Transitions) {
        transitions.push_back(MakeTransition(layer, written));
    }
    if (!source.Next.empty()) {
        // Having no condition, this gets an exit time of 1, the end of the clip.
        transitions.push_back(MakeTransition(layer, {.To = source.Next}));
    }
}

AnimatorGraph::Transition AnimatorGraph::MakeTransition(const Layer& layer, const AnimatorTransition& source) const {
    const std::optional<size_t> to = layer.FindState(source.To);
    if (!to) {
        Throw(Format("A transition leads to the unknown state '{0}'", source.To));
    }
    // The controller's fade applies only when the transition names none; a written 0 is kept and
    // cuts at once.
    Transition transition{.To = *to, .ExitTime = source.ExitTime, .Fade = source.Fade.value_or(_fade)};
    if (source.When.empty()) {
        // Without conditions or an exit time the transition would fire as soon as its state was
        // entered.
        transition.ExitTime = source.ExitTime.value_or(1.0f);
        return transition;
    }
    for (const std::string& condition : Text::Split(source.When, "&&")) {
        transition.Conditions.push_back(ParseCondition(Text::Trim(condition)));
    }
    return transition;
}

AnimatorGraph::Condition AnimatorGraph::ParseCondition(std::string_view text) const {
    // Signs are tried in table order and the index is cast to Comparison, so both lists must
    // match. "Selected <= 2" is found as "<=" at index 2; were "<" tried first, the value text
    // would be "= 2".
    for (size_t sign = 0; sign < ComparisonSigns.size(); ++sign) {
        if (const size_t at = text.find(ComparisonSigns[sign]); at != std::string_view::npos) {
            const float value = Json::Parse(text.substr(at + ComparisonSigns[sign].size())).AsFloat();
            return {RequireParameter(Text::Trim(text.substr(0, at))), static_cast<Comparison>(sign), value};
        }
    }
    // A bare name means "not 0" and a leading "!" means "equal to 0": "IsMoving" holds at 1,
    // "!Hurt" at 0. Only this form carries the trigger mark, so a trigger written with a
    // comparison sign is not cleared by its transition.
    const bool negated = text.starts_with('!');
    const size_t parameter = RequireParameter(text.substr(negated ? 1 : 0));
    const Comparison test = negated ? Comparison::Equal : Comparison::NotEqual;
    return {parameter, test, 0.0f, Parameters[parameter].IsTrigger};
}

size_t AnimatorGraph::RequireParameter(std::string_view name) const {
    const std::optional<size_t> index = FindParameter(name);
    if (!index) {
        Throw(Format("There is no animator parameter '{0}'", name));
    }
    return *index;
}

}
