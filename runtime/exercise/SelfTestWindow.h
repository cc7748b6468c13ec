#pragma once

#include "runtime/canvas/Tables.h"
#include "runtime/core/NumberRules.h"
#include "runtime/exercise/AnswerReview.h"
#include "runtime/exercise/StageWindow.h"

#include <memory>

class QPushButton;

namespace quorvane {

// Where a self test puts what every self test has, and what it says when a box is empty.
struct SelfTestLayout
{
    NamedRect heading;
    QString headingText;
    NamedRect newProblem;
    NamedRect check;
    AnswerTableLayout answers;
    QString missing;
    bool refocusOnMissing = true; // an empty box sends typing back to the first box
    // The answer's direction shown without the place a sign would take, as some layouts have it.
    bool directionUnsigned = false;
};

// The base of the five self tests. It owns what they share: New Problem and Check Answer, the
// menus, the answer table and the review under it, the new-problem clip, where typing goes, and
// the boxes locking at Check Answer. Each test adds its layout and scene, sets up its problem,
// and shows its solution with its own grader.
class SelfTestWindow : public StageWindow
{
    Q_OBJECT
public:
    SelfTestWindow(Services &services, const QString &name, const QString &caption,
                   QWidget *parent = nullptr);
    ~SelfTestWindow() override;

protected:
    // Called once the test's scene stands, so the table, buttons and menus come after it: every
    // box empty, the student's locked until New Problem, and only New Problem to press.
    void addSelfTest(const SelfTestLayout &layout);

    // After the new-problem clip, with the student's boxes open and empty.
    virtual void setUpProblem() = 0;
    // The solution of the problem, run at Check Answer with the student's boxes locked on
    // `typed`.
    virtual Task showSolution(TypedAnswer typed) = 0;
    // A press of New Problem: the new-problem run.
    virtual void pressNewProblem();

    // Check Answer done with, New Problem offered.
    void offerNewProblem();
    // The check's answer and errors into the answer table; the window's own values follow it.
    void showFigures(const Check &check);
    // The student's arrow from `arrowTail`, the feedback line, and the check recorded.
    void review(const Check &check, QPointF arrowTail);

    AnswerTable &answers() { return answers_; }
    // How this window shows and reads numbers: the student's convention when it opened.
    const NumberConvention &numbers() const { return numbers_; }
    QPushButton *newButton() const { return newButton_; }
    QPushButton *checkButton() const { return checkButton_; }

private:
    Task newProblem();
    void pressCheck();

    NumberConvention numbers_;
    AnswerTable answers_;
    std::unique_ptr<AnswerReview> review_;
    QPushButton *newButton_ = nullptr;
    QPushButton *checkButton_ = nullptr;
    QString missing_;
    bool refocusOnMissing_ = true;
    bool directionUnsigned_ = false;
};

} // namespace quorvane
