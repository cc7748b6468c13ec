/*
 * Builds a check's record from what the self test's widgets show and passes it to the program's
 * results log. RecordCheck() finds the window around the stage, lets ShownCheck() collect the
 * givens, answers and errors, then adds the time, the window's object name and the login. Nothing
 * is built when there is no such window or no log.
 */
#include "runtime/stage/CheckRecording.h"

#include "runtime/stage/ResultsLog.h"
#include "runtime/stage/StageLabel.h"
#include "runtime/stage/StageWindow.h"
#include "runtime/stage/Tables.h"

#include <QLineEdit>

namespace quorvane {

namespace {

QString givens(const Stage &stage, const QString &column)
{
    // The first label tagged with this column decides. Rows " 10", "20 " and a last row for the
    // resultant give "10; 20"; no tagged label gives an empty string.
    for (const StageLabel *label : stage.findChildren<StageLabel *>()) {
        if (label->property(vectorTableColumn).toString() != column)
            continue;
        QStringList rows = tableRows(label->caption());
        if (!rows.isEmpty())
            rows.removeLast(); // the resultant's row is the answer, not a given
        for (QString &row : rows)
            row = row.trimmed();
        return rows.join(QStringLiteral("; "));
    }
    return {};
}

} // namespace

CheckRecord ShownCheck(const Stage &stage, const AnswerTable &answers, const Check &check)
{
    CheckRecord record;
    record.givenMagnitudes = givens(stage, QStringLiteral("magnitudes"));
    record.givenDirections = givens(stage, QStringLiteral("directions"));
    record.typedMagnitude = check.typed.magnitude;
    record.typedDirection = check.typed.direction;
    record.answerMagnitude = answers.answerMag()->text().trimmed();
    record.answerDirection = answers.answerAngle()->text().trimmed();
    record.magnitudeError = answers.magError()->text().trimmed();
    record.directionError = answers.angleError()->text().trimmed();
    record.mistake = check.feedback;
    return record;
}

void RecordCheck(Stage &stage, const AnswerTable &answers, const Check &check)
{
    QWidget *widget = &stage;
    StageWindow *window = nullptr;
    // Climbs the parents until one is a StageWindow; running out of parents leaves the window
    // null.
    while (widget && !(window = qobject_cast<StageWindow *>(widget)))
        widget = widget->parentWidget();
    if (!window || !window->services().results)
        return;
    CheckRecord record = ShownCheck(stage, answers, check);
    record.time = QDateTime::currentDateTime();
    record.test = window->objectName();
    record.login = LoginName();
    window->services().results->record(record, window);
}

} // namespace quorvane
