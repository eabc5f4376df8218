#pragma once

#include <string>
#include <string_view>

/// What the fuzzers of content files share. Linking it also makes most mutations keep the JSON well-formed.
namespace engine::ContentFuzzing {

/// Lays the text over the game's content as a file in that folder, and loads it. "Fuzzed" in the text names the file
/// itself. Logged faults are the right answer to most inputs; an exception that escapes is a finding.
void Try(const std::string& folder, std::string_view text, void (*load)(const std::string& name));

}
