/*
 * Checks the two families of scene object locators, ObjectLocators for game actions and
 * UIObjectLocators for tutorials, and the path search in XPathUtils. The first tests fix the rules
 * for matching: paths, indexes, hidden objects, button lookup and root names. Later ones make sure
 * that repeated searches allocate no memory, and that each family loads from JSON under its own
 * type names. Most searches run over the tree the fixture spawns, and tests that need other shapes
 * spawn further roots beside it.
 */
#include "engine/reflect/Json.h"
#include "engine/reflect/Serializer.h"
#include "engine/reflect/TypeInfo.h"
#include "engine/scene/Scenes.h"
#include "meta/tutorials/LocatorSearch.h"
#include "meta/tutorials/ObjectLocators.h"
#include "meta/tutorials/UIObjectLocators.h"
#include "meta/tutorials/XPathUtils.h"
#include "presentation/widgets/Button.h"
#include "support/AllocationCounter.h"
#include "support/EngineTest.h"

#include <functional>

namespace game {
namespace {

/// Two same-named panels, the first of them hidden, each with a row of items.
class LocatorsTest : public EngineTest {
protected:
    LocatorsTest() {
        // Child 0 is the hidden panel with one item, child 1 the shown panel with three items, the
        // middle one hidden, and child 2 an object whose name really contains the brackets.
        Spawn(R"({ "Name": "Root", "Children": [
            { "Name": "Panel", "Active": false, "Children": [ { "Name": "Item" } ] },
            { "Name": "Panel", "Children": [ { "Name": "Item" }, { "Name": "Item", "Active": false }, { "Name": "Item" } ] },
            { "Name": "Panel[7]" } ] })");
    }

    static Handle<SceneObject> PanelAt(int index) {
        // Takes the root spawned last, so it finds the fixture's panels just as long as the test
        // has spawned nothing else.
        return &Scenes::Roots().back()->GetTransform().Child(index).GetSceneObject();
    }
};

TEST_F(LocatorsTest, PathsPreferActiveMatchesAndCountSameNames) {
    // Both panels have an Item. The one in the hidden panel comes first but is not active in the
    // hierarchy, so the search goes on to the shown panel.
    EXPECT_EQ(XPathUtils::FindSceneObjectByXPath("Root/Panel/Item")->GetTransform().Parent().Get(),
              &PanelAt(1)->GetTransform())
        << "the first match whose tail is active";
    // An explicit index overrides the preference for active objects and reaches the hidden panel.
    EXPECT_EQ(XPathUtils::FindSceneObjectByXPath("Root/Panel[0]"), PanelAt(0));
    EXPECT_EQ(XPathUtils::FindSceneObjectByXPath("Root/Panel[7]"), PanelAt(2)) << "a node named with the brackets wins";
    // Counted over the whole tree, hidden objects included: 0 is the hidden panel's item, 1 and 2
    // are the first two items of the shown panel. Match 2 is thus at sibling index 1; counting
    // within one parent would give 2.
    EXPECT_EQ(XPathUtils::FindSceneObjectByXPath("//Item[2]")->GetTransform().SiblingIndex(), 1);
    EXPECT_EQ(XPathUtils::FindSceneObjectByXPath("Root/Panel/"), PanelAt(1)) << "a trailing slash is ignored";
    // Two objects are named Panel, so index 5 is past the end and the result is empty.
    EXPECT_FALSE(XPathUtils::FindSceneObjectByXPath("Root/Panel[5]"));
    EXPECT_FALSE(XPathUtils::FindSceneObjectByXPath(""));
}

TEST_F(LocatorsTest, PredicatesAreIndexesOnlyWhenWellFormed) {
    struct Case {
        const char* Step;
        const char* Name;
        int Index;
    };
    // An Index of -1 stands for no index. In those rows the whole step, brackets included, has to
    // come back as the name.
    const Case cases[] = {{"Item[3]", "Item", 3},
                          {"[3]", "[3]", -1},
                          {"Item[x]", "Item[x]", -1},
                          {"Item[-1]", "Item[-1]", -1},
                          {"Item", "Item", -1}};
    for (const Case& c : cases) {
        const auto [name, index] = XPathUtils::ParsePredicate(c.Step);
        EXPECT_EQ(name, c.Name) << c.Step;
        EXPECT_EQ(index.value_or(-1), c.Index) << c.Step;
    }
}

TEST_F(LocatorsTest, WrittenPathsFindTheirObjectAgain) {
    EXPECT_EQ(XPathUtils::GetSceneObjectXPath(*PanelAt(1)), "Root/Panel[1]");
    // The first of several same-named siblings is written without an index; later ones get theirs,
    // counted from zero.
    EXPECT_EQ(XPathUtils::GetSceneObjectXPath(*PanelAt(0)), "Root/Panel");
    const Handle<SceneObject> third = &PanelAt(1)->GetTransform().Child(2).GetSceneObject();
    // The item has same-named siblings and a same-named parent, so the path has to tell both
    // levels apart to lead back to it.
    EXPECT_EQ(XPathUtils::FindSceneObjectByXPath(XPathUtils::GetSceneObjectXPath(*third)), third);
}

TEST_F(LocatorsTest, CountedChildrenSkipHiddenOnesUnlessAsked) {
    UIObjectLocators::SceneObjectByPathAndCountLocator locator;
    locator.Path = "Root/Panel";
    locator.Count = 1;
    // Count starts at zero. The shown items are at sibling indexes 0 and 2, so Count 1 gives 2;
    // with hidden ones included it gives 1.
    EXPECT_EQ(locator.Locate(true)->GetTransform().SiblingIndex(), 2);
    locator.IncludeHidden = true;
    EXPECT_EQ(locator.Locate(true)->GetTransform().SiblingIndex(), 1);
    // The panel has three items, so 5 is past the end even with hidden ones counted.
    locator.Count = 5;
    EXPECT_FALSE(locator.Locate(true));
    EXPECT_TRUE(WasLogged("SceneObject with path and count not found: Root/Panel (5)"));
}

TEST_F(LocatorsTest, ButtonLocatorsFindAnActiveButtonUnderTheNamedChild) {
    Spawn(R"({ "Name": "Shop", "Children": [
        { "Name": "Offer", "Children": [ { "Name": "Buy", "Image": {}, "Button": {} } ] },
        { "Name": "Hidden", "Active": false, "Children": [ { "Name": "Buy", "Image": {}, "Button": {} } ] } ] })");
    UIObjectLocators::SceneUIButtonLocator locator;
    const Ref<UIObjectLocators::SceneObjectByPathLocator> shop = New<UIObjectLocators::SceneObjectByPathLocator>();
    shop->Path = "Shop";
    locator.SceneObjectLocator = shop;
    // ButtonName names a child of the located object, not the button: the button may sit deeper,
    // here on Buy under Offer.
    locator.ButtonName = "Offer";
    EXPECT_EQ(locator.Locate()->Button->GetSceneObject().Name(), "Buy");
    // This child exists, but its button is inactive through its parent, so the error speaks of a
    // missing button. A child that does not exist gives the other error below.
    locator.ButtonName = "Hidden";
    EXPECT_FALSE(locator.Locate());
    EXPECT_TRUE(TakeError("SceneObject does not contains Button component: Hidden"));
    locator.ButtonName = "Nowhere";
    EXPECT_FALSE(locator.Locate());
    EXPECT_TRUE(TakeError("SceneObject does not contains transform with name: Nowhere"));
}

TEST_F(LocatorsTest, RootMatchesAskOnlyTheFirstRootOfTheirStart) {
    Spawn(R"({ "Name": "PopupRewards", "Children": [ { "Name": "Title" } ] })");
    Spawn(R"({ "Name": "PopupShop", "Children": [ { "Name": "Offer", "Active": false, "Children": [
        { "Name": "Close" } ] } ] })");
    struct Case {
        const char* StartWith;
        const char* ChildName;
        const char* Found;
    };
    // "Pop" fits both popups, and PopupRewards was spawned first. It has no Close, and the search
    // does not go on to PopupShop, hence the empty result; "PopupS" reaches it. Close is found
    // although its parent is inactive, and an empty ChildName gives the root itself.
    const Case cases[] = {{"Pop", "", "PopupRewards"},
                          {"Pop", "Title", "Title"},
                          {"Pop", "Close", nullptr},
                          {"PopupS", "Close", "Close"},
                          {"Nowhere", "", nullptr}};
    for (const Case& c : cases) {
        UIObjectLocators::SceneObjectByPathRootMatchLocator tutorial;
        tutorial.StartWith = c.StartWith;
        tutorial.ChildName = c.ChildName;
        ObjectLocators::SceneObjectByPathRootMatchLocator game;
        game.StartWith = c.StartWith;
        game.ChildName = c.ChildName;
        // Both families have to give the same answer for each case.
        for (const Handle<SceneObject>& found : {tutorial.Locate(true), game.Locate(true)}) {
            if (c.Found) {
                ASSERT_TRUE(found) << c.StartWith << " " << c.ChildName;
                EXPECT_EQ(found->Name(), c.Found);
            } else {
                EXPECT_FALSE(found) << c.StartWith << " " << c.ChildName;
            }
        }
    }
}

/// A locator of either family, built in place.
template <class T>
Ref<T> Locator(const std::function<void(T&)>& setUp) {
    const Ref<T> locator = New<T>();
    setUp(*locator);
    return locator;
}

TEST_F(LocatorsTest, EveryWalkOfALocatorAllocatesNothing) {
    Spawn(R"({ "Name": "EquipmentScreenRoot", "Children": [
        { "Name": "EquipmentTabContent", "Children": [
            { "Name": "InventoryCellsGrid", "Tag": "InventoryCell" },
            { "Name": "InventoryCellsGrid", "Tag": "InventoryCell", "Children": [
                { "Name": "UpgradeButtonHolder", "Image": {}, "Button": {} } ] } ] } ] })");
    using namespace UIObjectLocators;
    namespace Game = ObjectLocators;
    // The two families have path locators of the same name but with different paths: the tutorial
    // one here starts at an inner object, while the game one below also takes indexes and "//".
    const auto path = [](const char* text) {
        return Locator<SceneObjectByPathLocator>([text](SceneObjectByPathLocator& l) { l.Path = text; });
    };
    const auto xpath = [](const char* text) {
        return Locator<Game::SceneObjectByPathLocator>([text](Game::SceneObjectByPathLocator& l) { l.Path = text; });
    };
    // The label is part of the test: one containing "not there" says that the locator must find
    // nothing, any other that it must find something. Name new rows accordingly.
    const std::vector<std::pair<const char*, Ref<Object>>> locators = {
        {"a path that is there", path("EquipmentTabContent/InventoryCellsGrid")},
        {"a path that is not there yet", path("EquipmentTabContent/MissingUpgradeRow")},
        {"a counted child", Locator<SceneObjectByPathAndCountLocator>([](SceneObjectByPathAndCountLocator& l) {
             l.Path = "EquipmentScreenRoot/EquipmentTabContent";
             l.Count = 1;
         })},
        {"a tag", Locator<SceneObjectByTagLocator>([](SceneObjectByTagLocator& l) { l.Tag = "InventoryCell"; })},
        {"a counted tag", Locator<SceneObjectByTagAndCountLocator>([](SceneObjectByTagAndCountLocator& l) {
             l.Tag = "InventoryCell";
             l.Count = 1;
         })},
        {"a tag at a sibling index",
         Locator<SceneObjectByTagAndSiblingIndexLocator>([](SceneObjectByTagAndSiblingIndexLocator& l) {
             l.Tag = "InventoryCell";
             l.SiblingIndex = 1;
         })},
        {"a root match", Locator<SceneObjectByPathRootMatchLocator>([](SceneObjectByPathRootMatchLocator& l) {
             l.StartWith = "EquipmentScreen";
             l.ChildName = "UpgradeButtonHolder";
         })},
        {"a game-action path", xpath("EquipmentScreenRoot/EquipmentTabContent/InventoryCellsGrid[1]")},
        {"a game-action path at any depth", xpath("//UpgradeButtonHolder")},
        {"a game-action path not there yet", xpath("EquipmentScreenRoot//MissingUpgradeRow")},
        {"a name among inactive ones", Locator<Game::SceneObjectByNameLocator>([](Game::SceneObjectByNameLocator& l) {
             l.Name = "UpgradeButtonHolder";
             l.IncludeInactive = true;
         })},
        {"a counted tag in the game's actions",
         Locator<Game::SceneObjectByTagAndCountLocator>([](Game::SceneObjectByTagAndCountLocator& l) {
             l.Tag = "InventoryCell";
             l.Count = 1;
         })}};
    // The families have separate interfaces, so the rows are held as plain objects, and the cast
    // tells which Locate to call.
    const auto locate = [](const Ref<Object>& locator) {
        if (const auto tutorial = Cast<UIObjectLocators::ISceneObjectLocator>(locator)) {
            return tutorial->Locate(false);
        }
        return Cast<Game::ISceneObjectLocator>(locator)->Locate(false);
    };
    const Handle<SceneObject> holder = Scenes::FindObject("UpgradeButtonHolder");
    for (const auto& [name, locator] : locators) {
        // Runs before the counter exists, so whatever a first search may allocate once is left
        // out. Its result is what the polls are compared with.
        const Handle<SceneObject> first = locate(locator);
        EXPECT_EQ(static_cast<bool>(first), std::string_view(name).find("not there") == std::string_view::npos) << name;
        int same = 0;
        // Counting starts here, so nothing that allocates may be put between this line and the
        // check of the count.
        const AllocationCounter allocations;
        for (int poll = 0; poll < 50; ++poll) {
            // A locator that finds nothing scores as well, since one empty handle equals another.
            same += locate(locator) == first ? 1 : 0;
            same += LocatorSearch::FirstActiveButton(*holder) ? 1 : 0;
        }
        EXPECT_EQ(allocations.Count(), 0) << name;
        // Two points for each of 50 polls make 100; fewer means that a result changed or the
        // button was missed.
        EXPECT_EQ(same, 100) << name;
    }
}

/// Reads a button locator of the family whose nested scene-object locator is given by its content name, and tells
/// the type name that the nested one came back as.
template <class TButtonLocator>
std::string ReadNestedKind(const std::string& typeName) {
    TButtonLocator locator;
    // The type name is put into the JSON as "$type", which selects the class created for the
    // nested locator.
    Serializer::Read(
        locator, Json::Parse(R"({ "SceneObjectLocator": { "$type": ")" + typeName + R"(" }, "ButtonName": "Item" })"));
    // An empty string means that no nested locator was created, and it matches none of the
    // expected names.
    return locator.SceneObjectLocator ? TypeInfo::Of(*locator.SceneObjectLocator).Name() : std::string();
}

TEST_F(LocatorsTest, EachFamilyReadsEveryKindUnderItsOwnContentName) {
    const char* const kinds[] = {"DirectSceneObject",
                                 "SceneObjectByPathLocator",
                                 "SceneObjectByPathAndCountLocator",
                                 "SceneObjectByTagLocator",
                                 "SceneObjectByTagAndCountLocator",
                                 "SceneObjectByTagAndSiblingIndexLocator",
                                 "SceneObjectByPathRootMatchLocator"};
    for (const char* kind : kinds) {
        // Both families use the same short class names, so the prefix alone decides which class
        // the content gets.
        const std::string scripted = std::string("ObjectLocators::") + kind;
        const std::string tutorial = std::string("UIObjectLocators::") + kind;
        // The name that comes back has to equal the one written, which fails if a kind is missing
        // or resolves to the other family.
        EXPECT_EQ(ReadNestedKind<ObjectLocators::SceneUIButtonLocator>(scripted), scripted);
        EXPECT_EQ(ReadNestedKind<UIObjectLocators::SceneUIButtonLocator>(tutorial), tutorial);
    }
    // Button locators are not read as nested objects here; it is enough that both families have
    // them registered by name.
    for (const char* button : {"SceneUIButtonLocator", "InstanceUIButtonLocator"}) {
        EXPECT_NE(TypeInfo::Find(std::string("ObjectLocators::") + button), nullptr) << button;
        EXPECT_NE(TypeInfo::Find(std::string("UIObjectLocators::") + button), nullptr) << button;
    }
}

}
}
