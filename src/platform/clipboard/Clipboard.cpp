/*
 * Keeps the last copied text in memory and forwards each copy to a writer when one is set. Reading
 * uses the memory alone, so text that another program copied does not show up here.
 */
#include "platform/clipboard/Clipboard.h"

namespace game::Clipboard {

namespace {

std::string& Copied() {
    static std::string copied;
    return copied;
}

std::function<void(const std::string&)>& SystemWriter() {
    static std::function<void(const std::string&)> writer;
    return writer;
}

}

void SetText(const std::string& text) {
    Copied() = text;
    if (SystemWriter()) {
        SystemWriter()(text);
    }
}

std::string GetText() {
    return Copied();
}

void SetSystemWriter(std::function<void(const std::string& text)> writer) {
    SystemWriter() = std::move(writer);
}

}
