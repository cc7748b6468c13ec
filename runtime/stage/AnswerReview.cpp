#include "runtime/stage/AnswerReview.h"

#include "runtime/stage/Tables.h"

namespace quorvane {

AnswerReview::AnswerReview(Stage &stage, AnswerTable &answers) : arrow_(stage), answers_(answers) {}

void AnswerReview::show(const CheckFacts &facts, QPointF arrowTail)
{
    arrow_.show(arrowTail, facts.typedMagnitude, facts.typedDirection);
    answers_.showFeedback(FeedbackText(facts));
}

void AnswerReview::clear()
{
    arrow_.hide();
    answers_.showFeedback(QString());
}

} // namespace quorvane
