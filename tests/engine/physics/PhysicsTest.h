/*
 * Gives the physics tests a shared fixture and a component that writes contacts down as text.
 * Tests place objects from short JSON fields, step the world by a fixed time, and compare
 * positions or the reports taken from a recorder.
 */
#pragma once

#include "engine/format/Format.h"
#include "engine/physics/Physics.h"
#include "support/EngineTest.h"

#include <gmock/gmock.h>

namespace engine {

/// Writes down the contacts of its object: "+Name" and "-Name" for triggers, "hit Name" and "off Name" for solids.
class ContactRecorder final : public Component, public ITriggerListener, public ICollisionListener {
public:
    std::vector<std::string> Reports;
    std::function<void(Collider&)> OnEnter;
    Collision LastCollision;
    int Stays = 0;

    /// The reports since the last call.
    std::string Take() {
        std::string text;
        // The exchange empties the list, so a report is returned once and the next call starts
        // afresh.
        for (const std::string& report : std::exchange(Reports, {})) {
            text += text.empty() ? report : ", " + report;
        }
        return text;
    }

    void WhenTriggerEntered(Collider& other) override {
        Note("+", other);
        // The report is written before the callback runs, so it survives a callback that destroys
        // objects or throws.
        if (OnEnter) {
            OnEnter(other);
        }
    }

    void WhenCollisionEntered(const Collision& collision) override {
        // Kept from the enter alone: stays and exits do not touch it.
        LastCollision = collision;
        Note("hit ", *collision.Other);
    }

    void WhenTriggerExited(Collider& other) override { Note("-", other); }
    void WhenCollisionStays(const Collision&) override { ++Stays; }
    void WhenCollisionExited(const Collision& collision) override { Note("off ", *collision.Other); }

private:
    void Note(const char* what, Handle<Collider> other) { Reports.push_back(what + other->GetSceneObject().Name()); }
};

/// Helpers for tests of the physics world.
class PhysicsTest : public EngineTest {
protected:
    // With no body of its own the disc stands still. The distances in the tests count on a default
    // radius of 0.5.
    static constexpr std::string_view Disc = R"("CircleCollider": {})";
    static constexpr std::string_view Ball = R"("PhysicsBody": {}, "CircleCollider": {})";
    static constexpr std::string_view Zone = R"("CircleCollider": {"Radius": 2, "IsTrigger": true})";
    static constexpr std::string_view Wall = R"("BoxCollider": {"Size": [1, 20]})";

    // The fields are pasted in as members of the JSON object after a comma, so at least one is
    // needed.
    static Handle<SceneObject> Place(std::string_view name, Vector2 at, std::string_view fields) {
        return Spawn(FormatInvariant(R"({{"Name": "{0}", "Position": [{1}, {2}], {3}}})", name, at.X, at.Y, fields));
    }

    static void Step(int count = 1) {
        for (int step = 0; step < count; ++step) {
            Physics::Step(0.02f);
        }
    }

    /// Keeps driving a body, as a unit does, and tells where it ends.
    static Vector2 Drive(Handle<SceneObject> object, Vector2 velocity, int steps = 50) {
        // The velocity is set before each step, because a contact may have changed it in the last
        // one. The default of 50 steps makes one second, so a free body covers its velocity in
        // units.
        for (int step = 0; step < steps; ++step) {
            object->GetComponent<PhysicsBody>()->SetVelocity(velocity);
            Step();
        }
        return object->GetTransform().Position2D();
    }
};

}
