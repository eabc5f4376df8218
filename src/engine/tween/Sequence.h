#pragma once

#include "engine/tween/Tween.h"

#include <vector>

namespace engine {

/// Tweens, pauses and callbacks on one timeline; Tweens::MakeSequence makes one. Fill it before it starts.
/// A tween that is added belongs to the sequence: its delay shifts its place, and it cannot be endless.
class Sequence final : public Tween {
public:
    Sequence() : Tween(0.0f) {}

    Ref<Sequence> Append(const Ref<Tween>& tween);
    /// Puts it first and moves everything else later.
    Ref<Sequence> Prepend(const Ref<Tween>& tween);
    Ref<Sequence> Insert(float time, const Ref<Tween>& tween);
    /// Starts it together with the tween or pause that was added last.
    Ref<Sequence> Join(const Ref<Tween>& tween);

    Ref<Sequence> AppendInterval(float seconds);
    Ref<Sequence> PrependInterval(float seconds);

    Ref<Sequence> AppendCallback(Callback callback);
    Ref<Sequence> PrependCallback(Callback callback);
    Ref<Sequence> InsertCallback(float time, Callback callback);

private:
    /// A tween or a callback.
    struct Item {
        float Start = 0.0f;
        float End = 0.0f;
        Ref<Tween> Child;
        Callback Action;
    };

    static constexpr float BeforeStart = -1.0f;

    void Show(int loop, float progress) override;
    void Release() override;

    void Place(Item item);
    void EnterLoop(int loop);
    void Carry(int runs);
    void Sweep(float to, bool withCallbacks);
    void Visit(const Item& item, float from, float to, bool withCallbacks);

    std::vector<Item> _items;  ///< In order of their start.
    float _lastStart = 0.0f;
    float _cursor = BeforeStart;
    int _shownLoop = 0;
};

}
