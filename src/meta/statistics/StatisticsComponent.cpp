#include "meta/statistics/StatisticsComponent.h"

#include "engine/reflect/Describe.h"

namespace game {

DESCRIBE(StatisticsComponent::Statistic) {
    FIELD(Power);
    FIELD(Level);
    FIELD(Zombie);
    FIELD(TaskCompleted);
    FIELD(MiningLevel);
    FIELD(EvilLand);
}

namespace {

bool CopyIfDiffers(int& to, int from) {
    if (to == from) {
        return false;
    }
    to = from;
    return true;
}

}

bool StatisticsComponent::Statistic::From(const Statistic& other) {
    bool changed = CopyIfDiffers(Power, other.Power);
    changed |= CopyIfDiffers(Level, other.Level);
    changed |= CopyIfDiffers(Zombie, other.Zombie);
    changed |= CopyIfDiffers(TaskCompleted, other.TaskCompleted);
    changed |= CopyIfDiffers(MiningLevel, other.MiningLevel);
    changed |= CopyIfDiffers(EvilLand, other.EvilLand);
    return changed;
}

int StatisticsComponent::Statistic::operator[](StatisticType type) const {
    switch (type) {
    case StatisticType::Level:
        return Level;
    case StatisticType::Power:
        return Power;
    case StatisticType::Zombie:
        return Zombie;
    case StatisticType::Tasks:
        return TaskCompleted;
    case StatisticType::Mining:
        return MiningLevel;
    case StatisticType::EvilLand:
        return EvilLand;
    }
    return 0;
}

}
