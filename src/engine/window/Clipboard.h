#pragma once

#include <string>

/// The system clipboard of the window's platform. It is there only while a window is open: a run without one
/// (a unit test, a tool) has no clipboard and copies nothing.
namespace engine::Clipboard {

/// Puts the text on the clipboard, replacing what it held; returns whether the system took it.
bool SetText(const std::string& text);

/// The text the clipboard holds; empty when it holds none or there is no clipboard.
std::string Text();

}
