/*
 * Tests the ways in which content can point at another asset: a registered reference object, a
 * lazy reference, a direct one, a shared instance and a named list. Gadget is the asset pointed at
 * and Workshop holds one field of each reference kind. The descriptions tell the parser how to
 * fill these types from JSON, and the fixture writes three gadget files before each test. Loaded
 * references, shared instances and cached lists are static state, which is why several tests reset
 * or restart.
 */
#include "core/assets/AssetRef.h"
#include "core/assets/AssetsListConfig.h"
#include "core/assets/ConfigAssetAssetRef.h"
#include "core/assets/ObjectFromResources.h"
#include "core/assets/RootRefConfigAsset.h"
#include "engine/reflect/Describe.h"
#include "support/EngineTest.h"

namespace game {

// Gadget and GadgetRef need each other, so one of them has to be declared ahead.
class GadgetRef;

struct Gadget final : Asset {
    Ref<GadgetRef> Spare;
};

class GadgetRef final : public ConfigAssetAssetRefOf<Gadget> {};
using GadgetList = AssetsListConfig<Gadget>;

struct Workshop final : virtual Object {
    std::vector<Ref<GadgetRef>> Registered;
    AssetRef<Gadget> Lazy;
    RootRefConfigAsset Direct;
};

DESCRIBE(Gadget, Asset) {
    // The gadget files of the fixture leave Spare out, so it cannot be required.
    FIELD(Spare).Optional();
}

DESCRIBE(GadgetRef, ConfigAssetAssetRef) {
    // Lets a bare string such as "Tools/Saw" stand for an object with that Path.
    type.Shorthand("Path");
}

DESCRIBE(GadgetList, Asset) {
    FIELD(List);
}

DESCRIBE(Workshop) {
    FIELD(Registered);
    FIELD(Lazy);
    FIELD(Direct);
}

namespace {

class AssetReferences : public EngineTest {
protected:
    AssetReferences() {
        for (const std::string name : {"Gadget", "Tools/Saw", "Tools/Drill"}) {
            AddContent("configs/" + name + ".json", R"({ "$type": "Gadget" })");
        }
    }
};

TEST_F(AssetReferences, ContentNamesTheRealAsset) {
    const auto workshop =
        Assets::Parse<Workshop>(R"({ "Registered": ["Tools/Saw"], "Lazy": "Tools/Saw", "Direct": "Tools/Saw" })");
    const Ref<Gadget> saw = Assets::Require<Gadget>("Tools/Saw");
    EXPECT_EQ(workshop->Registered[0]->Ref(), saw);
    EXPECT_EQ(workshop->Lazy.Ref(), saw);
    EXPECT_EQ(workshop->Direct.Ref, saw);
    EXPECT_FALSE(GadgetRef::AssetOf(nullptr));
    // A bad path in content fails at parsing, whereas the hand-made reference in the next test
    // just resolves to nothing.
    EXPECT_ANY_THROW(Assets::Parse<Workshop>(R"({ "Registered": ["Tools/Missing"] })"));
}

TEST_F(AssetReferences, OnlyLoadedReferencesAreRegisteredUntilAReset) {
    const auto workshop = Assets::Parse<Workshop>(R"({ "Registered": ["Tools/Saw", "Gadget", "Tools/Drill"] })");
    GadgetRef missing;
    missing.Path = "Tools/Missing";
    EXPECT_FALSE(missing.Ref());
    // Resolving is what registers: Drill, Saw, then Drill again gives two entries in order of
    // first use. Gadget was parsed but not resolved, so it stays out.
    for (const int index : {2, 0, 2}) {
        workshop->Registered[index]->Ref();
    }
    ConfigAssetAssetRef::Print();
    EXPECT_TRUE(TakeError("Drill, Saw"));
    EXPECT_EQ(ConfigAssetAssetRef::Loaded.size(), 2u);

    ConfigAssetAssetRef::Reset();
    EXPECT_TRUE(workshop->Registered[0]->Ref());
    EXPECT_EQ(ConfigAssetAssetRef::Loaded.size(), 1u);
}

TEST_F(AssetReferences, AnAssetThatNamesItselfIsFreedByARestart) {
    AddContent("configs/Twin.json", R"({ "$type": "Gadget", "Spare": "Twin" })");
    // Resolving Spare makes the asset hold itself, a cycle that reference counting alone cannot
    // free. The Handle watches it without keeping it alive, so it can show that the restart broke
    // the cycle.
    const Handle<Gadget> twin = Assets::Require<Gadget>("Twin")->Spare->Ref();
    ASSERT_TRUE(twin);
    Restart();
    EXPECT_FALSE(twin);
}

TEST_F(AssetReferences, TheFirstLoadOfASharedInstanceWins) {
    using Shared = ObjectFromResources<Gadget>;
    // A failed load must leave the slot free for the loads that follow.
    EXPECT_FALSE(Shared::Get("Tools/Missing"));
    Shared::LoadAsync("Tools/Saw");
    Shared::LoadAsync("Tools/Drill");
    // Both loads are still pending here. Saw arrives first and stays; Drill arrives second and is
    // reported.
    EXPECT_FALSE(Shared::IsLoaded());
    RunFrames();
    EXPECT_TRUE(TakeError("Instance already loaded Saw"));
    EXPECT_EQ(Shared::Get()->AssetName(), "Saw");

    Restart();
    // Without a path and with nothing loaded, Get falls back to the asset named after the type.
    EXPECT_EQ(Shared::Get()->AssetName(), "Gadget");
}

TEST_F(AssetReferences, AListFindsItsItemsByExactName) {
    AddContent("configs/GadgetList.json", R"({ "$type": "GadgetList", "List": ["Tools/Saw", "Tools/Drill"] })");
    // Items go by asset name without folder, and case counts.
    EXPECT_EQ(GadgetList::Get("Drill"), GadgetList::GetAll().at(1));
    EXPECT_FALSE(GadgetList::Get("drill"));
}

TEST_F(AssetReferences, AMissingListIsReportedOnceAndReadsAsEmpty) {
    EXPECT_FALSE(GadgetList::CachedInstance());
    EXPECT_TRUE(GadgetList::GetAll().empty());
    EXPECT_TRUE(TakeError("Failed load from resource list GadgetList"));
    EXPECT_FALSE(GadgetList::Get("Saw"));
    EXPECT_FALSE(TakeError("Failed load from resource list"));

    AddContent("configs/GadgetList.json", R"({ "$type": "GadgetList", "List": ["Tools/Saw"] })");
    // The failed lookup is cached too, so the file added just now goes unnoticed until the cached
    // instance is cleared.
    EXPECT_FALSE(GadgetList::Get("Saw"));
    GadgetList::CachedInstance() = {};
    EXPECT_TRUE(GadgetList::Get("Saw"));
}

}
}
