/*
 * Checks how typed console text becomes suggestions: module names first, then the commands of the
 * chosen module, or a search through the commands of all modules. CollectSuggestions is called
 * directly to compare display texts, completions and their order. The last test goes through the
 * console's real input field, where a change of text refreshes the list and a tap changes the
 * text.
 */
#include "meta/console/ConsoleSuggestions.h"

#include "core/services/Console.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Label.h"
#include "engine/ui/TextInput.h"
#include "meta/console/ConsoleScreen.h"
#include "meta/console/GameConsoleModules.h"
#include "support/EngineTest.h"

#include <gtest/gtest.h>

namespace game {

namespace {

class ConsoleSuggestionsTest : public EngineTest {
protected:
    ConsoleSuggestionsTest() {
        RegisterGameConsoleModules();
        Spawn(R"({ "Console": {} })");
        // Comes before the console is shown, because the production module that the expected
        // suggestions belong to exists only for administrators.
        Console::EnableAdmin();
        Console::Instance()->Show();
    }

    static std::vector<std::string> Completions(const std::string& input) {
        std::vector<std::string> completions;
        for (const auto& item : ConsoleSuggestions::CollectSuggestions(input)) {
            completions.push_back(item.Completion);
        }
        return completions;
    }
};

TEST_F(ConsoleSuggestionsTest, ModuleNameThenItsCommands) {
    const auto modules = ConsoleSuggestions::CollectSuggestions("pro");
    ASSERT_EQ(modules.size(), 1u);
    EXPECT_EQ(modules[0].Display, "production");
    // The trailing space matters: it ends the module name, so the next lookup lists that module's
    // commands.
    EXPECT_EQ(modules[0].Completion, "production ");

    const auto commands = Completions("production ");
    ASSERT_FALSE(commands.empty());
    EXPECT_EQ(commands[0], "production logs ");
    EXPECT_EQ(std::count(commands.begin(), commands.end(), "production notification "), 1);
}

TEST_F(ConsoleSuggestionsTest, CommandSearchOverAllModulesWhenNoModuleMatches) {
    const auto found = ConsoleSuggestions::CollectSuggestions("flush");
    ASSERT_EQ(found.size(), 1u);
    // The display uses the short alias "p", while the completion spells out the module's name.
    EXPECT_EQ(found[0].Display, "p FlushEconomy  <color=#666>// Force flush economy analytics events</color>");
    EXPECT_EQ(found[0].Completion, "production flusheconomy ");
}

TEST_F(ConsoleSuggestionsTest, AliasSearchPutsPrefixMatchesFirst) {
    const auto found = Completions("p noti");
    // Three names begin with "noti"; the fourth merely contains it and so comes last. The
    // completions keep the alias as it was typed.
    ASSERT_EQ(found.size(), 4u);
    EXPECT_EQ(found[0], "p notification ");
    EXPECT_EQ(found[1], "p notificationsexact ");
    EXPECT_EQ(found[2], "p notificationsbattery ");
    EXPECT_EQ(found[3], "p clearcustomnotifcations ");
}

TEST_F(ConsoleSuggestionsTest, ArgumentsAndUnknownModulesSuggestNothing) {
    // A space after a full command name means that arguments follow. An unknown module with a
    // second word does not fall back to the search that "flush" gets.
    for (const char* input : {"", "   ", "p notification ", "p notification hello", "nomodule x"}) {
        EXPECT_TRUE(ConsoleSuggestions::CollectSuggestions(input).empty()) << input;
    }
}

TEST_F(ConsoleSuggestionsTest, ParametersShowTheirKindAndOptionality) {
    Console::Method method;
    method.Name = "Give";
    method.Parameters.push_back({"count", Console::ParameterKind::Int32});
    Console::Parameter flag{"loud", Console::ParameterKind::Bool};
    flag.IsOptional = true;
    method.Parameters.push_back(flag);
    Console::Parameter other{"where", Console::ParameterKind::Other};
    other.TypeName = "Vector2";
    method.Parameters.push_back(other);
    // Int32 shortens to i and Bool to b, while Other prints its TypeName. Required parameters
    // stand in angle brackets, optional ones in square brackets.
    EXPECT_EQ(ConsoleSuggestions::FormatMethodDisplay(method),
              "Give <color=#aaa><i:count></color> <color=#7a7>[b:loud]</color> <color=#aaa><Vector2:where></color>");
}

TEST_F(ConsoleSuggestionsTest, TheListFollowsTheInputAndTapsComplete) {
    auto& screen = dynamic_cast<ConsoleScreen&>(*Console::Instance()->Screen());
    engine::TextInput& input = *screen.InputField;
    ConsoleSuggestions& suggestions = *screen.Suggestions;
    input.SetText("pro");
    ASSERT_TRUE(suggestions.Panel->IsActiveSelf());
    EXPECT_EQ(suggestions.Texts[0]->GetText(), "production");

    // The tap completes the text to "production ", and that change lists the module's commands, so
    // the panel stays open.
    suggestions.OnClicked(0);
    EXPECT_EQ(input.GetText(), "production ");
    EXPECT_GT(suggestions.Items.size(), 1u);
    EXPECT_TRUE(suggestions.Panel->IsActiveSelf());

    input.SetText("production logs ");
    EXPECT_FALSE(suggestions.Panel->IsActiveSelf());

    ConsoleSuggestions::SetEnabled(false);
    input.SetText("pro");
    EXPECT_FALSE(suggestions.Panel->IsActiveSelf());
    // The switch is kept in the preferences, so its key is removed to give later tests the default
    // again.
    engine::Preferences::DeleteKey(ConsoleSuggestions::EnabledKey);
}

}

}
