/*
 * Shows warning marks that fill up over a set time. OnExecute starts ShowMark, which calls the
 * task's Place on every frame, so the mark follows the unit and parameter changes, while the
 * duration is read only once. The list of live marks is shared with OnStop, which destroys those
 * that an interrupted routine leaves behind.
 */
#include "battle/behaviours/tasks/IndicatorTasks.h"

#include "battle/runtime/core/Battle.h"
#include "battle/units/UnitTransform.h"
#include "engine/reflect/Describe.h"

namespace game {

DESCRIBE(Tasks::Actions::ShowLineIndicator, ActionTask) {
    FIELD(Mark);
    FIELD(Length);
    FIELD(Width);
    FIELD(Direction);
    FIELD(FillMode);
    FIELD(Time);
}

DESCRIBE(Tasks::Actions::ShowCircleIndicator, ActionTask) {
    FIELD(Mark);
    FIELD(Radius);
    FIELD(Time);
}

namespace Tasks::Actions {

Routine IndicatorTask::ShowMark(Handle<HitMark> original, float seconds, std::function<void(HitMark&)> place) {
    // Returning here also keeps the progress below from dividing by zero.
    if (seconds <= 0.0f) {
        co_return;
    }
    const Handle<HitMark> mark = Battle::Instantiate(original);
    _marks.push_back(mark);
    mark->SetUnit(Unit());

    const float start = ElapsedTime();
    while (!HasLasted(start + seconds)) {
        // The mark can vanish before its time. The loop then still waits out the full duration, so
        // the task's timing does not change.
        if (mark) {
            place(*mark);
            mark->SetProgress((ElapsedTime() - start) / seconds);
        }
        co_yield NextFrame;
    }
    // Taken off the list first, so that OnStop does not destroy it a second time.
    std::erase(_marks, mark);
    if (mark) {
        mark->DestroyMark();
    }
}

void IndicatorTask::OnStop() {
    RoutineTask::OnStop();
    // The list is emptied before the first mark is destroyed.
    for (const Handle<HitMark>& mark : std::exchange(_marks, {})) {
        if (mark) {
            mark->DestroyMark();
        }
    }
}

std::string ShowLineIndicator::NodeText() const {
    return Format("Show line indicator to {0} for {1} sec.", Direction.ToString(), Time.ToString());
}

void ShowLineIndicator::OnExecute() {
    Run(ShowMark(Get(Mark), Get(Time), [task = Handle(this)](HitMark& mark) { task->Place(mark); }));
}

void ShowLineIndicator::Place(HitMark& mark) const {
    const Vector2 start = Unit().Transform->Position;
    // Direction is not normalised: (2, 0) with a Length of 3 ends the band 6 units away.
    const Vector2 end = start + Get(Direction) * Get(Length);
    static_cast<AbstractHitMarkLine&>(mark).SetPosition(start, end, Get(Width), Get(FillMode));
}

std::string ShowCircleIndicator::NodeText() const {
    return Format("Show circle indicator with radius {0} for {1} sec.", Radius.ToString(), Time.ToString());
}

void ShowCircleIndicator::OnExecute() {
    Run(ShowMark(Get(Mark), Get(Time), [task = Handle(this)](HitMark& mark) { task->Place(mark); }));
}

void ShowCircleIndicator::Place(HitMark& mark) const {
    static_cast<HitMarkCircle&>(mark).SetPosition(Unit().Transform->Position, Get(Radius));
}

}

}
