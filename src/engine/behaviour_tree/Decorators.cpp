/*
 * Wraps a single child, either refusing it a tick or changing the status it returns. Each Advance
 * ticks the child at most once, and Leave passes an interruption down to it. Repeat clears its
 * count on entry, while Cooldown keeps its time from one entry to the next.
 */
#include "engine/behaviour_tree/Decorators.h"

#include "engine/reflect/Describe.h"

namespace engine {

DESCRIBE(Tree::Decorator, TreeNode) {
    FIELD(Child);
}

DESCRIBE(Tree::If, Tree::Decorator) {
    FIELD(Condition);
    FIELD(Dynamic);
}

DESCRIBE(Tree::InterruptWhen, Tree::Decorator) {
    FIELD(Condition);
}

DESCRIBE(Tree::Invert, Tree::Decorator) {}

DESCRIBE(Tree::Optional, Tree::Decorator) {}

DESCRIBE_ENUM(Tree::RepeatUntil, Never, Success, Failure);

DESCRIBE(Tree::Repeat, Tree::Decorator) {
    FIELD(Times);
    FIELD(Until);
}

DESCRIBE(Tree::Timeout, Tree::Decorator) {
    FIELD(Time);
}

DESCRIBE(Tree::Cooldown, Tree::Decorator) {
    FIELD(Time);
}

}

namespace engine::Tree {

void Decorator::Leave() {
    if (Child) {
        Child->Interrupt();
    }
}

TreeStatus If::Advance() {
    // Without Dynamic, the condition is checked only when the child is about to start.
    const bool mustCheck = Dynamic || !Child->IsRunning();
    return mustCheck && !Condition->Check(Owner()) ? TreeStatus::Failure : Child->Tick(Owner());
}

TreeStatus InterruptWhen::Advance() {
    // The condition comes first, so the child gets no tick once it holds, not even a first one.
    return Condition->Check(Owner()) ? TreeStatus::Failure : Child->Tick(Owner());
}

TreeStatus Invert::Advance() {
    const TreeStatus status = Child->Tick(Owner());
    if (status == TreeStatus::Running) {
        return status;
    }
    return status == TreeStatus::Success ? TreeStatus::Failure : TreeStatus::Success;
}

TreeStatus Optional::Advance() {
    return Child->Tick(Owner()) == TreeStatus::Running ? TreeStatus::Running : TreeStatus::Success;
}

void Repeat::Enter() {
    _runs = 0;
}

TreeStatus Repeat::Advance() {
    const TreeStatus status = Child->Tick(Owner());
    if (status == TreeStatus::Running) {
        return status;
    }
    ++_runs;
    // Never matches neither result, so then only Times can end the loop.
    const bool isAwaited = Until == (status == TreeStatus::Success ? RepeatUntil::Success : RepeatUntil::Failure);
    // With Times at 3 and Until at Success, a success on run 2 ends it with success, and three
    // failures end it with failure.
    return isAwaited || (Get(Times) > 0 && _runs >= Get(Times)) ? status : TreeStatus::Running;
}

TreeStatus Timeout::Advance() {
    // Checked before the child, which gets no tick once the time is up.
    return HasLasted(Get(Time)) ? TreeStatus::Failure : Child->Tick(Owner());
}

TreeStatus Cooldown::Advance() {
    if (Owner().TreeTime() < _readyAt) {
        return TreeStatus::Failure;
    }
    const TreeStatus status = Child->Tick(Owner());
    if (status == TreeStatus::Success) {
        // A success at tree time 10 with a Time of 3 blocks the child until 13. A failure starts
        // no cooldown.
        _readyAt = Owner().TreeTime() + Get(Time);
    }
    return status;
}

}
