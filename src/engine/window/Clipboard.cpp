/*
 * Passes text to and from SDL's clipboard, and gives false or an empty string while SDL's video
 * part is not running.
 */
#include "engine/window/Clipboard.h"

#include "engine/object/Log.h"

#include <SDL.h>

namespace engine::Clipboard {

bool SetText(const std::string& text) {
    if (SDL_WasInit(SDL_INIT_VIDEO) == 0) {
        return false;
    }
    if (SDL_SetClipboardText(text.c_str()) != 0) {
        Log::Warning(std::string("[Clipboard] The system refused the text: ") + SDL_GetError());
        return false;
    }
    return true;
}

std::string Text() {
    if (SDL_WasInit(SDL_INIT_VIDEO) == 0 || SDL_HasClipboardText() == SDL_FALSE) {
        return {};
    }
    char* text = SDL_GetClipboardText();
    std::string copy = text != nullptr ? text : "";
    // SDL allocated the string, so SDL has to free it, once the copy is made.
    SDL_free(text);
    return copy;
}

}
