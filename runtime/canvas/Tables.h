#pragma once

#include "runtime/canvas/Stage.h"

#include <QStringList>
#include <array>
#include <vector>

class QLineEdit;

namespace quorvane {

// A table column's text: two header lines, a blank line, then the rows with a blank line
// between them. An empty last row leaves the text ending in a blank line.
QString tableColumn(const QString &header1, const QString &header2, const QStringList &rows);

// The rows of a table column's text, as tableColumn put them together.
QStringList tableRows(const QString &column);
// The property that names a vector table's magnitude and direction columns.
inline constexpr char vectorTableColumn[] = "vectorTableColumn";

// The vector column of a two-vector table: blue, green and the red resultant.
QString twoVectorColumn();

struct NamedRect
{
    QString name;
    TwipRect rect;
};

struct RuleLine
{
    QString name;
    int index = -1;
    QPointF p1;
    QPointF p2;
    QColor colour = colours::black;
};

// Where a window puts its vector table: a panel, a frame, three column labels and the rules.
struct VectorTableLayout
{
    NamedRect panel;
    QColor panelColour;
    NamedRect frame;
    NamedRect vectorColumn;
    NamedRect magnitudeColumn;
    NamedRect directionColumn;
    QColor columnColour;
    std::vector<RuleLine> rules;
};

// The table that names each vector's colour, magnitude and direction.
class VectorTable
{
public:
    VectorTable() = default;
    VectorTable(Stage &stage, const VectorTableLayout &layout);

    StageLabel *vectors() const { return vectors_; }
    StageLabel *magnitudes() const { return magnitudes_; }
    StageLabel *directions() const { return directions_; }

private:
    StageLabel *vectors_ = nullptr;
    StageLabel *magnitudes_ = nullptr;
    StageLabel *directions_ = nullptr;
};

// Where a self test puts its answer table.
struct AnswerTableLayout
{
    NamedRect panel;
    NamedRect frame;
    NamedRect measuredHead;
    NamedRect answerHead;
    NamedRect errorHead;
    NamedRect resultantHead;
    NamedRect angleHead;
    // Text1 .. Text6 in the usual order: measured, answer and error of the magnitude and angle.
    TwipRect measuredMag, measuredAngle, answerMag, answerAngle, magError, angleError;
    int firstBoxNumber = 1; // the boxes are named Text<n> from this number on
};

// Where every answer table puts its line of feedback: just under its last row (the Angle heading
// and its three boxes), from the frame's left edge and as wide as the frame. The height given is
// none: the line's own text sets it.
TwipRect feedbackPlace(const AnswerTableLayout &layout);

// The answer table of a self test: what the student typed, the answer and the percent errors.
class AnswerTable
{
public:
    AnswerTable() = default;
    AnswerTable(Stage &stage, const AnswerTableLayout &layout);

    QLineEdit *measuredMag() const { return boxes_[0]; }
    QLineEdit *measuredAngle() const { return boxes_[1]; }
    QLineEdit *answerMag() const { return boxes_[2]; }
    QLineEdit *answerAngle() const { return boxes_[3]; }
    QLineEdit *magError() const { return boxes_[4]; }
    QLineEdit *angleError() const { return boxes_[5]; }

    void clear();
    // The line under the table that names the likely mistake after a check (see
    // addFeedbackLine); a screen reader reads it out as it appears. Empty text hides it.
    void showFeedback(const QString &text);
    StageLabel *feedback() const { return feedback_; }
    // The student's two boxes, and the four the program fills.
    void setInputEnabled(bool enabled);
    void setResultsEnabled(bool enabled);
    // True when either of the student's boxes holds no characters at all.
    bool inputMissing() const;

private:
    std::array<QLineEdit *, 6> boxes_{};
    StageLabel *feedback_ = nullptr;
};

} // namespace quorvane
