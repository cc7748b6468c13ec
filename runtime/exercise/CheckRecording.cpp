/*
 * Climbs from a stage to its window and hands that window's results log the check, stamped with
 * time, test and login.
 */
#include "runtime/exercise/CheckRecording.h"

#include "runtime/core/CheckRecord.h"
#include "runtime/exercise/StageWindow.h"
#include "runtime/program/ResultsLog.h"

namespace quorvane {

void RecordCheck(Stage &stage, const Check &check)
{
    QWidget *widget = &stage;
    StageWindow *window = nullptr;
    // Ends with window null when no ancestor is a StageWindow; the check is then dropped silently.
    while (widget && !(window = qobject_cast<StageWindow *>(widget)))
        widget = widget->parentWidget();
    if (!window || !window->services().results)
        return;
    CheckRecord record = RecordOf(check);
    record.time = QDateTime::currentDateTime();
    record.test = window->objectName();
    record.login = LoginName();
    window->services().results->record(record, window);
}

} // namespace quorvane
