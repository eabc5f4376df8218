// What scenarios ask of the popups of the menus.
#include "engine/object/Error.h"
#include "engine/reflect/EnumInfo.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Templates.h"
#include "engine/script/ScriptCommands.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/CanvasSpace.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Label.h"
#include "meta/heroes/EquipmentItemConfig.h"
#include "meta/heroes/EquipmentsConfig.h"
#include "meta/heroes/HeroConfig.h"
#include "meta/heroes/PetConfig.h"
#include "meta/menu/GamepadNavigation.h"
#include "meta/menu/LevelMarker.h"
#include "meta/menu/MainMenuPlayButton.h"
#include "meta/menu/MainScreenMap.h"
#include "meta/menu/TabSelector.h"
#include "meta/menu/UI.h"
#include "meta/notifications/ReviewService.h"
#include "meta/profile/Game.h"
#include "meta/profile/GameConfig.h"
#include "meta/profile/IGetCurrentPlayer.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/rewards/ReceivedRewards.h"
#include "meta/rewards/kinds/EquipmentItemRewards.h"
#include "meta/rewards/kinds/GemsReward.h"
#include "meta/rewards/kinds/GoldReward.h"
#include "meta/rewards/kinds/HeroRewards.h"
#include "meta/rewards/kinds/PetRewards.h"
#include "meta/rewards/resources/ResourcesComponent.h"
#include "presentation/widgets/Button.h"

#include <algorithm>

namespace game {

namespace {

template <class T>
Ref<T> FindNamed(const std::vector<Ref<T>>& configs, const std::string& name) {
    for (const Ref<T>& config : configs) {
        if (config && config->Id() == name) {
            return config;
        }
    }
    throw Error("Nothing is named " + name);
}

/// The screen rectangles of what shows of the main tab's side columns and top row: buttons, badges, timers, labels.
std::vector<Rect> SideColumnRects(const Transform& mainTab) {
    std::vector<Rect> rects;
    for (const char* column : {"LeftColumn", "RightColumn", "TopRow"}) {
        const Handle<Transform> found = mainTab.Find(column);
        if (!found) {
            continue;
        }
        for (const Handle<Graphic>& graphic : found->GetComponentsInChildren<Graphic>()) {
            if (const std::optional<Rect> rect = CanvasSpace::VisibleRect(*graphic)) {
                rects.push_back(*rect);
            }
        }
    }
    return rects;
}

bool MeetsAny(const Rect& rect, const std::vector<Rect>& others) {
    for (const Rect& other : others) {
        if (rect.Overlaps(other)) {
            return true;
        }
    }
    return false;
}

/// A button of a side column with the screen rectangles of what shows of it: its face, badge, timer, labels.
struct ColumnButton {
    std::string Name;
    std::vector<Rect> Parts;
};

/// A button's name as the column knows it: a button that fills a holder of its own goes by the holder's name.
std::string ColumnButtonName(const Button& button) {
    const SceneObject& object = button.GetSceneObject();
    const Handle<Transform> holder = button.GetTransform().Parent();
    return object.Name() == "Button" && holder ? holder->GetSceneObject().Name() : object.Name();
}

/// The outermost buttons of a column, in the order it stacks them, each with what shows of it.
std::vector<ColumnButton> ColumnButtons(const Transform& column) {
    const std::vector<Handle<Button>> buttons = column.GetComponentsInChildren<Button>();
    std::vector<ColumnButton> outermost;
    for (const Handle<Button>& button : buttons) {
        const bool nested = std::any_of(buttons.begin(), buttons.end(), [&button](const Handle<Button>& other) {
            return other != button && button->GetTransform().IsChildOf(other->GetTransform());
        });
        if (nested) {
            continue;
        }
        ColumnButton found{ColumnButtonName(*button), {}};
        for (const Handle<Graphic>& graphic : button->GetComponentsInChildren<Graphic>()) {
            if (const std::optional<Rect> rect = CanvasSpace::VisibleRect(*graphic)) {
                found.Parts.push_back(*rect);
            }
        }
        outermost.push_back(std::move(found));
    }
    return outermost;
}

bool PartsMeet(const ColumnButton& first, const ColumnButton& second) {
    return std::any_of(first.Parts.begin(), first.Parts.end(),
                       [&second](const Rect& part) { return MeetsAny(part, second.Parts); });
}

}

SCRIPT_COMMAND("popup", "TEMPLATE") {
    UI::ShowPopup(Templates::Require(arguments.TakeText()));
    play.RunFrames();
}

SCRIPT_COMMAND("queue-popup", "TEMPLATE") {
    const Handle<SceneObject> popupTemplate = Templates::Require(arguments.TakeText());
    UI::RegisterPopupAction([popupTemplate] { return UI::ShowPopup(popupTemplate); });
    play.RunFrames();
}

/// Grants the player gold and gems, and shows them as the game shows every grant.
SCRIPT_COMMAND("grant", "GOLD GEMS") {
    const int gold = arguments.TakeInteger();
    const int gems = arguments.TakeInteger();
    const std::vector<Ref<IReward>> rewards = {New<GoldReward>(gold), New<GemsReward>(gems)};
    const Ref<ReceivedRewards> received =
        IGetCurrentPlayer::Profile()->Resources().CollectRewards(rewards, "Script", true);
    UI::ShowRewards(received.Get());
    play.RunFrames();
}

/// Grants a copy of an equipment item, a pet and a hero by their asset names, and shows them as every grant.
SCRIPT_COMMAND("grant-gear", "ITEM PET HERO") {
    const std::string itemName = arguments.TakeText();
    const std::string petName = arguments.TakeText();
    const std::string heroName = arguments.TakeText();
    const GameConfig& config = *Game::Config();
    const std::vector<Ref<IReward>> rewards = {
        New<EquipmentItemReward>(FindNamed(config.Equipments->AllItems(), itemName), 1),
        New<PetReward>(FindNamed(config.Pets->Pets, petName), 1),
        New<HeroReward>(FindNamed(config.Heroes->Heroes, heroName), 1),
    };
    const Ref<ReceivedRewards> received =
        IGetCurrentPlayer::Profile()->Resources().CollectRewards(rewards, "Script", true);
    UI::ShowRewards(received.Get());
    play.RunFrames();
}

/// Grants one copy each of the first COUNT equipment items, a long list of rewards that the popup must fit.
SCRIPT_COMMAND("grant-items", "COUNT") {
    const int count = arguments.TakeInteger();
    const std::vector<Ref<EquipmentItemConfig>> items = Game::Config()->Equipments->AllItems();
    if (count < 1 || count > static_cast<int>(items.size())) {
        throw Error("There are " + std::to_string(items.size()) + " items to grant");
    }
    std::vector<Ref<IReward>> rewards;
    for (int index = 0; index < count; ++index) {
        rewards.push_back(New<EquipmentItemReward>(items[index], 1));
    }
    const Ref<ReceivedRewards> received =
        IGetCurrentPlayer::Profile()->Resources().CollectRewards(rewards, "Script", true);
    UI::ShowRewards(received.Get());
    play.RunFrames();
}

/// Opens a window by its type's name, as a button or a notification would: "Pets", "OrderBoard".
SCRIPT_COMMAND("open-window", "TYPE") {
    const std::string name = arguments.TakeText();
    const std::optional<OpenWindowType> type = engine::ParseEnum<OpenWindowType>(name);
    if (!type) {
        throw Error("No window type " + name);
    }
    UI::OpenWindow(*type);
    play.RunFrames();
}

SCRIPT_VALUE("popups") {
    return UI::PopupsCount();
}

SCRIPT_VALUE("popups-locked") {
    return UI::ShowPopupsLocked();
}

SCRIPT_VALUE("gamepad-focus") {
    const auto navigation = Scenes::FindComponent<GamepadNavigation>();
    return navigation && navigation->Focused ? navigation->Focused->Name() : std::string();
}

/// The numbers of the main map's level markers that a side column's button, badge or label meets, "" for none.
SCRIPT_VALUE("covered-markers") {
    const Handle<MainScreenMap> map = Scenes::FindComponent<MainScreenMap>();
    const Handle<MainMenuPlayButton> playButton = Scenes::FindComponent<MainMenuPlayButton>();
    if (!map || !playButton || !playButton->GetTransform().Parent()) {
        throw Error("The main map is not shown");
    }
    const std::vector<Rect> columns = SideColumnRects(*playButton->GetTransform().Parent());
    std::string covered;
    for (const Handle<LevelMarker>& marker : map->Markers) {
        const std::optional<Rect> rect = marker->LevelNumber
                                             ? CanvasSpace::VisibleRect(*marker->LevelNumber->GetTransform().Parent())
                                             : std::nullopt;
        if (rect && MeetsAny(*rect, columns)) {
            covered += (covered.empty() ? "" : " ") + marker->LevelNumber->GetText();
        }
    }
    return covered;
}

/// The pairs of a side column's buttons that meet on the screen, as "Upper/Lower": a badge, timer or label of one that
/// runs into another; "" when every button stands clear of the others.
SCRIPT_VALUE("touching-column-buttons") {
    const Handle<MainMenuPlayButton> playButton = Scenes::FindComponent<MainMenuPlayButton>();
    if (!playButton || !playButton->GetTransform().Parent()) {
        throw Error("The main tab is not shown");
    }
    std::string touching;
    for (const char* name : {"LeftColumn", "RightColumn"}) {
        const Handle<Transform> column = playButton->GetTransform().Parent()->Find(name);
        if (!column) {
            continue;
        }
        const std::vector<ColumnButton> buttons = ColumnButtons(*column);
        for (std::size_t first = 0; first < buttons.size(); ++first) {
            for (std::size_t second = first + 1; second < buttons.size(); ++second) {
                if (PartsMeet(buttons[first], buttons[second])) {
                    touching += (touching.empty() ? "" : " ") + buttons[first].Name + "/" + buttons[second].Name;
                }
            }
        }
    }
    return touching;
}

SCRIPT_VALUE("tab") {
    return TabSelector::GetLastIndex();
}

/// What the desktop's stand-in for the store's review flow answers from now on: 0 is success.
SCRIPT_COMMAND("review-answers", "REQUEST LAUNCH") {
    engine::Preferences::SetInt(DesktopReviewService::RequestCodeKey, static_cast<int>(arguments.TakeInteger()));
    engine::Preferences::SetInt(DesktopReviewService::LaunchCodeKey, static_cast<int>(arguments.TakeInteger()));
    engine::Preferences::Flush();
}

}
