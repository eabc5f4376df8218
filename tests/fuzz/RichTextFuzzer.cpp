// The input is a label's text, which is parsed and then set in a box too small for most.

#include "engine/assets/Content.h"
#include "engine/build_info/BuildInfo.h"
#include "engine/object/Log.h"
#include "engine/text/TextLayout.h"

#include <cstdlib>

using namespace engine;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Content::SetFolders({BuildInfo::SourceRoot() + "/content"});
    Log::SetConsoleOutput(false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const char* data, size_t size) {
    TextLayout layout;
    layout.SetText({data, size}, {.Wrap = size % 3 != 0, .Ellipsis = size % 2 == 0});
    layout.Measure(200);
    layout.Arrange({0, 0, 200, 90});

    const RichText& text = layout.Text();
    text.Plain();
    const auto lacksIcon = [&](const StyledCharacter& character) { return character.Icon >= std::ssize(text.Icons); };
    if (layout.Characters().size() != text.Characters.size() || std::ranges::any_of(text.Characters, lacksIcon)) {
        std::abort();
    }
    return 0;
}
