#pragma once

#include <QString>
#include <vector>

namespace quorvane {

// A vector's horizontal and vertical parts, in relative units; y is up.
struct Components
{
    double x = 0;
    double y = 0;
};

// The components of a problem's vectors in the order the vector tables list them (Blue, Green,
// then Yellow), and of their sum.
struct ComponentSet
{
    std::vector<Components> vectors;
    Components resultant;
};

// A vector of `magnitude` pointing `radians` above +x.
Components ComponentsOf(double magnitude, double radians);
// The resultant of `vectors`: the sum of the x's and the sum of the y's.
ComponentSet SumOf(std::vector<Components> vectors);

// Blue (`magA` at `thetaDegrees`) and Green (`magB` along 0), from the arithmetic
// TwoVectorResultant uses, so the resultant's components give exactly the answer's magnitude.
ComponentSet TwoVectorComponents(double magA, double magB, double thetaDegrees);
// Green (`magA` along 0), Blue (`magB` at `angleB` radians) and Yellow (`magC` at `angleC`), as
// ThreeVectorResultant adds them.
ComponentSet ThreeVectorComponents(double magA, double magB, double angleB, double magC,
                                   double angleC);

// The components as the components table shows them: each vector's to hundredths, and the
// resultant's the sum of those, so that every column adds up to its last row.
ComponentSet AsShown(const ComponentSet &components);

} // namespace quorvane
