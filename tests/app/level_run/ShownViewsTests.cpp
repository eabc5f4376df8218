/*
 * Shows the game's hero, unit and weapon views straight from their templates, with nothing but a
 * camera in the scene. ShowEach goes through a template folder, makes one view at a time, hands it
 * to the test's function, lets it run, builds a frame and destroys it. The count it returns is
 * held against a minimum, so that an empty folder cannot pass.
 */
#include "battle/fixture/BattleTest.h"
#include "battle/units/unit/HeroView.h"
#include "battle/units/weapons/AttackAnimation.h"
#include "battle/units/weapons/WeaponView.h"
#include "engine/assets/Content.h"
#include "engine/render/Graphics.h"
#include "engine/scene/Templates.h"

namespace game {

namespace {

/// The game's own views as a menu shows them: with no battle, no battle settings, no unit and no weapon.
class ShownViewsTest : public EngineTest {
protected:
    ShownViewsTest() { Spawn(R"({"Position": [0, 0, -10], "Camera": {"OrthographicSize": 8}})"); }

    /// Shows each template with a T on its root in turn, and counts them.
    template <class T>
    static int ShowEach(std::string_view folder, const std::function<void(T&)>& use) {
        int count = 0;
        for (const std::string& name : Content::List("templates/" + std::string(folder), ".json")) {
            SCOPED_TRACE(name);
            // A template that yields no T is passed over without an error; only the test's minimum
            // count can tell that too many were.
            if (const Handle<T> original = Templates::Load<T>(std::string(folder) + "/" + name)) {
                const Handle<T> view = Instantiate(original);
                RunSeconds(0.2f);
                use(*view);
                // Time for whatever use has started to play on, so that its updates run before the
                // view is destroyed.
                RunSeconds(2.0f);
                Graphics::BuildFrame();
                Destroy(view->GetSceneObject());
                RunFrames();
                ++count;
            }
        }
        return count;
    }

    static void ExpectAlive(UnitView& view) {
        view.PauseAnimations(view);
        view.ResumeAnimations(view);
        view.CollectTickables();
        view.UpdateTickables(0.02f);
        Graphics::BuildFrame();
        EXPECT_TRUE(view.IsVisibleOnScreen());
    }
};

TEST_F(ShownViewsTest, HeroesAndUnitsAreDrawnAndAnimated) {
    const auto dress = [](HeroView& view) {
        view.Apply({});
        view.MoveStatusChanged(true);
        // Put on and taken off again, so that ExpectAlive also shows the view to be visible after
        // the change back.
        view.SetGhostView();
        view.SetOriginalView();
        ExpectAlive(view);
    };
    EXPECT_GE(ShowEach<HeroView>("Hero", dress), 1);
    EXPECT_GE(ShowEach<UnitView>("Enemies", ExpectAlive), 14);
    EXPECT_GE(ShowEach<UnitView>("Allies", ExpectAlive), 1);
}

TEST_F(ShownViewsTest, WeaponsPreviewTheirAttack) {
    const auto attack = [](WeaponView& view) {
        // A weapon view without an attack animation is still shown and counted.
        if (view.AttackAnimation) {
            view.AttackAnimation->PlayFake();
        }
    };
    EXPECT_GE(ShowEach<WeaponView>("Weapons", attack), 6);
}

}

}
