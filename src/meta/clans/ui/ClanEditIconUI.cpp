/*
 * Builds a grid of selectable clan emblems and hands the chosen number to a callback. WhenCreated
 * turns the config's part counts into numbers and clones one entry for each; Init then looks for
 * the current icon among them, so the entries must exist by that time. A click moves the
 * selection, and nothing is written until OnApply.
 */
#include "meta/clans/ui/ClanEditIconUI.h"

#include "engine/reflect/Describe.h"
#include "engine/scene/SceneObject.h"
#include "meta/clans/ClanInfo.h"
#include "meta/clans/clan/ClanComponent.h"
#include "meta/clans/clan/ClanConfig.h"
#include "meta/clans/ui/ClanIconUI.h"
#include "meta/profile/PlayerProfile.h"
#include "presentation/widgets/Button.h"

namespace game {

DESCRIBE(ClanEditIconUI, BehaviourWithPlayerProfile) {
    FIELD(ClanIconRef);
    METHOD(OnApply);
}

std::vector<std::int32_t> ClanEditIconUI::EntryNumbers(int symbols, int backgrounds, int frames, int customLogos) {
    std::vector<std::int32_t> numbers;
    for (int symbol = 0; symbol < symbols; ++symbol) {
        for (int background = 0; background < backgrounds; ++background) {
            for (int frame = 0; frame < frames; ++frame) {
                // Symbol, frame and background are packed into one number: symbol 2, frame 1,
                // background 3 gives 20103. Numbers stay distinct while there are at most 100
                // backgrounds and 100 frames.
                numbers.push_back(symbol * 10000 + background + frame * 100);
            }
        }
    }
    for (int logo = 0; logo < customLogos; ++logo) {
        numbers.push_back(ClanConfig::CustomLogoCode + logo);
    }
    return numbers;
}

void ClanEditIconUI::WhenCreated() {
    const ClanConfig& config = *Profile().Clan().Config();
    const std::vector<std::int32_t> numbers =
        EntryNumbers(static_cast<int>(config.Icons.size()), static_cast<int>(config.Backgrounds.size()),
                     static_cast<int>(config.Frames.size()), static_cast<int>(config.CustomLogos.size()));
    for (const std::int32_t number : numbers) {
        AddEntry(number);
    }
    ClanIconRef->GetSceneObject().SetActive(false);
}

void ClanEditIconUI::AddEntry(std::int32_t number) {
    // Cloning starts from an active template, so the copies are visible; WhenCreated hides the
    // template after the last one.
    ClanIconRef->GetSceneObject().SetActive(true);
    const Handle<ClanIconUI> entry = Instantiate(ClanIconRef, ClanIconRef->GetTransform().Parent());
    entry->Init(number);
    if (entry->Selected) {
        entry->Selected->SetActive(false);
    }
    // Taken before the push below, so it is the position this entry will have in Icons.
    const int index = static_cast<int>(Icons.size());
    if (const Handle<Button> button = entry->GetSceneObject().GetComponent<Button>()) {
        const Handle<ClanEditIconUI> self(this);
        button->onClick().Add([self, index] {
            if (self) {
                self->SetSelected(index);
            }
        });
    }
    Icons.push_back({number, entry});
}

void ClanEditIconUI::Init(const ClanInfo& info, std::function<void(std::int32_t)> writeIcon) {
    WriteIcon = std::move(writeIcon);
    for (int index = 0; index < static_cast<int>(Icons.size()); ++index) {
        // An icon with no entry, such as a negative one, selects nothing, and applying then only
        // closes the picker.
        if (Icons[index].Icon == info.Icon) {
            SetSelected(index);
            return;
        }
    }
}

void ClanEditIconUI::SetSelected(int entry) {
    if (Selected == entry) {
        return;
    }
    // The old mark is cleared before Selected moves, since its index is needed to find it.
    if (Selected && Icons[*Selected].ClanIcon->Selected) {
        Icons[*Selected].ClanIcon->Selected->SetActive(false);
    }
    Selected = entry;
    if (Icons[entry].ClanIcon->Selected) {
        Icons[entry].ClanIcon->Selected->SetActive(true);
    }
}

void ClanEditIconUI::OnApply() {
    if (Selected && WriteIcon) {
        // Must precede Destroy: the edit popup redraws from its record when the picker goes away.
        WriteIcon(Icons[*Selected].Icon);
    }
    Destroy(&GetSceneObject());
}

}
