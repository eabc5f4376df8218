#pragma once

#include <functional>
#include <string>

/// The system clipboard. The text copied last is kept here too, so a run without a window can read it back; the
/// windowed game hands each copy on to the system as well.
namespace game::Clipboard {

void SetText(const std::string& text);

/// What was copied last in this run; empty before the first copy.
std::string GetText();

/// Where copies go besides this memory, as the windowed game's clipboard; none keeps them here alone.
void SetSystemWriter(std::function<void(const std::string& text)> writer);

}
