#pragma once

#include <QString>

namespace quorvane {

// The values one lesson or self-test window works on. Every window owns its own copy, so two
// windows working side by side never mix their problems.
struct LessonState
{
    double magA = 0;
    double magB = 0;
    double magC = 0;
    double angleB = 0; // radians
    double angleC = 0; // radians
    double resultant = 0;
    double sineRatio = 0;
    double answerMag = 0;
    double answerAngle = 0; // degrees
    double measuredMag = 0;
    double measuredAngle = 0;
    double magError = 0;
    double angleError = 0;
    double waitSeconds = 0;
    QString clipName;

    int randomMax = 0;
    int randA = 0;
    int randB = 0;
    int randC = 0;
    int signA = 0;
    int signB = 0;
    int angleIndex1 = 0;
    int angleIndex2 = 0;
    int setCount = 0;
    int setIndex = 0;

    // The prepared three-vector problem in use (one record of the problem-set file).
    double setMagA = 0;
    double setMagB = 0;
    double setMagC = 0;
    double setAngleB = 0;
    double setAngleA = 0;
    double setTurnC = 0;
};

} // namespace quorvane
