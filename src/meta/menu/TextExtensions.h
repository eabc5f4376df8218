#pragma once

#include <string>

namespace engine {

class Label;

}

/// Small helpers for the labels of the menus.
namespace game::TextExtensions {

/// Shows the label's object and sets its text.
void SetTextAndEnable(engine::Label& label, const std::string& text);

}
