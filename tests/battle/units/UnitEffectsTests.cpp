/*
 * Checks the visuals that accompany units: numbers drawn from digit sprites, their rise, fade and
 * reuse, the objects a status effect adds or hides, and the transparency of sprites. A number
 * passes from the pool through Init and Add to its fade and back to the pool, and the test follows
 * it along that path. The others act on a component directly and read the resulting scene objects
 * or materials.
 */
#include "battle/fixture/BattleTest.h"
#include "battle/units/Damage.h"
#include "battle/units/SpriteDigitsText.h"
#include "battle/units/SpriteDigitsTextFx.h"
#include "battle/units/TransparencySetter.h"
#include "battle/units/UnitFx.h"
#include "battle/units/UnitHealthChangeFx.h"
#include "battle/units/UnitTransform.h"
#include "battle/units/UnitView.h"
#include "battle/units/effects/StatusEffect.h"
#include "battle/units/effects/StatusEffectConfig.h"
#include "battle/units/effects/UnitStatusEffects.h"
#include "core/pools/SceneObjectPool.h"
#include "engine/render/SpriteRenderer.h"

namespace game {
namespace {

using UnitEffectsTest = BattleTest;

// Joins the sprite names of the enabled slots in slot order. Unused slots are switched off and so
// do not appear.
std::string Shown(const SpriteDigitsText& text) {
    std::string names;
    for (const Handle<SpriteRenderer>& slot : text.Slots) {
        if (slot->IsEnabled()) {
            names += slot->Sprite->AssetName();
        }
    }
    return names;
}

TEST_F(UnitEffectsTest, DigitsSkipWhatTheyCannotShowAndStayCentred) {
    const auto text = SpawnWith<UnitHealthChangeFx>(R"({"Template": "Effects/DamageNumber"})")->SpriteDigitsText;
    text->SetText("1234567890");
    // The template has room for seven characters, and what goes beyond is cut off at the end.
    EXPECT_EQ(Shown(*text), "1234567");
    text->SetText("+1 ,5k!");
    // The space and the exclamation mark have no sprite and take no slot. A comma is shown as a
    // dot and a small k as a capital one.
    EXPECT_EQ(Shown(*text), "Plus1Dot5K");
    // Centring counts the five characters shown, not the seven given, so they run from -2 to 2
    // spacings.
    EXPECT_FLOAT_EQ(text->Slots[0]->GetTransform().LocalPosition().X, -2 * text->Spacing);
    EXPECT_FLOAT_EQ(text->Slots[4]->GetTransform().LocalPosition().X, 2 * text->Spacing);
}

TEST_F(UnitEffectsTest, ANumberAddsUpRisesFadesAndIsReusedFresh) {
    StartBattle();
    Handle<UnitHealthChangeFx> original;
    Assets::Read(original, Json("Effects/CriticalNumber"));
    const auto number = TheBattle().Pool->Get(original);
    // Taken before the number has moved, to compare with both its rise and its reset.
    const float startHeight = number->Fx->MoveTarget->LocalPosition().Y;
    number->Init(TheHero(), Damage{.Value = 1000});
    // Damage added before the fade joins the number: 1000 + 500 is shown as 1.5K.
    EXPECT_TRUE(number->Add(TheHero(), {.Value = 500}));
    EXPECT_EQ(Shown(*number->SpriteDigitsText), "1Dot5K");

    // Halfway through the fade the number refuses more damage, so a caller has to show a new one.
    // Text and background fade together.
    StepSeconds(number->Fx->FadeDelay + number->Fx->FadeDuration / 2);
    EXPECT_FALSE(number->Add(TheHero(), {.Value = 500}));
    EXPECT_GT(number->Fx->MoveTarget->LocalPosition().Y, startHeight + 0.5f);
    EXPECT_NEAR(number->SpriteDigitsText->Color().A, 0.5f, 0.11f);
    EXPECT_FLOAT_EQ(number->Fx->FadeBack->Color.A, number->SpriteDigitsText->Color().A);

    StepSeconds(0.3f);
    // The pool hands out the same number again. Its height and the colour of its digits must not
    // carry over from the last use.
    EXPECT_EQ(TheBattle().Pool->Get(original), number);
    EXPECT_EQ(number->Fx->MoveTarget->LocalPosition().Y, startHeight);
    EXPECT_EQ(number->SpriteDigitsText->Slots[3]->Color.ToHex(), "#FFC933");
}

TEST_F(UnitEffectsTest, TheVisualsOfAStatusEffectLastAsLongAsItDoes) {
    AddContent("templates/Halo.json", R"({"UnitFx": {}})");
    StartBattle();
    Unit& unit = SpawnEnemy({5, 0});
    const Ref<StatusEffect> effect = unit.Effects->AddEffect({}, *New<StatusEffectConfig>(), {});
    Transform& view = unit.Transform->View->GetTransform();
    // The parsed creator is dropped as soon as Add returns; the test keeps only the visual it
    // made.
    const auto add = [&](const char* json) { return Parse<IUnitFxCreator>(json)->Add(*effect, unit); };

    const Ref<IUnitFx> halo = add(R"({"$type": "TemplateFX", "Fx": "Halo", "AttachToView": "View"})");
    const Ref<IUnitFx> hidden = add(R"({"$type": "HideObjectByNameFX", "Name": "ViewRoot"})");
    // No object has this name, so nothing is hidden and the result is empty. Callers have to
    // expect that.
    EXPECT_FALSE(add(R"({"$type": "HideObjectByNameFX", "Name": "Hat"})"));
    EXPECT_TRUE(view.Find("Halo"));
    EXPECT_EQ(halo->StatusEffect(), effect);
    EXPECT_FALSE(view.Find("ViewRoot")->GetSceneObject().IsActiveSelf());

    // Each visual undoes its own change: the halo leaves the view and the hidden root is switched
    // on again. The check follows a step later.
    halo->Remove();
    hidden->Remove();
    Step();
    EXPECT_FALSE(view.Find("Halo"));
    EXPECT_TRUE(view.Find("ViewRoot")->GetSceneObject().IsActiveSelf());
}

TEST_F(UnitEffectsTest, TransparencyWaitsForInitAndIgnoresTinyChanges) {
    const auto setter = SpawnWith<TransparencySetter>(
        R"({"TransparencySetter": {}, "Children": [{"Name": "Part", "SpriteRenderer": {}}]})");
    const auto alpha = [&] {
        // Looks up the current material on each call, so a material that Init exchanges is the one
        // read.
        return setter->GetComponentInChildren<SpriteRenderer>()->CurrentMaterial().Look().Tint.A;
    };
    // Without Init the setter has no material to work on, so the request is dropped and the sprite
    // stays opaque.
    setter->ChangeAlpha(0.2f);
    EXPECT_EQ(alpha(), 1.0f);
    setter->Init(Material::Default(), 0.5f);
    // A change of 0.005 is too small to be applied, while the later one of 0.3 goes through.
    setter->ChangeAlpha(0.505f);
    EXPECT_EQ(alpha(), 0.5f);
    setter->ChangeAlpha(0.2f);
    EXPECT_EQ(alpha(), 0.2f);
}

}
}
