/*
 * Runs behaviour trees by hand, tick by tick, and compares a written trace with the expected one.
 * Act tasks write into the Diary of the owner's object, and Tick adds a bar after each tick. So
 * "ab|.|" means that a and b were entered in the first tick and one of them was updated in the
 * second. Trees are written in a short notation that Parse expands to JSON.
 */
#include "engine/behaviour_tree/Composites.h"
#include "engine/behaviour_tree/TreeTask.h"
#include "engine/format/Text.h"
#include "engine/reflect/Describe.h"
#include "support/EngineTest.h"

namespace engine {

/// The agent of the tasks below: what they did, in order.
class Diary final : public Component {
public:
    std::string Text;
};

/// Writes its name when entered, a dot on each update and ! when interrupted; ends after Ticks updates.
class Act final : public WithAgent<Diary, ActionTask> {
public:
    TreeParameter<std::string> Name;
    int Ticks = 0;
    bool Fails = false;
    bool Deactivates = false;

private:
    // A text returned here is reported as the error and makes the task fail; an empty one means
    // that it is ready.
    std::string OnInit() override { return Get(Name).empty() ? "Act without a name" : ""; }

    void OnExecute() override {
        Agent().Text += Get(Name);
        // Set again on each entry, as the same task runs many times in one tree.
        _remaining = Ticks;
        if (Deactivates) {
            Agent().SetActive(false);
        }
        EndIfDone();
    }

    void OnUpdate() override {
        Agent().Text += '.';
        --_remaining;
        EndIfDone();
    }

    // Also called after a normal end, when nothing remains; only a stop with updates still due
    // counts as an interruption.
    void OnStop() override { Agent().Text += _remaining > 0 ? "!" : ""; }

    void EndIfDone() {
        if (_remaining == 0) {
            EndAction(!Fails);
        }
    }

    int _remaining = 0;
};

DESCRIBE(Act, ActionTask) {
    FIELD(Name);
    FIELD(Ticks);
    FIELD(Fails);
    FIELD(Deactivates);
}

namespace {

class BehaviourTreeTest : public EngineTest {
protected:
    /// In the root, "@X" stands for a Tree::X, "#a" for an Act named a, and ALARM for a check of that flag.
    static Ref<BehaviourTree> Parse(std::string root) {
        // {"#a", "Ticks": 2} becomes {"$type": "Act", "Name": "a", "Ticks": 2}. "#" alone gives an
        // empty name, and "#$Typo" a name taken from a variable.
        root = Text::Replace(Text::Replace(root, "\"@", R"("$type": "Tree::)"), "\"#", R"("$type": "Act", "Name": ")");
        root = Text::Replace(root, "ALARM", R"({"$type": "Tree::CheckFlag", "Flag": "$Alarm"})");
        return Assets::Parse<BehaviourTree>(R"({"Variables": {"Alarm": false, "Count": 0}, "Root": )" + root + "}");
    }

    static Handle<BehaviourTreeOwner> Start(const Ref<BehaviourTree>& tree) {
        const Handle<SceneObject> object = SceneObject::Create("Unit");
        object->AddComponent<Diary>();
        const Handle<BehaviourTreeOwner> owner = object->AddComponent<BehaviourTreeOwner>();
        owner->SetTree(tree);
        return owner;
    }

    /// What the tasks did in ticks of 0.1 s, with a bar after each.
    static std::string Tick(Handle<BehaviourTreeOwner> owner, int ticks) {
        // The reference is held through the ticks, so a task may deactivate the object but must
        // not destroy it. The text is handed over and emptied at the end, so each call returns
        // only its own ticks.
        std::string& text = owner->GetComponent<Diary>()->Text;
        for (int tick = 0; tick < ticks; ++tick) {
            owner->Tick(0.1f);
            text += '|';
        }
        return std::exchange(text, {});
    }
};

TEST_F(BehaviourTreeTest, EachNodeRunsItsChildrenAsDocumented) {
    // A plain list is a sequence. In the first case a ends at once and b is entered in the same
    // tick, updated in the next two, and followed by c, whose failure ends the run before d; the
    // fourth tick starts over. Ticks last 0.1 s, so a Cooldown of 0.25 blocks two of them. In the
    // last case Count keeps its value between runs and lets a through once it reaches 3.
    const std::pair<const char*, const char*> cases[] = {
        {R"([{"#a"}, {"#b", "Ticks": 2}, {"#c", "Fails": true}, {"#d"}])", "ab|.|.c|ab|"},
        {R"({"@Selector", "Children": [{"#a", "Ticks": 1, "Fails": true}, {"#b"}, {"#c"}]})", "a|.b|a|.b|"},
        {R"({"@RandomSelector", "Weights": [0, 1e9], "Children": [{"#a"}, {"#b", "Fails": true}, {"#c"}]})",
         "bc|bc|bc|bc|"},
        {R"({"@Parallel", "Children": [{"#a"}, {"#b", "Ticks": 2}]})", "ab|.|.|ab|"},
        {R"({"@Parallel", "EndsOn": "FirstToEnd", "Children": [{"#a", "Ticks": 9}, {"#b", "Ticks": 1}]})",
         "ab|..!|ab|..!|"},
        {R"([{"@Optional", "Child": {"#a", "Fails": true}}, {"@Invert", "Child": {"#b"}}, {"#c"}])", "ab|ab|ab|ab|"},
        {R"([{"@Repeat", "Times": 3, "Child": {"#a"}}, {"#b"}])", "a|a|ab|a|"},
        {R"({"@Timeout", "Time": 0.2, "Child": {"#a", "Ticks": 9}})", "a|.|!|a|"},
        {R"({"@Cooldown", "Time": 0.25, "Child": {"#a"}})", "a|||a|"},
        {R"([{"#a"}, {"@Wait", "Time": 0.2}, {"#b"}])", "a||b|a|"},
        {R"([{"@SetNumber", "Number": "$Count", "Value": 1, "Add": true},
             {"@CheckNumber", "Number": "$Count", "Is": "LessThan", "Value": 3, "Invert": true}, {"#a"}])",
         "||a|a|"}};
    for (const auto& [root, expected] : cases) {
        EXPECT_EQ(Tick(Start(Parse(root)), 4), expected) << root;
    }
}

TEST_F(BehaviourTreeTest, AConditionInterruptsOnlyWhereAsked) {
    // The alarm rises while b is running. A plain Selector and an If test their condition on entry
    // and let b go on. A Dynamic Selector tries its earlier children again and enters a before it
    // stops b, hence "a!".
    const std::pair<const char*, const char*> cases[] = {
        {R"({"@Selector", "Children": [[ALARM, {"#a"}], {"#b", "Ticks": 9}]})", ".|"},
        {R"({"@Selector", "Dynamic": true, "Children": [[ALARM, {"#a"}], {"#b", "Ticks": 9}]})", "a!|"},
        {R"({"@InterruptWhen", "Condition": ALARM, "Child": [{"#b", "Ticks": 9}]})", "!|"},
        {R"({"@If", "Condition": {"@Any", "Invert": true, "Conditions": [ALARM]}, "Child": {"#b", "Ticks": 9}})",
         ".|"}};
    for (const auto& [root, expected] : cases) {
        const Handle<BehaviourTreeOwner> owner = Start(Parse(root));
        EXPECT_EQ(Tick(owner, 2), "b|.|") << root;
        owner->Variables().Set("Alarm", true);
        EXPECT_EQ(Tick(owner, 1), expected) << root;
    }
}

// A composite takes the child list of one that went, with its room but without its children, and a tree copied
// after copies went runs as the first copy did.
TEST_F(BehaviourTreeTest, NodesMadeInTheMemoryOfNodesThatWentStartAfresh) {
    const Ref<BehaviourTree> tree = Parse(R"([{"#a"}, {"@Cooldown", "Time": 0.25, "Child": {"#b"}}, {"#c"}])");
    const Handle<BehaviourTreeOwner> first = Start(tree);
    const std::string firstRun = Tick(first, 4);
    Destroy(first->GetSceneObject());
    {
        const Ref<Tree::Sequence> gone = New<Tree::Sequence>();
        gone->Children = {New<Act>(), New<Act>(), New<Act>()};
    }
    // Destruction takes effect with the frame, which the assertion on the handle confirms before
    // new nodes are made.
    RunFrames(1);
    ASSERT_FALSE(first);

    EXPECT_TRUE(New<Tree::Sequence>()->Children.empty());
    EXPECT_TRUE(New<Tree::Parallel>()->Children.empty());
    // The Cooldown is part of the tree because time left over from the first copy would change
    // this trace.
    EXPECT_EQ(Tick(Start(tree), 4), firstRun);
}

TEST_F(BehaviourTreeTest, OwnersShareNoStateAndPauseAlone) {
    const Ref<BehaviourTree> tree = Parse(R"([{"#a"}, {"@Wait", "Time": 0.2}, {"#b"}])");
    const Handle<BehaviourTreeOwner> first = Start(tree);
    EXPECT_EQ(Tick(first, 2), "a||");
    first->SetPaused(true);
    // Time stands still for the paused owner only: its Wait neither ends nor starts over, and b
    // comes in the first tick after the pause.
    EXPECT_EQ(Tick(first, 3), "|||");
    EXPECT_EQ(Tick(Start(tree), 3), "a||b|");
    first->SetPaused(false);
    EXPECT_EQ(Tick(first, 1), "b|");
}

TEST_F(BehaviourTreeTest, ATaskThatDeactivatesItsOwnerEndsTheTick) {
    const Handle<BehaviourTreeOwner> owner = Start(Parse(R"([{"#a", "Deactivates": true}, {"#b"}])"));
    // Although a succeeds, the sequence must not go on to b on an inactive object. Reactivation
    // starts the tree from its root.
    EXPECT_EQ(Tick(owner, 2), "a||");
    owner->SetActive(true);
    EXPECT_EQ(Tick(owner, 1), "a|");
}

TEST_F(BehaviourTreeTest, ABrokenTaskIsReportedOnceAndFails) {
    // An empty name, an unknown variable, and a flag where text is needed. Each task fails, so the
    // Selector gets as far as a.
    const Handle<BehaviourTreeOwner> owner =
        Start(Parse(R"({"@Selector", "Children": [{"#"}, {"#$Typo"}, {"#$Alarm"}, {"#a"}]})"));
    owner->Variables().Set("Alarm", true);
    EXPECT_EQ(Tick(owner, 1), "a|");
    EXPECT_TRUE(TakeError("Act without a name"));
    EXPECT_TRUE(TakeError("no variable Typo"));
    EXPECT_TRUE(TakeError("holds another type"));
    EXPECT_EQ(Tick(owner, 1), "a|");
}

TEST_F(BehaviourTreeTest, ParametersTakeTemplatesAndLists) {
    AddContent("templates/Spark.json", "{}");
    TreeParameter<Handle<SceneObject>> effect;
    Assets::Read(effect, Json("Spark"));
    EXPECT_TRUE(effect.Value->IsTemplate());
    EXPECT_NE(effect.ToString().find("Spark"), std::string::npos);
    TreeParameter<std::vector<Vector2>> path;
    Assets::Read(path, Json::Parse("[[1, 2]]"));
    EXPECT_EQ(path.Value, (std::vector{Vector2{1, 2}}));
    EXPECT_FALSE(path.ToString().empty());
}

}
}
