/*
 * Builds one readable expression from a list of conditions, going down through nested groups by
 * way of their own GetEditorText.
 */
#include "modes/virus_lab/scripting/conditions/VirusLabConditionText.h"

#include "modes/virus_lab/scripting/conditions/VirusLabAllCondition.h"
#include "modes/virus_lab/scripting/conditions/VirusLabAnyCondition.h"

namespace game {

std::string VirusLabConditionText::Join(const std::vector<Ref<IVirusLabCondition>>& conditions,
                                        std::string_view separator) {
    std::string text;
    // A flag rather than an index, since null entries are skipped: null, a, b gives "a && b" with
    // no leading separator.
    bool first = true;
    for (const Ref<IVirusLabCondition>& entry : conditions) {
        if (!entry) {
            continue;
        }
        if (!first) {
            text += separator;
        }
        first = false;
        // Brackets keep the grouping readable, as in "a && (b || c)".
        const bool nested =
            Cast<VirusLabAllCondition>(entry.AsObject()) || Cast<VirusLabAnyCondition>(entry.AsObject());
        text += nested ? "(" + entry->GetEditorText() + ")" : entry->GetEditorText();
    }
    return text;
}

}
