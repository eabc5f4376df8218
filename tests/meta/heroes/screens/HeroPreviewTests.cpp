#include "engine/scene/SceneObject.h"
#include "meta/heroes/EquipmentItem.h"
#include "meta/heroes/EquipmentItemConfig.h"
#include "meta/heroes/screens/HeroModelEquipment.h"
#include "support/EngineTest.h"

namespace game {
namespace {

class HeroPreviewTest : public EngineTest {
protected:
    static Ref<EquipmentItem> Worn(const std::string& path, EquipmentClass type) {
        Ref<EquipmentItemConfig> config = New<EquipmentItemConfig>();
        config->SetAssetPath(path);
        config->Class = type;
        Ref<EquipmentItem> item = EquipmentItem::Make(config);
        item->Rank = 0;
        item->Slot = static_cast<int32_t>(type);
        return item;
    }

    static Handle<HeroModelEquipment> Model() {
        return SpawnWith<HeroModelEquipment>(R"({ "HeroModelEquipment": { "EmptyMelee": "Fist", "EmptyRanged": "Hand",
            "AdditionalEmptyMelee": ["OtherFist"], "MeleeViews": [ { "Id": "Bat", "View": "Bat" } ],
            "RangedViews": [ { "Id": "Sling", "View": "Sling" } ] },
          "Children": [ { "Name": "Fist" }, { "Name": "OtherFist" }, { "Name": "Hand" }, { "Name": "Bat" }, { "Name": "Sling" } ] })");
    }
};

TEST_F(HeroPreviewTest, AWornWeaponWithAViewReplacesThePlaceholdersOfItsKind) {
    const Handle<HeroModelEquipment> model = Model();
    model->Visualize({Worn("Equipment/Bat", EquipmentClass::MeleeWeapon)});
    EXPECT_TRUE(model->MeleeViews[0].View->IsActiveSelf());
    EXPECT_FALSE(model->EmptyMelee->IsActiveSelf());
    EXPECT_FALSE(model->AdditionalEmptyMelee[0]->IsActiveSelf());
    EXPECT_FALSE(model->RangedViews[0].View->IsActiveSelf());
    EXPECT_TRUE(model->EmptyRanged->IsActiveSelf());

    model->Visualize({Worn("Equipment/Sword", EquipmentClass::MeleeWeapon)});  // No view of that name.
    EXPECT_FALSE(model->MeleeViews[0].View->IsActiveSelf());
    EXPECT_TRUE(model->EmptyMelee->IsActiveSelf());
}

}
}
