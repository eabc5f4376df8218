/*
 * Builds the conditions that are met by holding, entering or following a zone. Each Create makes
 * an Instance, hooks its handlers to a trigger's enter and exit events and returns it; if nothing
 * usable is found it logs an error and returns an Instance that is never met. The handlers track
 * who is inside, while the timed zones turn that into progress and completion in Update.
 * Registration with the on-screen marks and the registries is undone on completion or, for the
 * plain entry condition, in the enter handler itself.
 */
#include "battle/behaviours/level/ZoneConditions.h"

#include "battle/behaviours/level/TriggerZoneIndicator.h"
#include "battle/runtime/core/Battle.h"
#include "battle/runtime/core/BattleExtensions.h"
#include "battle/runtime/hud/MarksOnScreenUI.h"
#include "battle/runtime/spawning/WayPoints.h"
#include "core/components/CatmullRomSpline.h"
#include "core/components/physics/Trigger2DDelegates.h"
#include "core/extensions/CollectionExtensions.h"
#include "engine/format/Format.h"
#include "engine/math/Math.h"
#include "engine/object/Log.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Time.h"

namespace game {

namespace {

const std::string MissingTrigger = "Trigger collider not exist ";

/// The given relay, or else that of the active object of that name. Logs when there is neither.
template <class Relay>
Handle<Relay> FindTrigger(Handle<Relay> given, const std::string& name) {
    // A relay given directly wins, and the name is then not looked up at all.
    if (given) {
        return given;
    }
    // An empty name skips the scene search and falls through to the error below.
    const Handle<SceneObject> object = name.empty() ? nullptr : Scenes::FindObject(name);
    const Handle<Relay> found = object ? object->GetComponent<Relay>() : nullptr;
    if (!found) {
        Log::Error(MissingTrigger + name);
    }
    return found;
}

}

DESCRIBE(Conditions::ActivateZone, IConditionCreator) {
    FIELD(ShowArrow);
    FIELD(Time);
    FIELD(SaveProgressIfExitZone);
    FIELD(ProgressDecreaseByTimeWhenExitZone);
    FIELD(Trigger).Optional();
    FIELD(TriggerName);
}

DESCRIBE(Conditions::EnterZoneCondition, IConditionCreator) {
    FIELD(Trigger).Optional();
    FIELD(TriggerName);
    FIELD(ShowArrow);
}

DESCRIBE(Conditions::ActivateMovingZoneCondition, IConditionCreator) {
    FIELD(Teleport);
    FIELD(Time);
    FIELD(RollbackTimeMultiplayer);
    FIELD(ShowArrow);
    FIELD(Indicator).Optional();
}

namespace Conditions {

// Progress comes from time stamps, not from adding up frames: _completedPart holds what earlier
// stays earned and _startTimeInZone marks the last change between occupied and empty. Update only
// displays the result and latches completion.
class ActivateZone::Instance final : public Condition {
public:
    explicit Instance(const ActivateZone& settings)
        : _time(settings.Time),
          _saveProgressIfExitZone(settings.SaveProgressIfExitZone),
          _progressDecreaseWhenExitZone(settings.ProgressDecreaseByTimeWhenExitZone) {}

    void Watch(OnTriggerEnterExit2DDelegate& trigger, bool showArrow) {
        _zone = trigger.GetTransform();
        _indicator = trigger.GetComponentInChildren<TriggerZoneIndicator>();
        Registry::Add(_zone);
        if (showArrow) {
            MarksOnScreenUI::Register(_zone);
        }
        trigger.OnEnter.Add(this, &Instance::HandleEnter);
        trigger.OnExit.Add(this, &Instance::HandleExit);
    }

    bool IsMet() override { return _completed; }

    std::string ValueForDescription() override { return Format("{0: ##0}%", GetCompletedPart() * 100.0f); }

    void Update() override {
        if (_completed) {
            return;
        }
        const float part = GetCompletedPart();
        // The indicator is optional, so a zone without one still completes. Its view stays hidden
        // while there is no progress.
        if (_indicator) {
            _indicator->ShowProgress(part);
            _indicator->View->SetActive(part > 0.0f);
        }
        // Banked progress alone is not enough; someone must be inside when the part reaches 1.
        // Once set, the flag stays, so later exits cannot undo it.
        _completed = part >= 1.0f && _inZoneCount > 0;
    }

    void OnComplete() override {
        // The handle is empty if Watch never ran because no trigger was found.
        if (_zone) {
            MarksOnScreenUI::Unregister(_zone);
            Registry::Remove(_zone);
        }
    }

private:
    void HandleEnter() {
        // Only the first of several occupants starts a stay; a second one entering must not reset
        // the start time. The loss during the absence is settled here, before the time stamp is
        // overwritten. With 0.6 banked, a decrease of 10 and 2 seconds away, the stay starts from
        // 0.6 - 2 * 0.1 = 0.4.
        if (_inZoneCount == 0) {
            _completedPart = PartAfterAbsence(_progressDecreaseWhenExitZone / 100.0f);
            _startTimeInZone = BattleExtensions::BattleTime();
        }
        ++_inZoneCount;
    }

    void HandleExit() {
        // Whoever was inside before the watch began has no stay to bank.
        if (_inZoneCount == 0) {
            return;
        }
        // The stay is banked when the last occupant leaves. This has to precede the decrement,
        // since GetCompletedPart counts the current stay only while _inZoneCount is above 0, and
        // it has to precede the new time stamp, which would make the stay zero seconds long.
        // Without saving, nothing is banked and the next stay starts from 0.
        if (_inZoneCount == 1 && _saveProgressIfExitZone) {
            _completedPart = GetCompletedPart();
            _startTimeInZone = BattleExtensions::BattleTime();
        }
        --_inZoneCount;
    }

    float GetCompletedPart() const {
        if (_inZoneCount > 0) {
            return _completedPart +
                   TriggerZoneIndicator::Progress(BattleExtensions::BattleTime() - _startTimeInZone, _time);
        }
        return PartAfterAbsence(_progressDecreaseWhenExitZone);
    }

    // Takes the loss since the last exit off the banked part, never going below 0. Before the
    // first entry the banked part is 0, so the start time of 0 does no harm.
    float PartAfterAbsence(float lossPerSecond) const {
        if (!_saveProgressIfExitZone || lossPerSecond <= 0.0f) {
            return _completedPart;
        }
        return std::max(0.0f, _completedPart - (BattleExtensions::BattleTime() - _startTimeInZone) * lossPerSecond);
    }

    float _time;
    bool _saveProgressIfExitZone;
    float _progressDecreaseWhenExitZone;
    float _completedPart = 0.0f;    ///< Banked by earlier stays.
    float _startTimeInZone = 0.0f;  ///< Of the last entry or exit.
    int _inZoneCount = 0;
    bool _completed = false;
    Handle<Transform> _zone;
    Handle<TriggerZoneIndicator> _indicator;
};

Ref<Condition> ActivateZone::Create() {
    const Ref<Instance> instance = New<Instance>(*this);
    // Without a trigger the count stays at 0, so the returned condition is never met.
    if (const auto trigger = FindTrigger(Trigger, TriggerName)) {
        instance->Watch(*trigger, ShowArrow);
    }
    return instance;
}

class EnterZoneCondition::Instance final : public Condition {
public:
    void Watch(IOnTriggerEnter2D& trigger, bool showArrow) {
        // The interface is cast to Component to reach the transform of the object that carries it.
        _zone = Cast<Component>(&trigger)->GetTransform();
        if (showArrow) {
            MarksOnScreenUI::Register(_zone);
        }
        Registry::Add(_zone);
        trigger.EnterEvent().Add(this, &Instance::HandleEnter);
    }

    bool IsMet() override { return _isEnterZone; }

private:
    void HandleEnter() {
        // The handler stays subscribed, so later entries arrive here too and must not unregister
        // the zone again.
        if (!_isEnterZone) {
            _isEnterZone = true;
            MarksOnScreenUI::Unregister(_zone);
            Registry::Remove(_zone);
        }
    }

    Handle<Transform> _zone;
    bool _isEnterZone = false;
};

Ref<Condition> EnterZoneCondition::Create() {
    const Ref<Instance> instance = New<Instance>();
    if (const auto trigger = FindTrigger(Trigger, TriggerName)) {
        instance->Watch(*trigger, ShowArrow);
    }
    return instance;
}

// The zone is a copy of the indicator that carries its own trigger. One clock, _elapsedTime,
// drives it in both modes: when gliding it measures the whole way, when jumping only the hold at
// the current point.
class ActivateMovingZoneCondition::Instance final : public Condition {
public:
    // Needs at least one point, because the list's size is a divisor. Each point holds the
    // position in X and Y and the zone's scale in Z.
    void PlaceZone(const ActivateMovingZoneCondition& settings, std::vector<Vector3> positionsAndScales) {
        _positionsAndScales = std::move(positionsAndScales);
        _teleport = settings.Teleport;
        // A Time of 12 over 4 points gives 3 seconds at each point when jumping, but stays 12 for
        // the whole way when gliding.
        _time = _teleport ? settings.Time / static_cast<float>(_positionsAndScales.size()) : settings.Time;
        _rollbackTimeMultiplayer = settings.RollbackTimeMultiplayer;
        _zone = Battle::Instantiate(settings.Indicator, PointAt(0).XY());
        MoveZone(PointAt(0).XY(), PointAt(0).Z);
        if (!_teleport) {
            BuildSpline();
        }
        if (settings.ShowArrow) {
            MarksOnScreenUI::Register(_zone->GetTransform());
        }
        _zone->Trigger->OnEnter.Add(this, &Instance::HandleEnter);
        _zone->Trigger->OnExit.Add(this, &Instance::HandleExit);
    }

    bool IsMet() override {
        // An unplaced zone has both _elapsedTime and _time at 0, so without this check it would
        // count as met at once.
        if (_positionsAndScales.empty()) {
            return false;
        }
        // Jumping is done when the index has passed the last point: with 4 points the fourth hold
        // raises it to 4. The comparison is between a signed index and an unsigned size, hence
        // cmp_greater_equal.
        return _teleport ? std::cmp_greater_equal(_currentPoint, _positionsAndScales.size()) : _elapsedTime >= _time;
    }

    void Update() override {
        if (!_zone) {
            return;
        }
        // engine::Time is written in full because the outer class's field Time would hide the
        // shorter name. With a rollback of 2, 3 seconds inside followed by 1 second empty leave 1
        // second on the clock. A gliding zone thus travels back along its way, while a jumping one
        // loses only the current hold and keeps its point.
        const float change =
            _inZoneCount > 0 ? engine::Time::Delta() : -_rollbackTimeMultiplayer * engine::Time::Delta();
        _elapsedTime = std::max(0.0f, _elapsedTime + change);
        if (_teleport) {
            JumpWhenHeld();
        } else {
            Glide();
        }
        _zone->ShowProgress(TriggerZoneIndicator::Progress(_elapsedTime, _time));
    }

    void OnComplete() override {
        if (_zone) {
            MarksOnScreenUI::Unregister(_zone->GetTransform());
        }
    }

private:
    // Someone inside from the start can leave without having entered, which takes the count to -1.
    // Raising it to 0 first makes the next entry count as 1, not 0.
    void HandleEnter() { _inZoneCount = std::max(0, _inZoneCount) + 1; }
    void HandleExit() { --_inZoneCount; }
    Vector3 PointAt(int index) const { return CollectionExtensions::GetClamp(_positionsAndScales, index); }

    void BuildSpline() {
        for (const Vector3 point : _positionsAndScales) {
            _spline.Knots.push_back(point.XY());
        }
        _spline.SetParametrization(CatmullRomSpline2D::Parametrization::Uniform);
        _spline.InitSegments(false);
    }

    void JumpWhenHeld() {
        // The clock restarts for the next point, and time beyond the hold is dropped. The last
        // jump asks for an index one past the end and relies on GetClamp to handle it.
        if (_inZoneCount > 0 && _elapsedTime >= _time) {
            _elapsedTime = 0.0f;
            const Vector3 point = PointAt(++_currentPoint);
            MoveZone(point.XY(), point.Z);
        }
    }

    void Glide() {
        // Without segments there is nothing to sample, so the zone stays where PlaceZone put it
        // while the clock still runs.
        if (_spline.Segments.empty()) {
            return;
        }
        const float progress = TriggerZoneIndicator::Progress(_elapsedTime, _time);
        float along = 0.0f;
        // GetSegment also fills in how far along the segment the zone is, which blends the scales
        // of the points at its two ends. Scales 1 and 3 at 0.5 give 2.
        const int segment = _spline.GetSegment(progress, along);
        MoveZone(_spline.SamplePosition(progress), Math::Lerp(PointAt(segment).Z, PointAt(segment + 1).Z, along));
    }

    void MoveZone(Vector2 position, float scale) {
        _zone->GetTransform().SetPosition(Vector3(position));
        _zone->GetTransform().SetLocalScale(Vector3::One * scale);
    }

    std::vector<Vector3> _positionsAndScales;  ///< Empty while it is unarmed.
    bool _teleport = false;
    float _time = 0.0f;  ///< For each point when it jumps, else for the whole way.
    float _rollbackTimeMultiplayer = 1.0f;
    float _elapsedTime = 0.0f;
    int _currentPoint = 0;
    int _inZoneCount = 0;
    Handle<TriggerZoneIndicator> _zone;
    CatmullRomSpline2D _spline;
};

Ref<Condition> ActivateMovingZoneCondition::Create() {
    const Ref<Instance> instance = New<Instance>();
    const Handle<WayPoints> wayPoints = Scenes::FindComponent<WayPoints>();
    if (!Indicator) {
        Log::Error(MissingTrigger);
    } else if (!wayPoints || wayPoints->GetTransform().ChildCount() == 0) {
        Log::Error("Failed to find way points");
    } else {
        instance->PlaceZone(*this, wayPoints->GetPositionsAndScales());
    }
    return instance;
}

}

}
