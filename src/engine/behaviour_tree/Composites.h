#pragma once

#include "engine/behaviour_tree/TreeNode.h"

namespace engine::Tree {

/// A node with any number of children. Its list takes the room of one that a composite gone before left.
class Composite : public TreeNode {
public:
    std::vector<Ref<TreeNode>> Children;

    Composite();
    ~Composite() override;

protected:
    void Leave() override;
};

/// Runs its children one after another, within one tick where they end at once.
class Series : public Composite {
public:
    bool Dynamic = false;  ///< Every tick begins at the first child again, so an earlier one interrupts a later one.
    bool Shuffle = false;  ///< A new random order each time it is entered.

protected:
    /// Goes on to the next child while they end with `passing`.
    explicit Series(TreeStatus passing) : _passing(passing) {}

private:
    void Enter() override;
    TreeStatus Advance() override;

    TreeStatus _passing;
    size_t _current = 0;
};

/// Fails at the first child that fails.
class Sequence final : public Series {
public:
    Sequence() : Series(TreeStatus::Success) {}
};

/// Succeeds at the first child that succeeds.
class Selector final : public Series {
public:
    Selector() : Series(TreeStatus::Failure) {}
};

/// Runs one child drawn by weight; when that fails, draws again among the others.
class RandomSelector final : public Composite {
public:
    std::vector<float> Weights;  ///< A child without one weighs 1.

private:
    void Enter() override;
    TreeStatus Advance() override;
    void Draw();

    std::vector<float> _untried;
    size_t _current = 0;
};

enum class ParallelEnd { FirstFailure, FirstSuccess, FirstToEnd };

/// Runs all its children in each tick, each to its end, until one ends as EndsOn says: that interrupts the others.
class Parallel final : public Composite {
public:
    ParallelEnd EndsOn = ParallelEnd::FirstFailure;

private:
    void Enter() override;
    TreeStatus Advance() override;

    bool _isFirstTick = true;
};

}
