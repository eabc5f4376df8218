/*
 * Fills a line of the statistics panel with a name, a formatted value and an icon that may be
 * empty. The name and value are either passed in or looked up by field name in the statistics of
 * the active battle's hero. The line with progress sets its bar and percentage itself and leaves
 * the rest to its base class.
 */
#include "battle/runtime/hud/SingleStat.h"

#include "battle/runtime/core/Battle.h"
#include "battle/runtime/core/BattleStats.h"
#include "battle/runtime/hero/Hero.h"
#include "battle/runtime/hud/BattleStatistics.h"
#include "core/extensions/StringExtensions.h"
#include "engine/reflect/Describe.h"
#include "engine/reflect/Reflection.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "presentation/localisation/LocalizationExtensions.h"

namespace game {

using StringExtensions::ToCurrenyString;

DESCRIBE(SingleStat, Component) {
    FIELD(Name);
    FIELD(Value);
    FIELD(Icon);
}

DESCRIBE(SingleStatWithProgress, SingleStat) {
    FIELD(PercentValue);
    FIELD(Progress);
}

void SingleStat::SetTo(const std::string& name, float value, const Ref<Sprite>& icon) {
    Name->SetText(name);
    Value->SetText(ToCurrenyString(value));
    SetIcon(icon);
}

void SingleStat::SetTo(const std::string& name, int value, const Ref<Sprite>& icon) {
    Name->SetText(name);
    Value->SetText(ToCurrenyString(value));
    SetIcon(icon);
}

void SingleStat::SetToStatProperty(std::string_view field, const Ref<Sprite>& icon) {
    // The lookup needs an active battle with a hero. A field that is neither float nor int leaves
    // the old value text, and one without a name attribute leaves the old name.
    const FieldValue figure = FindField(*Battle::Active->Hero->BattleStats->Statistics, field);
    if (const float* number = figure.As<float>()) {
        Value->SetText(ToCurrenyString(*number));
    } else if (const int* count = figure.As<int>()) {
        Value->SetText(ToCurrenyString(*count));
    }
    SetIcon(icon);
    if (const StatNameAttribute* attribute = BattleStatistics::NameOf(field)) {
        Name->SetText(Localized(attribute->Name));
    }
}

void SingleStat::SetIcon(const Ref<Sprite>& icon) {
    // An empty icon switches the image off, so no blank picture is left in the line.
    Icon->SetActive(static_cast<bool>(icon));
    Icon->SetSprite(icon);
}

void SingleStat::WhenCreated() {
    Icon->SetActive(false);
}

void SingleStatWithProgress::SetTo(const std::string& name, float value, float fill, float percent,
                                   const Ref<Sprite>& icon) {
    SetProgress(fill, percent);
    SingleStat::SetTo(name, value, icon);
}

void SingleStatWithProgress::SetToStatProperty(std::string_view field, float fill, float percent,
                                               const Ref<Sprite>& icon) {
    SetProgress(fill, percent);
    SingleStat::SetToStatProperty(field, icon);
}

void SingleStatWithProgress::SetProgress(float fill, float percent) {
    Progress->SetValue(std::clamp(fill, 0.0f, 1.0f));
    // Unlike the bar, the percentage is not clamped: 0.256 reads (25.6%) and 1.2 reads (120.0%).
    // An infinite or undefined share shows a dash.
    PercentValue->SetText(std::isfinite(percent) ? Format("({0:F1}%)", percent * 100.0f) : " -");
}

}
