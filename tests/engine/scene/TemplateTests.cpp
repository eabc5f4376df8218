/*
 * Checks how templates are read from JSON, built on one another and copied, and how mistakes in
 * them are reported. The fixture supplies a gun, and the tests add templates that extend it, point
 * to each other or are broken. Load logs a fault, which TakeError picks up, while Parse throws it.
 */
#include "Probe.h"

#include "engine/assets/Content.h"
#include "engine/scene/Templates.h"

#include <fstream>

namespace engine {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

// A name without a slash comes back whole: rfind gives npos, and npos + 1 wraps round to 0.
std::string LastName(std::string_view name) {
    return std::string(name.substr(name.rfind('/') + 1));
}

class TemplateTest : public EngineTest {
protected:
    TemplateTest() {
        AddContent("templates/Parts/Gun.json", R"({"Probe": {"Number": 1},
            "Children": [{"Name": "Barrel", "Children": [{"Name": "Muzzle"}]}, {"Name": "Sight"}]})");
    }
};

TEST_F(TemplateTest, ATemplateBuildsOnAnotherAndItsReferencesFollowEachCopy) {
    // The raw string needs its own delimiter, because the text contains a bracket followed by a
    // quote, after SetNumber(7), which would end a plain one.
    const Handle<SceneObject> tank = Spawn(R"json({"Probe": {"Friend": "Left", "Muzzle": "Right/Barrel"}, "Children": [
        {"Name": "Left", "Template": "Parts/Gun", "OnUse": ["Right:Probe.SetNumber(7)", "Probe.Ring"]},
        {"Name": "Right", "Template": "Parts/Gun", "Number": 2,
         "Overrides": {"Muzzle": {"Position": [3, 0]}, "Sight": null},
         "Children": [{"Name": "Bayonet", "Parent": "Barrel", "Index": 0}]}]})json");
    const Handle<SceneObject> copy = Instantiate(tank);
    const Handle<Probe> left = copy->GetComponent<Probe>()->Friend;
    const Handle<Probe> right = copy->GetTransform().Find("Right")->GetComponent<Probe>();

    EXPECT_TRUE(left->GetTransform().IsChildOf(copy->GetTransform()));
    EXPECT_EQ(left->Number, 1);
    EXPECT_EQ(right->Number, 2);
    // No JSON sets this field: it takes the node that bears the field's name. The override moved
    // that node to x = 3 in the right gun, so a link into the left gun would give 0.
    EXPECT_EQ(right->Muzzle->Position().X, 3.0f) << "bound by name, within its own gun";
    EXPECT_FALSE(right->GetTransform().Find("Sight"));
    EXPECT_EQ(copy->GetComponent<Probe>()->Muzzle->Child(0).GetSceneObject().Name(), "Bayonet");

    Probe::TakeJournal();
    // The calls were written for the tank but are made on the copy, so they must reach the copy's
    // own right gun.
    left->OnUse.Invoke();
    EXPECT_EQ(right->Number, 7);
    EXPECT_EQ(Probe::TakeJournal(), "Left:ring");
}

TEST_F(TemplateTest, TemplatesMayReferToEachOther) {
    AddContent("templates/Parts/Hen.json", R"({"Probe": {"Friend": "Parts/Egg"}})");
    // Egg builds on Hen and also points back to it. Building on a template that builds on you is
    // refused, as the Loop case further down shows, but a mere reference may close a circle.
    AddContent("templates/Parts/Egg.json", R"({"Template": "Parts/Hen", "Friend": "Parts/Hen"})");
    const Handle<Probe> hen = Templates::Load<Probe>("Parts/Hen");
    EXPECT_TRUE(hen->Friend->Friend == hen);
    // A reference to another template is not copied along: the new hen still points to the egg
    // template itself.
    EXPECT_TRUE(Instantiate(hen)->Friend->GetSceneObject().IsTemplate());
}

/// Writes a file into the test's own content without telling the content that it changed.
void WriteUnnoticed(const std::string& path, std::string_view text) {
    // The stream is a temporary, so the file is written and closed before the function returns.
    std::ofstream(Content::Folders().back() + "/" + path) << text;
}

TEST_F(TemplateTest, ABaseIsReadOnceUntilTheContentChanges) {
    AddContent("templates/Parts/Tank.json", R"({"Template": "Parts/Gun"})");
    AddContent("templates/Parts/Jeep.json", R"({"Template": "Parts/Gun"})");
    EXPECT_EQ(Templates::Load<Probe>("Parts/Tank")->Number, 1);

    // The gun now differs on disk, yet Jeep still gets 1 from the earlier reading. Adding Boat
    // below counts as a change of the content, so the gun is read afresh and gives 2.
    WriteUnnoticed("templates/Parts/Gun.json", R"({"Probe": {"Number": 2}})");
    EXPECT_EQ(Templates::Load<Probe>("Parts/Jeep")->Number, 1) << "the gun as it was read for the tank";

    AddContent("templates/Parts/Boat.json", R"({"Template": "Parts/Gun"})");
    EXPECT_EQ(Templates::Load<Probe>("Parts/Boat")->Number, 2);
}

TEST_F(TemplateTest, AMalformedBaseIsReportedForEachTemplateOnIt) {
    AddContent("templates/Parts/Bent.json", "{");
    AddContent("templates/Parts/Tank.json", R"({"Template": "Parts/Bent"})");
    AddContent("templates/Parts/Jeep.json", R"({"Template": "Parts/Bent"})");
    for (const char* name : {"Parts/Tank", "Parts/Jeep"}) {
        // The second template finds the same bad base again and must get a full report under its
        // own name, not silence because the fault is already known.
        Templates::Load(name);
        EXPECT_TRUE(TakeError("templates/" + std::string(name) + ".json: " + LastName(name) +
                              ".Template: templates/Parts/Bent.json: parse error at line 1"))
            << name;
    }
}

TEST_F(TemplateTest, FaultsNameTheirFileAndPlace) {
    AddContent("templates/Loop.json", R"({"Children": [{"Name": "Inner", "Template": "Loop"}]})");
    // Places start at the root, which goes by "Template" when it has no name, and lead through the
    // child names to the faulty key.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"Template": "Loop"})",
         "templates/Loop.json: Template/Inner.Template: The template \"Loop\" includes itself"},
        {R"({"Template": "../secret"})", "There is no template"},
        {R"({"Children": [{"Name": "A", "Prob": {}}]})", "Template/A.Prob: This is neither"},
        {R"({"Probe": {"Friend": "Nobody"}})", "Probe.Friend: There is no node or template \"Nobody\""},
        {R"({"Probe": {"OnUse": "Probe.Fly"}})", "OnUse.Calls[0]: Probe has no described method Fly"},
        {R"({"Template": "Parts/Gun", "Overrides": {"Stock": {}}})", "There is no node \"Stock\""},
        {R"({"Rect": {"Anchor": "Middle"}})", "Rect: There is no anchor"},
        {R"({"Children": [3]})", "Expected an object"},
    };
    for (const auto& [json, message] : cases) {
        EXPECT_THAT([&] { Templates::Parse(json); }, ThrowsMessage<Error>(HasSubstr(message)));
    }
}

}
}
