/*
 * Turns the ticks of a leaf into the callbacks of a task. The first Advance binds the agent and
 * initialises the task, and the node keeps the result of that; from then on a ready task goes
 * straight to Perform and a broken one fails. An action spreads its run over ticks and holds its
 * result in _outcome until Leave resets it, while a condition answers within one tick.
 */
#include "engine/behaviour_tree/TreeTask.h"

#include "engine/object/Log.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/SceneObject.h"

#include <array>
#include <cmath>

namespace engine {

DESCRIBE(TreeTask, TreeNode) {}

DESCRIBE(ActionTask, TreeTask) {}

DESCRIBE(ConditionTask, TreeTask) {
    FIELD(Invert);
}

DESCRIBE_ENUM(Comparison, EqualTo, GreaterThan, LessThan, GreaterOrEqualTo, LessOrEqualTo);

std::string TreeTask::NodeText() const {
    return std::string(TypeInfo::Of(*this).ShortName());
}

TreeStatus TreeTask::Advance() {
    // Remains the answer when the task is broken or an exception cuts the guarded part short.
    TreeStatus status = TreeStatus::Failure;
    Guard([&] {
        if (_readiness == Readiness::Unbound) {
            Bind();
        }
        if (_readiness == Readiness::Ready) {
            status = Perform();
        }
    });
    return status;
}

void TreeTask::Bind() {
    // Set before anything can throw, so that a failed attempt is final and is not repeated on the
    // next tick.
    _readiness = Readiness::Broken;
    const std::string error = BindAgent() ? OnInit() : "The object lacks the task's agent";
    if (error.empty()) {
        _readiness = Readiness::Ready;
    } else {
        Log::Error(Format("{0} (task \"{1}\" of {2})", error, NodeText(), Owner().GetSceneObject().Name()));
    }
}

void ActionTask::EndAction(bool success) {
    // The first call in a run decides the outcome. Before OnExecute and after Leave there is no
    // run to end.
    if (_hasExecuted && _outcome == TreeStatus::Running) {
        _outcome = success ? TreeStatus::Success : TreeStatus::Failure;
    }
}

float ActionTask::ElapsedTime() const {
    // Falls to 0 as soon as the outcome is set, even before the next tick leaves the task.
    return _outcome == TreeStatus::Running ? TreeNode::ElapsedTime() : 0.0f;
}

TreeStatus ActionTask::Perform() {
    if (!_hasExecuted) {
        // Set before OnExecute, so that an EndAction inside it counts and this same tick returns
        // the result.
        _hasExecuted = true;
        ++_runCount;
        OnExecute();
    } else if (_outcome == TreeStatus::Running) {
        OnUpdate();
    }
    return _outcome;
}

void ActionTask::Leave() {
    _outcome = TreeStatus::Running;
    // False when binding failed and OnExecute was never reached; OnStop is then skipped. Clearing
    // it first also makes an EndAction inside OnStop do nothing.
    if (std::exchange(_hasExecuted, false)) {
        Guard([this] { OnStop(); });
    }
}

TreeStatus ConditionTask::Perform() {
    // Invert flips only the answer of OnCheck: a broken task or a thrown error is a failure either
    // way.
    return OnCheck() != Invert ? TreeStatus::Success : TreeStatus::Failure;
}

bool Compare(float left, Comparison comparison, float right, float threshold) {
    switch (comparison) {
    case Comparison::EqualTo:
        // The margin keeps a value that lies exactly on the threshold from being lost to rounding.
        return std::abs(left - right) <= threshold + 1e-6f;
    case Comparison::GreaterThan:
        return left > right;
    case Comparison::LessThan:
        return left < right;
    case Comparison::GreaterOrEqualTo:
        return left >= right;
    case Comparison::LessOrEqualTo:
        return left <= right;
    }
    return false;
}

std::string_view ComparisonSign(Comparison comparison) {
    // In the order of the enumerators, whose values are the indices.
    constexpr std::array<std::string_view, 5> Signs = {" == ", " > ", " < ", " >= ", " <= "};
    return Signs.at(static_cast<size_t>(comparison));
}

}
