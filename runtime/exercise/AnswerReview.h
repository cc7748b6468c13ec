#pragma once

#include "runtime/canvas/StudentArrow.h"
#include "runtime/core/Grading.h"

#include <QPointF>

namespace quorvane {

class AnswerTable;

// What a self test adds once its solution is drawn: the student's own answer as a grey arrow
// beside the red resultant, and under the answer table the check's feedback line.
class AnswerReview
{
public:
    // The feedback line is shown with `numbers`' separator; the check is kept as it is.
    AnswerReview(Stage &stage, AnswerTable &answers, NumberConvention numbers = {});

    // `arrowTail` is the resultant's tail, or for a test along one line the point just below it,
    // so the two arrows can be told apart.
    void show(const Check &check, QPointF arrowTail);
    // Before the next problem.
    void clear();

    const StudentArrow &arrow() const { return arrow_; }

private:
    StudentArrow arrow_;
    Stage &stage_;
    AnswerTable &answers_;
    NumberConvention numbers_;
};

} // namespace quorvane
