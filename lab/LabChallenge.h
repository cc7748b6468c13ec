#pragma once

#include "runtime/core/VectorMath.h"

#include <functional>
#include <optional>
#include <vector>

namespace quorvane {

class RandomSource;
struct AngleTable;

// One round of the lab's challenge: a resultant to reach with a given number of vectors, the
// first of them fixed, so that no single vector the student sets can reach it alone.
struct ChallengeRound
{
    Polar target;
    int vectors = 2; // two or three
    Polar fixed;     // Green's value, which the round does not let the student change
};

// Whether `sum` reaches `target`: within 2 % of its magnitude and 2 degrees of its direction.
bool Reaches(Polar sum, Polar target);

// Draws a round: the target's magnitude a whole number from 3 to 10 and its direction from the
// angle table, Green's the same way with 1 to 6 units, drawn again until Green alone is at least
// a unit from the target and `fits` accepts the target and Green (both drawn from the origin).
// Rounds alternate between two and three vectors with `roundNumber`.
ChallengeRound DrawRound(RandomSource &random, const AngleTable &angles, int roundNumber,
                         const std::function<bool(Polar target, Polar fixed)> &fits);

} // namespace quorvane
