#include "runtime/exercise/SelfTestWindow.h"

#include "runtime/core/NumberRules.h"
#include "runtime/program/Messages.h"

#include <QLineEdit>
#include <QPushButton>

namespace quorvane {

namespace {

// Every self test's window has the same size in twips.
constexpr QSizeF selfTestTwips{11880, 7785};

} // namespace

SelfTestWindow::SelfTestWindow(Services &services, const QString &name, const QString &caption,
                               QWidget *parent)
    : StageWindow(services, name, caption, selfTestTwips, parent),
      numbers_(StudentNumbers(services))
{}

SelfTestWindow::~SelfTestWindow() = default;

void SelfTestWindow::addSelfTest(const SelfTestLayout &layout)
{
    answers_ = AnswerTable(stage(), layout.answers);
    review_ = std::make_unique<AnswerReview>(stage(), answers_, numbers_);
    missing_ = layout.missing;
    refocusOnMissing_ = layout.refocusOnMissing;
    directionUnsigned_ = layout.directionUnsigned;
    stage().addLabel(layout.heading.name, layout.heading.rect, layout.headingText, headingFont(),
                     QColor(), Qt::AlignHCenter | Qt::AlignTop);
    newButton_ =
        stage().addButton(layout.newProblem.name, layout.newProblem.rect, tr("New Problem"));
    checkButton_ = stage().addButton(layout.check.name, layout.check.rect, tr("Check Answer"));
    connect(newButton_, &QPushButton::clicked, this, &SelfTestWindow::pressNewProblem);
    connect(checkButton_, &QPushButton::clicked, this, &SelfTestWindow::pressCheck);
    // Enter in any box the student types into does what Check Answer does, while it may.
    for (QLineEdit *box : stage().findChildren<QLineEdit *>()) {
        connect(box, &QLineEdit::returnPressed, checkButton_, [box, check = checkButton_] {
            if (!box->isReadOnly() && check->isEnabled() && !check->isHidden())
                check->click();
        });
    }
    addDirectionsMenu();
    addExitMenu();

    checkButton_->setEnabled(false);
    answers_.clear();
    answers_.setInputEnabled(false);
    answers_.setResultsEnabled(false);
}

void SelfTestWindow::pressNewProblem()
{
    beginRun(RunSlot::Kind::Problem, newProblem());
}

Task SelfTestWindow::newProblem()
{
    review_->clear();
    co_await PlayClip(QStringLiteral("v16.wav"), 8);
    checkButton_->setEnabled(true);
    answers_.clear();
    answers_.setInputEnabled(true);
    answers_.setResultsEnabled(false);
    answers_.measuredMag()->setFocus();
    setUpProblem();
    newButton_->setEnabled(false);
}

void SelfTestWindow::pressCheck()
{
    // A second press while the solution is being shown changes nothing.
    if (runningKind(RunSlot::Kind::Check))
        return;
    if (answers_.inputMissing()) {
        showMessage(this, missing_);
        if (refocusOnMissing_)
            answers_.measuredMag()->setFocus();
        return;
    }
    const TypedAnswer typed{answers_.measuredMag()->text(), answers_.measuredAngle()->text(),
                            numbers_};
    // A figure cut short at the other convention's separator is told before anything locks, so
    // the student can write it again rather than be graded on its whole part.
    for (QLineEdit *box : {answers_.measuredMag(), answers_.measuredAngle()}) {
        const auto read = ReadTypedNumber(box->text(), numbers_);
        if (const auto *refusal = std::get_if<QString>(&read)) {
            showMessage(this, *refusal);
            box->setFocus();
            return;
        }
    }
    // The boxes lock here: what is graded is what they read now, and what they go on showing
    // until the next problem.
    answers_.setInputEnabled(false);
    beginRun(RunSlot::Kind::Check, showSolution(typed));
}

void SelfTestWindow::offerNewProblem()
{
    checkButton_->setEnabled(false);
    newButton_->setEnabled(true);
}

void SelfTestWindow::showFigures(const Check &check)
{
    KeepGraded(check, state_);
    const auto shownFigure = [this](const QString &figure) { return FigureText(figure, numbers_); };
    answers_.answerMag()->setText(shownFigure(NumberText(check.shown.magnitude, numbers_)));
    const QString direction = NumberText(check.shown.degrees, numbers_);
    answers_.answerAngle()->setText(
        shownFigure(directionUnsigned_ ? direction.trimmed() : direction));
    answers_.magError()->setText(shownFigure(ErrorText(check.facts.magnitudeError, numbers_)));
    answers_.angleError()->setText(shownFigure(ErrorText(check.facts.directionError, numbers_)));
}

void SelfTestWindow::review(const Check &check, QPointF arrowTail)
{
    review_->show(check, arrowTail);
}

} // namespace quorvane
