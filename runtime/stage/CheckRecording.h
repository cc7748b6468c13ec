#pragma once

#include "results/CheckRecord.h"
#include "runtime/core/Grading.h"

namespace quorvane {

class AnswerTable;
class Stage;

// A graded check as the self test's window shows it: the vector table's givens (every row but
// the resultant's), what was typed and graded, the answers and errors as shown, and the
// check's feedback line. The time, test and login are left to the caller.
CheckRecord ShownCheck(const Stage &stage, const AnswerTable &answers, const Check &check);

// Keeps the check in the results of the program the stage's window belongs to, if it keeps any.
void RecordCheck(Stage &stage, const AnswerTable &answers, const Check &check);

} // namespace quorvane
