#include "runtime/exercise/AnswerReview.h"

#include "runtime/canvas/FeedbackLine.h"
#include "runtime/canvas/Tables.h"
#include "runtime/exercise/CheckRecording.h"

namespace quorvane {

AnswerReview::AnswerReview(Stage &stage, AnswerTable &answers, NumberConvention numbers)
    : arrow_(stage), stage_(stage), answers_(answers), numbers_(std::move(numbers))
{}

void AnswerReview::show(const Check &check, QPointF arrowTail)
{
    // The arrow's label and the feedback line find their places together, whatever the order.
    arrow_.hide();
    answers_.showFeedback(ShownFeedback(check.facts, numbers_));
    ShowVerdict(*answers_.feedback(), check.mistake == Mistake::Correct);
    arrow_.show(arrowTail, {check.facts.typedMagnitude, check.facts.typedDirection},
                {check.facts.answerMagnitude, check.facts.answerDirection});
    // Every self test's check ends here, graded and shown: the one place it is recorded.
    RecordCheck(stage_, check);
}

void AnswerReview::clear()
{
    arrow_.hide();
    answers_.showFeedback(QString());
    ShowVerdict(*answers_.feedback(), false);
}

} // namespace quorvane
