/*
 * Checks the life of an event pack's button: its countdown text, opening the pack, and its removal
 * once the pack need not be shown. The button builds its own delegate from the spawn text, so the
 * tests steer it through static answers, which the fixture resets before each test. A changed
 * answer reaches the button at a later refresh, so time runs for just over a second before the
 * result is checked.
 */
#include "engine/reflect/Describe.h"
#include "engine/scene/SceneObject.h"
#include "meta/events/buttons/EventPackButton.h"
#include "meta/events/buttons/IEventPackDelegate.h"
#include "meta/rewards/ReceivedRewards.h"
#include "meta/shop/EventShopItemConfig.h"
#include "presentation/localisation/ConvertToRemainTimeStringExtenstion.h"
#include "presentation/localisation/Localization.h"
#include "presentation/localisation/LocalizationExtensions.h"
#include "presentation/localisation/Text.h"
#include "support/EngineTest.h"

namespace game {
namespace {

/// A pack whose answers the test sets; the button makes its own from its template, so the answers are shared.
class ScriptedPack final : public IEventPackDelegate {
public:
    static inline bool Shown = true;
    static inline std::int32_t Remain = 90;
    static inline int Opens = 0;

    std::vector<Ref<EventShopItemConfig>> Pack() override { return {}; }
    std::int32_t PackRemainTime() override { return Remain; }
    bool NeedShowPack() override { return Shown; }
    void OpenPackPopup() override { ++Opens; }
    bool CanCollectGift() override { return false; }
    Ref<ReceivedRewards> CollectGift() override { return nullptr; }
};

}

// Makes the class known by name to the "$type" entry of the spawn text. It stands in game itself,
// so the unnamed namespace closes before it and opens again after.
DESCRIBE(ScriptedPack, IEventPackDelegate) {}

namespace {

class EventPackButtonTest : public EngineTest {
protected:
    EventPackButtonTest() {
        ScriptedPack::Shown = true;
        ScriptedPack::Remain = 90;
        ScriptedPack::Opens = 0;
        Localization::LoadAtOnce();
    }

    static Handle<EventPackButton> Spawn() {
        return SpawnWith<EventPackButton>(R"({
          "EventPackButton": { "PackDelegate": { "$type": "ScriptedPack" }, "TimerText": "Timer:Text" },
          "Children": [ { "Name": "Timer", "Text": {} } ] })");
    }
};

TEST_F(EventPackButtonTest, ItCountsDownOpensThePackAndGoesWhenThePackEnds) {
    const Handle<EventPackButton> button = Spawn();
    ASSERT_TRUE(button);
    EXPECT_EQ(button->TimerText->GetText(), ConvertToRemainTimeStringExtenstion::ConvertToRemainTimeString(90));
    button->ShowUI();
    EXPECT_EQ(ScriptedPack::Opens, 1);
    // No time left does not remove the button by itself: while Shown is true it stays and reads as
    // finished.
    ScriptedPack::Remain = 0;
    RunSeconds(1.05f);
    EXPECT_EQ(button->TimerText->GetText(), Localized("common.finished")) << "the time is up";
    ScriptedPack::Shown = false;
    RunSeconds(1.05f);
    RunFrames();
    EXPECT_FALSE(button) << "the pack is no longer offered";
}

TEST_F(EventPackButtonTest, APackNotToBeShownHasNoButton) {
    // Must come after the fixture's constructor, which sets it to true, and before the button is
    // spawned.
    ScriptedPack::Shown = false;
    const Handle<EventPackButton> button = Spawn();
    RunFrames();
    EXPECT_FALSE(button);
}

}
}
