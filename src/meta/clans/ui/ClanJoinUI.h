#pragma once

#include "engine/ui/RecyclingList.h"
#include "meta/clans/ClanInfo.h"
#include "meta/profile/BehaviourWithPlayerProfile.h"

#include <string>
#include <vector>

namespace engine {

class TextInput;

}

namespace game {

class ClanCreateUI;
class ClanPanelUI;
class Text;
class TextUI;
struct ClanFindResponse;

/// The clan search: the server's suggestions and the clans that invited the player, a search by name, and the
/// founding of a clan for gems.
class ClanJoinUI final : public BehaviourWithPlayerProfile, public engine::IListSource {
public:
    /// The shortest name, in letters, that is searched for.
    static constexpr int MinSearchLength = 4;

    Handle<ClanPanelUI> ViewTemplate;
    Handle<Text> CreatePrice;
    Handle<engine::RecyclingList> Scroller;
    Handle<game::ClanCreateUI> ClanCreateUI;
    Handle<engine::TextInput> InputField;
    std::vector<ClanInfo> Clans;

    /// Searches with no name and asks for the player's invitations.
    void Suggested();
    /// Appends the invited clans that are not listed yet.
    void Refresh();
    /// The search button.
    void Find();
    /// Sends the search; no name asks for the server's suggestions.
    void Search(const std::string& name, bool showErrors);
    void CreateClan();
    void Close();
    /// Takes away the word that the name was too short, as a clan's screen opens over the search.
    void DismissNameHint();

    /// Whether a name is long enough to search for; letters are counted, not the bytes that hold them.
    static bool IsSearchable(const std::string& name);
    /// Adds the clans that the list lacks, by id, in order; whether any was added.
    static bool AppendMissing(std::vector<ClanInfo>& clans, const std::vector<ClanInfo>& more);

    int GetNumberOfCells() override;
    float GetCellViewSize(int dataIndex) override;
    Handle<engine::ListCell> GetCellView(engine::RecyclingList& list, int dataIndex) override;

private:
    void WhenCreated() override;
    void WhenStarted() override;
    void OnFound(const ClanFindResponse& reply);

    Handle<TextUI> NameHint;  ///< The message that the name was too short, while it stands.
};

}
