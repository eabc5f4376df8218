/*
 * Checks how JSON files become shared asset objects, and how the content check reports faulty
 * ones. The fixture hides all other content and adds two creatures that are each other's prey, one
 * of them built on the other. Tests add further files, load by name, and compare objects, field
 * values or reported errors.
 */
#include "engine/assets/Content.h"
#include "engine/assets/ContentCheck.h"
#include "engine/reflect/Describe.h"
#include "support/EngineTest.h"

#include <fstream>

namespace engine {

class SampleLamp final : public Component {};

DESCRIBE(SampleLamp, Component) {}

struct SampleCreature final : Asset {
    int Health = 1;
    int Speed = 1;
    Ref<SampleCreature> Prey;
    std::vector<Ref<SampleCreature>> Pack;

    // Reads Prey without a null check. Prey is not Optional, so a creature without one is refused
    // as lacking a required field.
    void CheckContent() const {
        if (Prey->Health <= 0) {
            Throw("Its prey must be alive");
        }
    }
};

DESCRIBE(SampleCreature, Asset) {
    FIELD(Prey);
    FIELD(Pack);
    FIELD(Health);
    FIELD(Speed);
}

namespace {

/// Sees only the content that it adds.
class AssetsTest : public EngineTest {
protected:
    AssetsTest() {
        // Without this, LoadAll and the content check would also see other files.
        Content::SetFolders({});
        AddContent("configs/Zoo/Cat.json",
                   R"({"$type": "SampleCreature", "Prey": "Zoo/Rat", "Health": 9, "Speed": 4})");
        // Rat takes its type and its Speed of 4 from Cat and replaces the rest.
        AddContent("configs/Zoo/Rat.json", R"({"$base": "Zoo/Cat", "Prey": "Zoo/Cat", "Health": 2})");
    }
};

TEST_F(AssetsTest, OneObjectANameEvenInACycleAndNoneLeftAfterARestart) {
    const size_t before = Object::LiveCount();
    {
        const Ref<SampleCreature> cat = Assets::Load<SampleCreature>("Zoo/Cat");
        EXPECT_EQ(cat->Prey->Prey, cat);
        EXPECT_EQ(cat->Prey->AssetName(), "Rat");
        EXPECT_EQ(cat->Prey->Health, 2);
        EXPECT_EQ(cat->Prey->Speed, 4);
        EXPECT_EQ(Assets::LoadAll<SampleCreature>(), (std::vector{cat, cat->Prey}));
    }
    // The two creatures hold references to each other, so letting go of cat does not free them by
    // itself. The restart has to.
    Restart();
    EXPECT_EQ(Object::LiveCount(), before);
}

TEST_F(AssetsTest, WhatIsMissingOrOutsideTheFolderIsSimplyAbsent) {
    for (const char* name : {"Zoo/Dog", "", "/Zoo/Cat", "Zoo/../Zoo/Cat", "Zoo\\Cat"}) {
        EXPECT_FALSE(Assets::Load<SampleCreature>(name)) << name;
    }
    EXPECT_THROW(Assets::Require<SampleCreature>("Zoo/Dog"), Error);
}

TEST_F(AssetsTest, AnAsynchronousLoadCompletesInTheNextFrame) {
    Ref<SampleCreature> cat;
    // The callback writes to a local variable, which therefore has to live until the next frame
    // has run.
    Assets::LoadAsync<SampleCreature>("Zoo/Cat", [&](const Ref<SampleCreature>& loaded) { cat = loaded; });
    EXPECT_FALSE(cat);
    RunFrames();
    EXPECT_TRUE(cat);
}

TEST_F(AssetsTest, ABaseIsReadOnceUntilTheContentChanges) {
    AddContent("configs/Zoo/Lynx.json", R"({"$base": "Zoo/Cat"})");
    EXPECT_EQ(Assets::Load<SampleCreature>("Zoo/Rat")->Speed, 4);

    // Writing the file directly, not through AddContent, leaves the engine unaware of the change,
    // so Lynx still gets the Speed of 4 read earlier. Adding Puma through AddContent makes the
    // base be read again, which gives 7.
    std::ofstream(Content::Folders().back() + "/configs/Zoo/Cat.json")
        << R"({"$type": "SampleCreature", "Prey": "Zoo/Rat", "Speed": 7})";
    EXPECT_EQ(Assets::Load<SampleCreature>("Zoo/Lynx")->Speed, 4) << "the cat as it was read for the rat";

    AddContent("configs/Zoo/Puma.json", R"({"$base": "Zoo/Cat"})");
    EXPECT_EQ(Assets::Load<SampleCreature>("Zoo/Puma")->Speed, 7);
}

TEST_F(AssetsTest, AMalformedBaseIsReportedForEachAssetOnIt) {
    AddContent("configs/Bent.json", "{");
    AddContent("configs/Zoo/Owl.json", R"({"$base": "Bent"})");
    AddContent("configs/Zoo/Bat.json", R"({"$base": "Bent"})");
    // Bent itself is loaded last, and the fault must be reported then too, not only for the first
    // asset that met it.
    for (const char* name : {"Zoo/Owl", "Zoo/Bat", "Bent"}) {
        EXPECT_FALSE(Assets::Load<SampleCreature>(name)) << name;
        EXPECT_TRUE(TakeError("configs/Bent.json: parse error at line 1")) << name;
    }
}

TEST_F(AssetsTest, TheContentCheckReportsEachFaultWithItsFile) {
    AddContent("configs/Broken.json", "{");
    AddContent("configs/Self.json", R"({"$base": "Self"})");
    AddContent("configs/Untyped.json", R"({"Health": 1})");
    AddContent("configs/Lonely.json", R"({"$type": "SampleCreature"})");
    AddContent("configs/Picky.json", R"({"$type": "SampleCreature", "Prey": {"Health": 0, "Prey": "Zoo/Cat"}})");
    AddContent("scenes/Odd.json", R"({"Children": [{"Name": "Door", "Hinge": {}}]})");
    AddContent("scenes/Top.json", R"({"SampleLamp": {}})");
    AddContent("configs/Numbered.json", R"({"$base": 3})");
    AddContent("templates/Numbered.json", R"({"Template": 3})");
    AddContent("configs/Packed.json",
               R"({"$type": "SampleCreature", "Prey": "Zoo/Cat", "Pack": [{"Prey": "Zoo/Cat"}, {"Health": 3}]})");

    // One fault for each of the ten files added here; Cat and Rat must add none. In Packed the
    // index counts from 0, so Pack[1] is the entry without Prey.
    EXPECT_EQ(ContentCheck::Run().Errors, 10);
    for (const char* fault :
         {"configs/Broken.json: parse error at line 1", "configs/Self.json: $base: The asset is built",
          "configs/Untyped.json: $type", "configs/Lonely.json: Prey: A SampleCreature is required",
          "configs/Picky.json: Its prey must be alive", "scenes/Odd.json: Odd/Door.Hinge",
          "scenes/Top.json: Only the children", "configs/Numbered.json: $base: Expected",
          "templates/Numbered.json: Numbered.Template: Expected",
          "configs/Packed.json: Pack[1].Prey: A SampleCreature is required here"}) {
        EXPECT_TRUE(TakeError(fault)) << fault;
    }
}

}
}
