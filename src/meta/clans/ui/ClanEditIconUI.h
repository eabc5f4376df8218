#pragma once

#include "meta/profile/BehaviourWithPlayerProfile.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace game {

class ClanIconUI;
struct ClanInfo;

/// The emblem picker: every combination of symbol, background and frame and every ready-made logo, laid out from one
/// entry template. Applying writes the chosen number into the record being edited.
class ClanEditIconUI final : public BehaviourWithPlayerProfile {
public:
    /// One entry of the picker.
    struct IconConfig {
        std::int32_t Icon = 0;
        Handle<ClanIconUI> ClanIcon;
    };

    Handle<ClanIconUI> ClanIconRef;  ///< The entry template, hidden once the entries are made.
    std::vector<IconConfig> Icons;
    std::optional<int> Selected;  ///< Index into Icons.
    /// Writes the chosen number into the record being edited; none until Init.
    std::function<void(std::int32_t)> WriteIcon;

    /// The picker's entries in order: symbol outermost, frame innermost, then the custom logos.
    static std::vector<std::int32_t> EntryNumbers(int symbols, int backgrounds, int frames, int customLogos);

    /// Selects the first entry that shows the record's icon, or none; applying hands the choice to writeIcon.
    void Init(const ClanInfo& info, std::function<void(std::int32_t)> writeIcon);
    void SetSelected(int entry);
    void OnApply();

private:
    void WhenCreated() override;
    void AddEntry(std::int32_t number);
};

}
