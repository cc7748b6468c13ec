#pragma once

#include "runtime/core/LessonState.h"

#include <QString>

namespace quorvane {

// The prepared three-vector problems: one record per line, six comma-separated numbers
// (setMagA, setMagB, setMagC, setAngleB, setAngleA, setTurnC). The file is only ever appended
// to. Every function throws DataFileError naming the file (and the line, where one is at fault)
// for a missing, empty or malformed file.
int CountProblemSets(const QString &path);
// Reads record `index` (1-based) into the six set* fields of `state`.
void ReadProblemSet(const QString &path, int index, LessonState &state);
// Appends the six set* fields of `state` as one record, first ending an unterminated last line.
void AppendProblemSet(const QString &path, const LessonState &state);
// The written form of one record: " 3 , 4 , 2 , 60 , 0 , 45 " followed by CR LF.
QString ProblemSetRecord(const LessonState &state);

} // namespace quorvane
