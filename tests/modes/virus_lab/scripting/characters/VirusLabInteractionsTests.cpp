/*
 * Checks which interaction zone is selected as zones move, have nothing to offer or leave, and
 * while a cutscene plays. A test zone with settable fields records the last SetSelected call it
 * received. The tests enter zones, change their fields and call Tick(), which makes the choice
 * anew, whereas Exit() deselects at once without a tick.
 */
#include "battle/runtime/core/Battle.h"
#include "battle/runtime/core/BattleConfig.h"
#include "battle/runtime/hero/Hero.h"
#include "battle/units/UnitTransform.h"
#include "modes/virus_lab/scripting/characters/IVirusLabInteractionZone.h"
#include "modes/virus_lab/scripting/characters/VirusLabInteractions.h"
#include "modes/virus_lab/scripting/cutscenes/VirusLabCutscene.h"
#include "modes/virus_lab/scripting/cutscenes/VirusLabCutscenes.h"
#include "modes/virus_lab/world/VirusLabBattle.h"
#include "support/EngineTest.h"

namespace game {
namespace {

/// A place to interact with at a fixed point, which remembers whether it is selected.
class TestZone final : public IVirusLabInteractionZone {
public:
    explicit TestZone(Vector2 position) : Position(position) {}

    Vector2 Position;
    bool Interaction = true;
    bool Selected = false;

    Vector2 InteractionPosition() const override { return Position; }
    bool HasInteraction() const override { return Interaction; }
    void SetSelected(bool selected) override { Selected = selected; }
};

class VirusLabInteractionsTest : public EngineTest {
protected:
    VirusLabInteractionsTest() {
        Battle::SetConfig(Assets::Require<BattleConfig>("Tests/Battle/Config"));
        VirusLabBattle::Active = New<VirusLabBattle>();
        VirusLabBattle::Active->Hero = New<Hero>(New<UnitTransform>());
    }
    ~VirusLabInteractionsTest() override { VirusLabBattle::Active = nullptr; }

    VirusLabInteractions& Interactions() const { return *VirusLabBattle::Active->Interactions; }

    // Makes a zone at the position and enters it. Tests call Tick() before they look at the
    // selection, and may move the zone later through its Position field.
    Ref<TestZone> Zone(Vector2 position) const {
        const Ref<TestZone> zone = New<TestZone>(position);
        Interactions().Enter(Handle<IVirusLabInteractionZone>(zone));
        return zone;
    }
};

TEST_F(VirusLabInteractionsTest, TheSelectionKeepsItsZoneUnlessAnotherIsNearerByTheThreshold) {
    // The zones lie on the axes, so their distances from the origin can be read straight from the
    // coordinates.
    const Ref<TestZone> first = Zone({1.1f, 0});
    Interactions().Tick();
    EXPECT_TRUE(first->Selected);
    const Ref<TestZone> second = Zone({0, 1.0f});
    Interactions().Tick();
    EXPECT_TRUE(first->Selected) << "1.1 against 1.0 stays";
    // A lead of 0.1 was not enough to take over and one of 0.25 is. The margin keeps the selection
    // from flickering between two zones at nearly the same distance.
    first->Position = {1.25f, 0};
    Interactions().Tick();
    EXPECT_FALSE(first->Selected) << "1.25 against 1.0 gives way";
    EXPECT_TRUE(second->Selected);
}

TEST_F(VirusLabInteractionsTest, AZoneWithNothingToDoIsNotSelectedAndLeavingDeselects) {
    // The idle zone is the nearer one, 0.5 against 2, so distance alone would pick it.
    const Ref<TestZone> idle = Zone({0.5f, 0});
    idle->Interaction = false;
    const Ref<TestZone> busy = Zone({2, 0});
    Interactions().Tick();
    EXPECT_FALSE(idle->Selected);
    EXPECT_TRUE(busy->Selected);
    Interactions().Exit(Handle<IVirusLabInteractionZone>(busy));
    EXPECT_FALSE(busy->Selected);
    EXPECT_FALSE(Interactions().Selected);
}

TEST_F(VirusLabInteractionsTest, NothingIsSelectedWhileACutscenePlays) {
    const Ref<TestZone> zone = Zone({1, 0});
    Interactions().Tick();
    ASSERT_TRUE(zone->Selected);
    // The zone keeps its place and its interaction, so only the running cutscene can account for
    // the deselection.
    VirusLabBattle::Active->Cutscenes->Current = New<VirusLabCutscene>();
    Interactions().Tick();
    EXPECT_FALSE(zone->Selected);
}

}
}
