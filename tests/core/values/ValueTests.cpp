/*
 * Parses value nodes from JSON and checks what they give, in which order they read their operands,
 * and how they are walked, stored in scopes and read from tables. CountingValue makes the order
 * visible, because each read returns the next number from a counter shared by its instances. Parse
 * sets that counter back, so every parsed text starts at 1. The scope tests then follow names from
 * the authored list through freezing, merging and cloning.
 */
#include "core/values/FloatNodes.h"
#include "core/values/FloatValue.h"
#include "core/values/VariablesTable.h"
#include "engine/math/Math.h"
#include "engine/reflect/Describe.h"
#include "engine/reflect/Reflection.h"
#include "engine/render/Screen.h"
#include "support/EngineTest.h"

#include <gmock/gmock.h>

namespace game {

/// Gives 1, 2, 3 and so on across all its instances, which shows the order of evaluation.
class CountingValue final : public ValueFloatWithoutInputs, public IExportableValue {
public:
    static inline int Reads = 0;
    int Exports = 0;

    float Get() override { return static_cast<float>(++Reads); }
    void Export() override { ++Exports; }
};

// Makes the type known by name, so that the $type entry written by Parse can create it.
DESCRIBE(CountingValue, IFloatValue) {}

namespace {

using testing::ElementsAre;

class Values : public EngineTest {
protected:
    // Fixes the window size that the screen nodes read, so half the height is 960 on any machine.
    Values() { Screen::SetWindowSize(1080, 1920); }

    /// In the text, # stands for a CountingValue.
    template <class T>
    static Ref<T> Parse(std::string text) {
        // The inserted text holds no # itself, so searching from the start again comes to an end.
        for (std::size_t at = 0; (at = text.find('#')) != std::string::npos;) {
            text.replace(at, 1, R"({ "$type": "CountingValue" })");
        }
        CountingValue::Reads = 0;
        return Assets::Parse<T>(text);
    }
};

TEST_F(Values, FloatNodesEvaluateTheirOperandsInOrder) {
    // Operands are read from left to right: two counting values divide as 1 / 2 and give 0.5, and
    // the power is 1 to the 2, where the reverse order would give 2. A product without Operands in
    // its JSON is 0, but one with an empty list is 1.
    const std::pair<const char*, float> cases[] = {
        {"2.5", 2.5f},
        {R"({ "$type": "FloatAngle", "Value": 90 })", 90},
        {R"({ "$type": "FloatAssign" })", 1},
        {R"({ "$type": "FloatNegative", "Value": 3 })", -3},
        {R"({ "$type": "FloatMultiply" })", 0},
        {R"({ "$type": "FloatMultiply", "Operands": [] })", 1},
        {R"({ "$type": "Add", "Operands": [1, { "$type": "FloatMultiply", "Operands": [2, 3] }] })", 7},
        {R"({ "$type": "FloatDivide", "Operands": [] })", 0},
        {R"({ "$type": "FloatDivide", "Operands": [12, 2, 3] })", 2},
        {R"({ "$type": "FloatDivide", "Operands": [1, 0] })", Math::Infinity},
        {R"({ "$type": "FloatDivide", "Operands": [#, #] })", 0.5f},
        {R"({ "$type": "FloatPow", "Base": #, "Exp": # })", 1},
        {R"({ "$type": "FloatCurveEvaluate", "Curve": [[0, 0], [2, 10]] })", 5},
        {R"({ "$type": "FloatScreenWidthPart" })", 1080},
        {R"({ "$type": "FloatScreenHeightPart", "Part": 0.5 })", 960},
    };
    for (const auto& [json, expected] : cases) {
        EXPECT_FLOAT_EQ(Parse<IFloatValue>(json)->Get(), expected) << json;
    }
}

TEST_F(Values, VectorNodesEvaluateTheirOperandsInOrder) {
    // The uniform node reads its value once and gives 1, 1, 1 rather than 1, 2, 3. The screen node
    // gives 0.5 * 1080 = 540 and 0.25 * 1920 = 480, and drops the third part.
    const std::pair<const char*, Vector3> cases[] = {
        {"[1, 2, 3]", {1, 2, 3}},
        {R"({ "$type": "Vector3Axis", "Value": "Y-" })", {0, -1, 0}},
        {R"({ "$type": "Vector3FromFloat", "X": #, "Y": #, "Z": # })", {1, 2, 3}},
        {R"({ "$type": "Vector3FromFloatUniform", "Value": # })", {1, 1, 1}},
        {R"({ "$type": "Vector3SetComponent", "Vector": [1, 2, 3], "Component": "Y", "ComponentValue": 9 })",
         {1, 9, 3}},
        {R"({ "$type": "Vector3ScreenResolutionPart", "Part": [0.5, 0.25, 7] })", {540, 480, 0}},
    };
    for (const auto& [json, expected] : cases) {
        EXPECT_EQ(Parse<IVector3Value>(json)->Get(), expected) << json;
    }
    EXPECT_EQ(Parse<IVector2Value>("[1, 2]")->Get(), (Vector2{1, 2}));
    EXPECT_THROW(Parse<IVector3Value>(R"({ "$type": "Vector3SetComponent", "Component": 7 })")->Get(), std::exception);
}

TEST_F(Values, AShortFormReplacesTheDefaultNode) {
    Ref<IFloatValue> cooldown = Constant(9.0f);
    // Two numbers in brackets replace the constant 9 with a node that draws between 1 and 3, anew
    // on each Get.
    Assets::Read(cooldown, Json::Parse("[1, 3]"));
    const float first = cooldown->Get();
    EXPECT_NEAR(first, 2, 1);
    EXPECT_NE(cooldown->Get(), first);
    EXPECT_EQ(ValueFormatter::Format("F2", *Constant(1.5f)), "1.50");
}

TEST_F(Values, WalksGoDepthFirstWithoutEvaluating) {
    const auto root = Parse<Add>(R"({ "Operands": [2, { "$type": "FloatNegative", "Value": 3 }, #] })");
    // The walk and the sum both have to pass over an empty operand.
    root->Operands.push_back(nullptr);
    std::vector<std::string> types;
    for (const auto& node : root->AllOfType<IFloatValue>()) {
        types.push_back(TypeInfo::Of(*node).Name());
    }
    EXPECT_THAT(types, ElementsAre("Add", "FloatConstant", "FloatNegative", "FloatConstant", "CountingValue"));
    // AllOfType above starts with the root, while this walk leaves it out and so finds no Add.
    EXPECT_TRUE(root->AllChildrenOfType<Add>().ToList().empty());
    root->ExportAll();
    EXPECT_EQ(Cast<CountingValue>(root->Operands[2])->Exports, 1);
    // Checked before Get, which shows that neither the walk nor the export read a value. The sum
    // that follows is 2 - 3 + 1 = 0.
    EXPECT_EQ(CountingValue::Reads, 0);
    EXPECT_EQ(root->Get(), 0);
}

TEST_F(Values, ACellTellsOfEveryWrite) {
    FloatValue cell;
    std::vector<float> seen;
    cell.OnChanged.Add([&] { seen.push_back(cell.Value()); });
    cell.SetValue(5);
    // Writing the same 5 again still notifies, as the cell does not compare old and new.
    cell.SetValue(5);
    EXPECT_THAT(seen, ElementsAre(5, 5));
}

TEST_F(Values, AScopeIsBuiltFromItsAuthoredList) {
    // The entry without a name is dropped. The repeated speed keeps its first place in the order
    // but takes the later value, 2.
    const auto scope = Parse<VariablesScope>(R"([["speed", 1], ["", 5], ["aim", [0, 1, 0]], ["speed", 2]])");
    EXPECT_THAT(scope->VariableNames(), ElementsAre("speed", "aim"));
    EXPECT_EQ(scope->Get<float>("speed"), 2);
    EXPECT_EQ(scope->Get<Vector3>("aim"), Vector3::Up);
    EXPECT_FALSE(scope->Exists<float>("aim"));
    float missing = 7;
    EXPECT_TRUE(scope->TryGet("missing", missing));
    EXPECT_EQ(missing, 0);

    scope->SetValue("speed", Constant(9.0f));
    EXPECT_EQ(scope->AsFrozenScope()->GetValue("speed"), scope->GetValue("speed"));
    // A clone is built from the authored list again, so it reads 2 and not the 9 set afterwards.
    EXPECT_EQ(Clone(*scope)->Get<float>("speed"), 2);
}

TEST_F(Values, FreezingDrawsOnceAndMergingAddsFloats) {
    const auto scope = Parse<VariablesScope>(R"([["a", #], ["v", [1, 1, 1]]])");
    scope->SetValue("odd", New<ValueFromTable<int>>());
    // Freezing reads the counting value once and keeps the 1, and it removes odd, whose type it
    // cannot keep as a constant.
    scope->Freeze();
    EXPECT_EQ(scope->Get<float>("a"), 1);
    EXPECT_FALSE(scope->GetValue("odd"));

    const auto other = Parse<VariablesScope>(R"([["a", 3], ["v", 8], ["c", 5]])");
    // Floats under the same name add up, 1 + 3 = 4. The vector v meets a float and stays as it
    // was, and c, new to this scope, is taken over as the same node. Merging the scope into itself
    // changes nothing, so a does not become 8.
    scope->MergeWithAddition(other);
    scope->MergeWithAddition(scope);
    EXPECT_EQ(scope->Get<float>("a"), 4);
    EXPECT_EQ(scope->Get<Vector3>("v"), Vector3::One);
    EXPECT_EQ(scope->GetValue("c"), other->GetValue("c"));
    EXPECT_EQ(other->ToString(), "[a] = 3\n[v] = 8\n[c] = 5");
}

TEST_F(Values, ANodeReadsATable) {
    AddContent("configs/Tuning.json",
               R"({ "$type": "VariablesTable", "Variables": [["aim", [0, 1, 0]], ["speed", 4]] })");
    const auto node = Parse<FloatValueFromTable>(R"({ "Table": "Tuning", "Name": "speed" })");
    EXPECT_EQ(node->Get(), 4);
    // The table also holds aim, but a float node lists just the variables it could read.
    EXPECT_THAT(node->GetTableVariables(), ElementsAre("speed"));
    node->Table = {};
    EXPECT_EQ(node->Get(), 0);
}

}
}
