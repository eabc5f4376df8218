/*
 * Lists the ranks for reflection by name, without NotAnEnemy.
 */
#include "battle/runtime/spawning/EnemyClass.h"

#include "engine/reflect/Describe.h"

namespace game {

DESCRIBE_ENUM(EnemyClass, Neutral, Basic, Elite, Boss);

}
