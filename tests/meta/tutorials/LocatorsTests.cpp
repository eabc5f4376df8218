#include "engine/scene/Scenes.h"
#include "meta/tutorials/ObjectLocators.h"
#include "meta/tutorials/UIObjectLocators.h"
#include "meta/tutorials/XPathUtils.h"
#include "presentation/widgets/Button.h"
#include "support/EngineTest.h"

namespace game {
namespace {

/// Two same-named panels, the first of them hidden, each with a row of items.
class LocatorsTest : public EngineTest {
protected:
    LocatorsTest() {
        Spawn(R"({ "Name": "Root", "Children": [
            { "Name": "Panel", "Active": false, "Children": [ { "Name": "Item" } ] },
            { "Name": "Panel", "Children": [ { "Name": "Item" }, { "Name": "Item", "Active": false }, { "Name": "Item" } ] },
            { "Name": "Panel[7]" } ] })");
    }

    static Handle<SceneObject> PanelAt(int index) {
        return &Scenes::Roots().back()->GetTransform().Child(index).GetSceneObject();
    }
};

TEST_F(LocatorsTest, PathsPreferActiveMatchesAndCountSameNames) {
    EXPECT_EQ(XPathUtils::FindSceneObjectByXPath("Root/Panel/Item")->GetTransform().Parent().Get(),
              &PanelAt(1)->GetTransform())
        << "the first match whose tail is active";
    EXPECT_EQ(XPathUtils::FindSceneObjectByXPath("Root/Panel[0]"), PanelAt(0));
    EXPECT_EQ(XPathUtils::FindSceneObjectByXPath("Root/Panel[7]"), PanelAt(2)) << "a node named with the brackets wins";
    EXPECT_EQ(XPathUtils::FindSceneObjectByXPath("//Item[2]")->GetTransform().SiblingIndex(), 1);
    EXPECT_EQ(XPathUtils::FindSceneObjectByXPath("Root/Panel/"), PanelAt(1)) << "a trailing slash is ignored";
    EXPECT_FALSE(XPathUtils::FindSceneObjectByXPath("Root/Panel[5]"));
    EXPECT_FALSE(XPathUtils::FindSceneObjectByXPath(""));
}

TEST_F(LocatorsTest, PredicatesAreIndexesOnlyWhenWellFormed) {
    struct Case {
        const char* Step;
        const char* Name;
        int Index;
    };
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
    EXPECT_EQ(XPathUtils::GetSceneObjectXPath(*PanelAt(0)), "Root/Panel");
    const Handle<SceneObject> third = &PanelAt(1)->GetTransform().Child(2).GetSceneObject();
    EXPECT_EQ(XPathUtils::FindSceneObjectByXPath(XPathUtils::GetSceneObjectXPath(*third)), third);
}

TEST_F(LocatorsTest, CountedChildrenSkipHiddenOnesUnlessAsked) {
    UIObjectLocators::SceneObjectByPathAndCountLocator locator;
    locator.Path = "Root/Panel";
    locator.Count = 1;
    EXPECT_EQ(locator.Locate(true)->GetTransform().SiblingIndex(), 2);
    locator.IncludeHidden = true;
    EXPECT_EQ(locator.Locate(true)->GetTransform().SiblingIndex(), 1);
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
    locator.ButtonName = "Offer";
    EXPECT_EQ(locator.Locate()->Button->GetSceneObject().Name(), "Buy");
    locator.ButtonName = "Hidden";
    EXPECT_FALSE(locator.Locate());
    EXPECT_TRUE(TakeError("SceneObject does not contains Button component: Hidden"));
    locator.ButtonName = "Nowhere";
    EXPECT_FALSE(locator.Locate());
    EXPECT_TRUE(TakeError("SceneObject does not contains transform with name: Nowhere"));
}

}
}
