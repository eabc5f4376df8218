#include "meta/menu/ItemIconUI.h"

#include "engine/format/Format.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "meta/menu/IIconUIData.h"
#include "meta/menu/ItemIconRankUI.h"
#include "meta/menu/TooltipsFactory.h"
#include "presentation/widgets/Button.h"
#include "presentation/widgets/tooltips/TextWithTitleTooltip.h"

namespace game {

namespace {

/// Makes the mark from its template the first time it is to show; a mark that was never made stays unmade.
void SetMark(ItemIconUI& icon, Handle<SceneObject>& mark, const Handle<SceneObject>& markTemplate, bool shown) {
    if (shown && !mark && markTemplate) {
        mark = Instantiate(markTemplate, &icon.GetTransform());
    }
    if (mark) {
        mark->SetActive(shown);
    }
}

}

DESCRIBE(ItemIconUI, BehaviourWithPlayerProfile) {
    FIELD(Background).Optional();
    FIELD(Icon);
    FIELD(RankContainer).Optional();
    FIELD(Ranks).Optional();
    FIELD(RanksOffset);
    FIELD(ShowEmptyRank);
    FIELD(Amount).Optional();
    FIELD(NewTagTemplate).Optional();
    FIELD(UpgradeTagTemplate).Optional();
    FIELD(PartIcon).Optional();
    FIELD(SelectedTagTemplate).Optional();
    FIELD(EquippedTemplate).Optional();
    FIELD(LockedTemplate).Optional();
    FIELD(WearableTemplate).Optional();
    FIELD(CanvasGroup).Optional();
    FIELD(Button).Optional();
    FIELD(ShowTooltipOnTapByDefault);
    FIELD(IgnoreCustomUI);
    FIELD(TooltipTemplate).Optional();
    FIELD(OverrideTooltipTail);
    FIELD(TooltipTailPosition);
    FIELD(TooltipBackTouchBehaviour);
    FIELD(Caption).Optional();
    METHOD(OnTap);
}

void ItemIconUI::Init(const Ref<IIconUIData>& item, bool equiped, bool wearable, bool selected, bool upgrade,
                      bool isNew, [[maybe_unused]] bool canEquip) {
    Item = item;
    // TODO(feature): equipment, pets and heroes behind the data open their own details, once they exist.
    UpdateTapTarget();
    SetMark(*this, Equipped, EquippedTemplate, equiped);
    SetWearable(wearable);
    SetSelected(selected);
    SetUpgrade(upgrade);
    SetNew(isNew);
    SetLocked(false);
    if (Caption) {
        Caption->SetText(item->CaptionUI());
    }
    Icon->SetSprite(item->IconUI());
    // TODO(feature): parts of the icon that switch their look by rarity follow it, once there are such parts.
    if (Background && item->IconBackUI()) {
        Background->SetSprite(item->IconBackUI());
    }
    if (TooltipTemplate) {
        Tooltip()->SetData(item->CaptionUI(), item->DescriptionUI());
    }
    SetAmount(item->AmountUI());
    if (RankContainer) {
        // TODO(feature): equipment draws its rank as stars of its rarity, once equipment has ranks.
        const int stars = item->StarsUI();
        RankContainer->SetActive(stars > 0);
        if (stars > 0) {
            ShowStars(stars);
        }
    }
    if (PartIcon) {
        PartIcon->SetActive(item->PartsCount() >= 0);
    }
    Destroy(CustomUI);
    CustomUI = IgnoreCustomUI ? nullptr : item->InstantiateCustomUI(GetTransform(), *this);
}

void ItemIconUI::SetSelected(bool selected) {
    SetMark(*this, SelectedTag, SelectedTagTemplate, selected);
}

void ItemIconUI::SetWearable(bool wearable) {
    SetMark(*this, Wearable, WearableTemplate, wearable);
}

void ItemIconUI::SetUpgrade(bool upgrade) {
    SetMark(*this, UpgradeTag, UpgradeTagTemplate, upgrade);
}

void ItemIconUI::SetNew(bool isNew) {
    SetMark(*this, NewTag, NewTagTemplate, isNew);
}

void ItemIconUI::SetLocked(bool locked) {
    SetMark(*this, Locked, LockedTemplate, locked);
}

void ItemIconUI::SetAmount(const std::string& text) {
    if (Amount) {
        Amount->SetText(text);
    }
}

void ItemIconUI::SetProgress(int progress, int max) {
    if (!Amount) {
        return;
    }
    Amount->SetActive(true);
    const char* pattern = progress < max ? "<color=red>{0}</color>/{1}" : "{0}/{1}";
    Amount->SetText(Format(pattern, progress, max));
}

void ItemIconUI::SetOnTapAction(Callback onTap) {
    OnTapAction = std::move(onTap);
    UpdateTapTarget();
}

void ItemIconUI::OnTap() {
    if (OnTapAction) {
        OnTapAction();
        return;
    }
    ShowItemInfo();
}

/// The data's own popup first; otherwise its tooltip, unless that one is pressed and held.
void ItemIconUI::ShowItemInfo() {
    // TODO(feature): a data's own information popup opens here, once some data has one.
    const bool tapShows = TooltipBackTouchBehaviour != game::TooltipBackTouchBehaviour::BlockTouch;
    if (NeedShowTooltip() && tapShows && !Tooltip()->IsVisible()) {
        Tooltip()->Show();
    }
}

Ref<TextWithTitleTooltip> ItemIconUI::Tooltip() {
    if (!_tooltip) {
        _tooltip = TooltipsFactory::CreateTextWithTitleTooltip(TooltipTemplate, &GetRectTransform());
        if (OverrideTooltipTail) {
            _tooltip->SetTailPosition(TooltipTailPosition);
        }
        _tooltip->SetBackTouchBehaviour(TooltipBackTouchBehaviour);
    }
    return _tooltip;
}

void ItemIconUI::SetRankStars(int count, const std::function<void(ItemIconRankUI&, int)>& configure) {
    const float offset = RanksOffset;
    const int shown = std::max(count, static_cast<int>(Ranks.size()));
    for (int index = 0; index < shown; ++index) {
        if (index >= count) {
            Ranks[index]->SetActive(false);
            continue;
        }
        if (index >= static_cast<int>(Ranks.size())) {
            Ranks.push_back(Instantiate(Ranks.front(), Ranks.front()->GetTransform().Parent()));
        }
        ItemIconRankUI& star = *Ranks[index];
        const float x = offset * static_cast<float>(index) - offset * 0.5f * static_cast<float>(count - 1);
        star.GetTransform().SetLocalPosition({x, 0.0f, 0.0f});
        star.SetActive(true);
        configure(star, index);
    }
}

bool ItemIconUI::NeedShowTooltip() const {
    return TooltipTemplate && ShowTooltipOnTapByDefault;
}

void ItemIconUI::UpdateTapTarget() {
    if (CanvasGroup) {
        CanvasGroup->SetBlocksRaycasts(OnTapAction != nullptr || NeedShowTooltip());
    }
}

/// The data's own star picture, when it has one, replaces the template's look and its background.
void ItemIconUI::ShowStars(int stars) {
    const Ref<Sprite> starIcon = Item->StarIconUI();
    SetRankStars(stars, [starIcon](ItemIconRankUI& star, int) {
        if (!starIcon) {
            return;
        }
        star.Icon->SetSprite(starIcon);
        if (star.Background) {
            star.Background->SetEnabled(false);
        }
    });
}

void ItemIconUI::OnPressed() {
    if (IsPressAndHold()) {
        Tooltip()->Show();
    }
}

void ItemIconUI::OnReleased() {
    if (IsPressAndHold()) {
        Tooltip()->Hide();
    }
}

bool ItemIconUI::IsPressAndHold() const {
    const bool holds = TooltipBackTouchBehaviour == game::TooltipBackTouchBehaviour::BlockTouch;
    return !OnTapAction && NeedShowTooltip() && holds;
}

void ItemIconUI::WhenCreated() {
    if (!Button) {
        return;
    }
    Button->onClick().Add(this, &ItemIconUI::OnTap);
    Button->OnDown.Add(this, &ItemIconUI::OnPressed);
    Button->OnUp.Add(this, &ItemIconUI::OnReleased);
}

}
