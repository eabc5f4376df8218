#pragma once

#include "battle/behaviours/tasks/UnitTasks.h"
#include "battle/units/projectiles/HitMarks.h"

namespace game {

namespace Tasks::Actions {

/// The base of the tasks that warn of an attack with marks on the ground. The marks go when the tree leaves the task.
class IndicatorTask : public RoutineTask {
protected:
    /// Shows a copy of the template, placing it every frame, until it has filled. A time of 0 ends at once.
    Routine ShowMark(Handle<HitMark> original, float seconds, std::function<void(HitMark&)> place);

    void OnStop() override;

private:
    std::vector<Handle<HitMark>> _marks;
};

/// Shows a band that starts at the unit.
class ShowLineIndicator final : public IndicatorTask {
public:
    TreeParameter<Handle<AbstractHitMarkLine>> Mark;
    TreeParameter<float> Length;
    TreeParameter<float> Width;
    TreeParameter<Vector2> Direction;  ///< Its length scales the band's.
    TreeParameter<AbstractHitMarkLine::FillMode> FillMode;
    TreeParameter<float> Time;  ///< Seconds.

    std::string NodeText() const override;

private:
    void OnExecute() override;
    void Place(HitMark& mark) const;
};

/// Shows a disc around the unit.
class ShowCircleIndicator final : public IndicatorTask {
public:
    TreeParameter<Handle<HitMarkCircle>> Mark;
    TreeParameter<float> Radius;
    TreeParameter<float> Time;  ///< Seconds.

    std::string NodeText() const override;

private:
    void OnExecute() override;
    void Place(HitMark& mark) const;
};

}

}
