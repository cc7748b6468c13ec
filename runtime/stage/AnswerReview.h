#pragma once

#include "runtime/core/Diagnosis.h"
#include "runtime/stage/StudentArrow.h"

#include <QPointF>

namespace quorvane {

class AnswerTable;

// What a self test adds once its solution is drawn: the student's own answer as a grey arrow
// beside the red resultant, and under the answer table the likely mistake, if one fits.
class AnswerReview
{
public:
    AnswerReview(Stage &stage, AnswerTable &answers);

    // `arrowTail` is the resultant's tail, or for a test along one line the point just below it,
    // so the two arrows can be told apart.
    void show(const CheckFacts &facts, QPointF arrowTail);
    // Before the next problem.
    void clear();

    const StudentArrow &arrow() const { return arrow_; }

private:
    StudentArrow arrow_;
    Stage &stage_;
    AnswerTable &answers_;
};

} // namespace quorvane
