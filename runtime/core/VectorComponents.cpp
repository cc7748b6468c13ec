#include "runtime/core/VectorComponents.h"

#include "runtime/core/Geometry.h"

#include <cmath>

namespace quorvane {

Components ComponentsOf(double magnitude, double radians)
{
    return {magnitude * std::cos(radians), magnitude * std::sin(radians)};
}

ComponentSet SumOf(std::vector<Components> vectors)
{
    Components sum;
    for (const Components &part : vectors) {
        sum.x += part.x;
        sum.y += part.y;
    }
    return {std::move(vectors), sum};
}

ComponentSet TwoVectorComponents(double magA, double magB, double thetaDegrees)
{
    // TwoVectorResultant works with the angle between Green and Blue's reverse, 3.14 * (180 -
    // theta) / 180: Blue's parts follow from it (x = -A cos, y = A sin) so that the resultant's
    // length is exactly the answer's, sqrt(A^2 + B^2 - 2AB cos).
    const double between = GradedRadians(180 - thetaDegrees);
    const Components blue{-magA * std::cos(between), magA * std::sin(between)};
    return SumOf({blue, {magB, 0}});
}

ComponentSet ThreeVectorComponents(double magA, double magB, double angleB, double magC,
                                   double angleC)
{
    return SumOf({ComponentsOf(magB, angleB), {magA, 0}, ComponentsOf(magC, angleC)});
}

ComponentSet AsShown(const ComponentSet &components)
{
    std::vector<Components> shown;
    for (const Components &part : components.vectors)
        shown.push_back({std::round(part.x * 100) / 100, std::round(part.y * 100) / 100});
    return SumOf(std::move(shown));
}

} // namespace quorvane
