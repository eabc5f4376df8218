/*
 * Decides which children run in a tick and folds their results into one status. Enter resets a
 * node's progress, and Advance ticks children until the outcome is settled or, in the nodes that
 * run one child at a time, one is still running. Child lists are recycled through a store for each
 * thread.
 */
#include "engine/behaviour_tree/Composites.h"

#include "engine/math/Random.h"
#include "engine/reflect/Describe.h"

#include <numeric>

namespace engine {

DESCRIBE(Tree::Composite, TreeNode) {
    FIELD(Children);
}

DESCRIBE(Tree::Series, Tree::Composite) {
    FIELD(Dynamic);
    FIELD(Shuffle);
}

DESCRIBE(Tree::Sequence, Tree::Series) {}

DESCRIBE(Tree::Selector, Tree::Series) {}

DESCRIBE(Tree::RandomSelector, Tree::Composite) {
    FIELD(Weights);
}

DESCRIBE_ENUM(Tree::ParallelEnd, FirstFailure, FirstSuccess, FirstToEnd);

DESCRIBE(Tree::Parallel, Tree::Composite) {
    FIELD(EndsOn);
}

}

namespace engine::Tree {

namespace {

/// The emptied child lists of composites that went, with their room. One store a thread, as trees are read on any;
/// never destroyed, since assets release their trees at exit.
std::vector<std::vector<Ref<TreeNode>>>& SpareChildLists() {
    thread_local std::vector<std::vector<Ref<TreeNode>>>& spare = *new std::vector<std::vector<Ref<TreeNode>>>;
    return spare;
}

}

Composite::Composite() {
    std::vector<std::vector<Ref<TreeNode>>>& spare = SpareChildLists();
    if (!spare.empty()) {
        // The spare list is empty but keeps its capacity, so adding children can go without a new
        // allocation.
        Children = std::move(spare.back());
        spare.pop_back();
    }
}

Composite::~Composite() {
    if (Children.capacity() == 0) {
        return;
    }
    // The children go first, and may leave their own lists meanwhile.
    Children.clear();
    SpareChildLists().push_back(std::move(Children));
}

void Composite::Leave() {
    for (const Ref<TreeNode>& child : Children) {
        if (child) {
            child->Interrupt();
        }
    }
}

void Series::Enter() {
    _current = 0;
    // Swaps the last open place with a random one up to and including itself, then shrinks the
    // range. This reorders Children itself, so the next shuffle starts from the present order.
    for (int count = static_cast<int>(Children.size()); Shuffle && count > 1; --count) {
        std::swap(Children[count - 1], Children[Random::Range(0, count)]);
    }
}

TreeStatus Series::Advance() {
    // Unless Dynamic, resumes at the child that was running, so those already passed are not run
    // again.
    for (size_t index = Dynamic ? 0 : _current; index < Children.size(); ++index) {
        const TreeStatus status = Children[index]->Tick(Owner());
        if (status == _passing) {
            continue;
        }
        // Only a Dynamic series gets here: if child 2 was running and child 0 now stops the loop,
        // child 2 must be interrupted.
        if (index < _current) {
            Children[_current]->Interrupt();
        }
        _current = index;
        return status;
    }
    // Every child passed, or there are none: a sequence succeeds, a selector fails.
    return _passing;
}

void RandomSelector::Enter() {
    _untried = Weights;
    // Fills in missing weights and cuts surplus ones: a single weight of 3 for three children
    // becomes 3, 1, 1.
    _untried.resize(Children.size(), 1.0f);
    Draw();
}

TreeStatus RandomSelector::Advance() {
    while (_current < Children.size()) {
        if (const TreeStatus status = Children[_current]->Tick(Owner()); status != TreeStatus::Failure) {
            return status;
        }
        // A weight of zero rules the failed child out until the node is entered again, so the loop
        // must end.
        _untried[_current] = 0.0f;
        Draw();
    }
    return TreeStatus::Failure;
}

void RandomSelector::Draw() {
    // Picks a point on the summed weights and walks to it. With weights 3 and 1 and a random value
    // of 0.8, 3.2 drops to 0.2, then to -0.8, which selects the second child.
    float remaining = Random::Value() * std::accumulate(_untried.begin(), _untried.end(), 0.0f);
    _current = Children.size();
    for (size_t index = 0; index < _untried.size(); ++index) {
        if (_untried[index] > 0.0f) {
            // Set before the subtraction, so that if rounding keeps the remainder from going below
            // zero, the last child with a weight is taken. If none has one, _current stays past
            // the end and Advance fails.
            _current = index;
            remaining -= _untried[index];
            if (remaining < 0.0f) {
                return;
            }
        }
    }
}

void Parallel::Enter() {
    _isFirstTick = true;
}

TreeStatus Parallel::Advance() {
    const TreeStatus passing = EndsOn == ParallelEnd::FirstSuccess ? TreeStatus::Failure : TreeStatus::Success;
    const bool startsChildren = std::exchange(_isFirstTick, false);
    TreeStatus overall = passing;
    for (const Ref<TreeNode>& child : Children) {
        // After the first tick, a child that is not running has already ended and must not be
        // started again.
        if (!startsChildren && !child->IsRunning()) {
            continue;
        }
        const TreeStatus status = child->Tick(Owner());
        if (status == TreeStatus::Running) {
            // One running child keeps the node running, but the children after it still get their
            // tick.
            overall = status;
        } else if (status != passing || EndsOn == ParallelEnd::FirstToEnd) {
            return status;
        }
    }
    return overall;
}

}
