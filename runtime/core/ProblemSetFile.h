#pragma once

#include "runtime/core/LessonState.h"

#include <QString>
#include <array>
#include <vector>

namespace quorvane {

// The prepared three-vector problems: one record per line, six comma-separated numbers
// (setMagA, setMagB, setMagC, setAngleB, setAngleA, setTurnC). The file is only ever appended
// to. Every function throws DataFileError naming the file (and the line, where one is at fault)
// for a missing, empty or malformed file.
int CountProblemSets(const QString &path);
// One record, its six numbers in file order.
using ProblemSet = std::array<double, 6>;
// Every record of the file; the whole file is checked.
std::vector<ProblemSet> ReadProblemSets(const QString &path);
// Where the problems are read from. Run from one folder, the shipped file is also the one
// recorded problems are added to. Installed, the shipped file is read-only and the user's
// recorded problems go to a file of their own; an earlier version instead copied the whole
// shipped file into the user's folder and added to that copy.
struct ProblemFiles
{
    QString shipped;
    QString own;              // the same as shipped, or a file that may not exist yet
    QString earlierCopy = {}; // none, or a copy that may not exist
};
// The shipped problems, then those of an earlier copy that are not shipped problems (what the
// user recorded there), then the user's own. Throws DataFileError for a fault in any of the
// files or when together they hold no problem.
std::vector<ProblemSet> ReadProblemSets(const ProblemFiles &files);
int CountProblemSets(const ProblemFiles &files);
// Puts one record into the six set* fields of `state`.
void UseProblemSet(const ProblemSet &set, LessonState &state);
// Reads record `index` (1-based) into the six set* fields of `state`.
void ReadProblemSet(const QString &path, int index, LessonState &state);
// Appends the six set* fields of `state` as one record, first ending an unterminated last line.
// All or nothing: the file afterwards holds the whole record or is exactly as it was. A record
// the readers would refuse (a value out of range) is not written: DataFileError says why.
void AppendProblemSet(const QString &path, const LessonState &state);
// The written form of one record: " 3 , 4 , 2 , 60 , 0 , 45 " followed by CR LF.
QString ProblemSetRecord(const LessonState &state);

} // namespace quorvane
