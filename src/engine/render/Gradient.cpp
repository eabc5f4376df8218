/*
 * Finds the two keys around a time and blends their colours, which relies on the keys being
 * sorted; ReadJson sorts what it reads.
 */
#include "engine/render/Gradient.h"

#include "engine/assets/Assets.h"
#include "engine/math/Math.h"
#include "engine/reflect/Describe.h"

#include <algorithm>

namespace engine {

Color Gradient::Evaluate(float time) const {
    if (Keys.empty()) {
        return Color::White;
    }
    // This is the first key later than the time, so a key exactly at the time counts as the
    // previous one. Two keys of equal time make a hard step.
    const auto next = std::ranges::upper_bound(Keys, time, {}, &Key::Time);
    if (next == Keys.begin()) {
        return next->Color;
    }
    const Key& previous = *(next - 1);
    if (next == Keys.end()) {
        return previous.Color;
    }
    return Color::Lerp(previous.Color, next->Color, Math::InverseLerp(previous.Time, next->Time, time));
}

void Gradient::ReadJson(const Json& json) {
    if (!json.IsArray()) {
        Throw("A gradient is a list of colours or of [time, colour] pairs");
    }
    Keys.clear();
    for (const Json& item : json.Items()) {
        const bool isPair = item.IsArray() && item.Size() == 2;
        // The third of five plain colours gets 2 / 4 = 0.5.
        const float evenTime = Math::InverseLerp(0.0f, json.Size() - 1.0f, static_cast<float>(Keys.size()));
        Key key{isPair ? item.At(0).AsFloat() : evenTime};
        Assets::Read(key.Color, isPair ? item.At(1) : item);
        Keys.push_back(key);
    }
    // Stable, so that keys of equal time keep their listed order.
    std::ranges::stable_sort(Keys, {}, &Key::Time);
}

Json Gradient::WriteJson() const {
    Json json = Json::MakeArray();
    for (const Key& key : Keys) {
        json.Append(Json::MakeArray({key.Time, key.Color.ToHex()}));
    }
    return json;
}

}
