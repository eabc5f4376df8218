/*
 * Gives the basic actions and conditions their content fields and their behaviour. Actions that
 * only write a value end inside OnExecute, while the waiting ones run their test there and again
 * at each update until it passes. Conditions only answer a question, and those that hold a list
 * hand their own owner on to its members.
 */
#include "engine/behaviour_tree/BasicTasks.h"

#include "engine/math/Random.h"
#include "engine/reflect/Describe.h"

#include <algorithm>

namespace engine {

DESCRIBE(Tree::Wait, ActionTask) {
    FIELD(Time);
    FIELD(MaxTime);
}

DESCRIBE(Tree::WaitUntil, ActionTask) {
    FIELD(Condition).Optional();
}

DESCRIBE(Tree::SetFlag, ActionTask) {
    FIELD(Flag);
    FIELD(Value);
}

DESCRIBE(Tree::SetNumber, ActionTask) {
    FIELD(Number);
    FIELD(Value);
    FIELD(Add);
}

DESCRIBE(Tree::SetCount, ActionTask) {
    FIELD(Count);
    FIELD(Value);
}

DESCRIBE(Tree::CheckFlag, ConditionTask) {
    FIELD(Flag);
}

DESCRIBE(Tree::CheckNumber, ConditionTask) {
    FIELD(Number);
    FIELD(Is);
    FIELD(Value);
}

DESCRIBE(Tree::Chance, ConditionTask) {
    FIELD(Probability);
}

DESCRIBE(Tree::All, ConditionTask) {
    FIELD(Conditions);
}

DESCRIBE(Tree::Any, ConditionTask) {
    FIELD(Conditions);
}

}

namespace engine::Tree {

void Wait::OnExecute() {
    // Drawn once, so the length stays fixed for the whole wait. A MaxTime no greater than Time
    // leaves exactly Time.
    _duration = Get(MaxTime) > Get(Time) ? Random::Range(Get(Time), Get(MaxTime)) : Get(Time);
    // Tests at once, so a wait that is already over needs no further update.
    OnUpdate();
}

void Wait::OnUpdate() {
    if (HasLasted(_duration)) {
        EndAction(true);
    }
}

void WaitUntil::OnExecute() {
    OnUpdate();
}

void WaitUntil::OnUpdate() {
    if (Condition && Condition->Check(Owner())) {
        EndAction(true);
    }
}

void SetFlag::OnExecute() {
    Set(Flag, Get(Value));
    EndAction(true);
}

void SetNumber::OnExecute() {
    // With Number at 3 and Value at 2, this writes 5 if Add is set and 2 otherwise.
    Set(Number, Add ? Get(Number) + Get(Value) : Get(Value));
    EndAction(true);
}

void SetCount::OnExecute() {
    Set(Count, Get(Value));
    EndAction(true);
}

bool CheckFlag::OnCheck() {
    return Get(Flag);
}

bool CheckNumber::OnCheck() {
    return Compare(Get(Number), Is, Get(Value), 0.0f);
}

bool Chance::OnCheck() {
    // A probability of 1 or more holds without a draw.
    return Get(Probability) >= 1.0f || Random::Value() < Get(Probability);
}

bool All::OnCheck() {
    // Stops at the first condition that fails, so later ones are not checked. An empty list holds.
    return std::ranges::all_of(Conditions, [this](const auto& condition) { return condition->Check(Owner()); });
}

bool Any::OnCheck() {
    // Stops at the first condition that holds. An empty list does not hold.
    return std::ranges::any_of(Conditions, [this](const auto& condition) { return condition->Check(Owner()); });
}

}
