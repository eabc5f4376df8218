/*
 * Moves bodies in a scene and turns the resulting events into a line of words. In each fixed step
 * a push sets its body's velocity and the physics is then stepped. The relays on the source object
 * publish contacts, and the listener adds a word for each to its label. Overlaps with the 3D
 * volume don't come from the step but from calls to Enter and Exit.
 */
#include "core/components/OnDestroyEvent.h"
#include "core/components/OnDisableEvent.h"
#include "core/components/physics/CollisionDelegates.h"
#include "core/components/physics/Trigger2DDelegates.h"
#include "core/components/physics/Trigger3DDelegates.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/Time.h"
#include "engine/ui/Label.h"

namespace game {

/// Steps the physics of a scene that has no battle to do it.
class GalleryPhysics final : public Component {
private:
    // Runs after GalleryPush, whose order is -1, so a velocity set in a fixed step already counts
    // in that step.
    int ExecutionOrder() const override { return 1; }
    void EachFixedStep() override { Physics::Step(Time::FixedStep); }
};

DESCRIBE(GalleryPhysics, Component) {}

/// Drives the body on its object at a steady velocity.
class GalleryPush final : public Component {
public:
    Vector2 Velocity;

private:
    int ExecutionOrder() const override { return -1; }
    // Set again in every fixed step, so a change made by a collision doesn't last.
    void EachFixedStep() override { GetComponent<PhysicsBody>()->SetVelocity(Velocity); }
};

DESCRIBE(GalleryPush, Component) {
    FIELD(Velocity);
}

/// Reports a visitor's overlaps with its own volume, which nothing simulates.
class GalleryVolume final : public Component {
public:
    Handle<Collider3D> Visitor;

    void Enter() { GetComponent<Collider3D>()->ReportEnter(*Visitor); }
    void Exit() { GetComponent<Collider3D>()->ReportExit(*Visitor); }
};

DESCRIBE(GalleryVolume, Component) {
    FIELD(Visitor);
    METHOD(Enter);
    METHOD(Exit);
}

/// Writes on its label what the relays of another object publish. A report that repeats is written once.
class GalleryListener final : public Component {
public:
    Handle<SceneObject> Source;

private:
    void WhenCreated() override {
        // The 2D and 3D trigger relays share the words "enter", "exit", "in" and "out", so the
        // text alone doesn't tell which kind reported.
        Listen(&OnCollisionEnter2DDelegate::OnEnter, "hit");
        Listen(&OnCollisionStay2DDelegate::OnStay, "stay");
        Listen(&OnCollisionExit2DDelegate::OnExit, "part");
        Listen(&OnTriggerEnter2DDelegate::OnEnter, "enter");
        Listen(&OnTriggerExit2DDelegate::OnExit, "exit");
        Listen(&OnTriggerEnterExit2DDelegate::OnEnter, "in");
        Listen(&OnTriggerEnterExit2DDelegate::OnExit, "out");
        Listen(&OnTriggerEnterDelegate::OnEnter, "enter");
        Listen(&OnTriggerExitDelegate::OnExit, "exit");
        Listen(&OnTriggerEnterExitDelegate::OnEnter, "in");
        Listen(&OnTriggerEnterExitDelegate::OnExit, "out");
        Listen(&OnDisableEvent::OnDisabled, "disabled");
        Listen(&OnDestroyEvent::OnDestroyed, "destroyed");
    }

    // The relay's type is deduced from the member pointer, and that type is then looked up on the
    // source. A relay that is absent is skipped, so a source needs only those of interest, but
    // they must be there when the listener is created.
    template <class Relay, class... Args>
    void Listen(Event<Args...> Relay::* event, std::string word) {
        if (const Handle<Relay> relay = Source->GetComponent<Relay>()) {
            (*relay.*event).Add([self = Handle(this), word](Args...) {
                // The relay keeps this callback and may fire after the listener is gone, for
                // instance while a scene is torn down.
                if (self) {
                    self->Write(word);
                }
            });
        }
    }

    void Write(const std::string& word) {
        // Compares only with the end of the text: after "hit stay" a further "stay" adds nothing,
        // but after "hit stay part" it is written again.
        if (!_heard.ends_with(word)) {
            _heard += (_heard.empty() ? "" : " ") + word;
            GetComponent<Label>()->SetText(_heard);
        }
    }

    std::string _heard;
};

DESCRIBE(GalleryListener, Component) {
    FIELD(Source);
}

}
