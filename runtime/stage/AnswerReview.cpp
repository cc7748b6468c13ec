#include "runtime/stage/AnswerReview.h"

#include "runtime/stage/CheckRecording.h"
#include "runtime/stage/Tables.h"

namespace quorvane {

AnswerReview::AnswerReview(Stage &stage, AnswerTable &answers)
    : arrow_(stage), stage_(stage), answers_(answers)
{}

void AnswerReview::show(const CheckFacts &facts, QPointF arrowTail)
{
    // The feedback first: the arrow's label is then placed clear of it as of any other text.
    arrow_.hide();
    const QString feedback = FeedbackText(facts);
    answers_.showFeedback(feedback);
    arrow_.show(arrowTail, facts.typedMagnitude, facts.typedDirection);
    // Every self test's check ends here, graded and shown: the one place it is recorded.
    RecordCheck(stage_, answers_, feedback);
}

void AnswerReview::clear()
{
    arrow_.hide();
    answers_.showFeedback(QString());
}

} // namespace quorvane
