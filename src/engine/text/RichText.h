#pragma once

#include "engine/math/Color.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// A character with the markup that is in force on it.
struct StyledCharacter {
    char32_t Code = 0;
    bool Bold = false;
    bool Italic = false;
    std::optional<engine::Color> Color;  ///< None: the label's own.
    int Icon = -1;                       ///< Index into RichText::Icons when this stands for a picture.
};

/// A text with its markup resolved: `<b>`, `<i>`, `<color=...>`, `<style=...>`, `<sprite name="...">` and `<lt>`,
/// which stands for a '<'. Anything else in angle brackets stays as it is written.
class RichText {
public:
    std::vector<StyledCharacter> Characters;
    std::vector<std::string> Icons;

    /// Replaces the content, reusing its memory. Without `markup` every tag is ordinary text.
    void Parse(std::string_view text, bool markup = true);

    /// The characters alone, as UTF-8, without the pictures.
    std::string Plain() const;

    /// The text as markup that draws it as it is written: each '<' becomes `<lt>`, so nothing in it opens a tag.
    /// Apply it to a text from outside the game, such as a player's name, before it joins a text with markup.
    static std::string Escape(std::string_view text);
};

}
