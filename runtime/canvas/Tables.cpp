#include "runtime/canvas/Tables.h"

#include "runtime/canvas/FeedbackLine.h"
#include "runtime/canvas/StageTextBox.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QLineEdit>
#include <algorithm>

namespace quorvane {

QString tableColumn(const QString &header1, const QString &header2, const QStringList &rows)
{
    const QString lineBreak = QStringLiteral("\r\n");
    return header1 + lineBreak + header2 + lineBreak + lineBreak + rows.join(lineBreak + lineBreak);
}

QStringList tableRows(const QString &column)
{
    const QStringList lines = column.split(QStringLiteral("\r\n"));
    QStringList rows;
    for (qsizetype line = 3; line < lines.size(); line += 2)
        rows.append(lines[line]);
    return rows;
}

QString twoVectorColumn()
{
    // The spaces set the words in from the column's rule.
    const auto word = [](const char *text) {
        return QStringLiteral("   ") + QCoreApplication::translate("VectorTable", text);
    };
    return tableColumn(word(QT_TRANSLATE_NOOP("VectorTable", "Vector")),
                       word(QT_TRANSLATE_NOOP("VectorTable", "(Color)")),
                       {word(QT_TRANSLATE_NOOP("VectorTable", "Blue")),
                        word(QT_TRANSLATE_NOOP("VectorTable", "Green")),
                        word(QT_TRANSLATE_NOOP("VectorTable", "Red"))});
}

namespace {

// The table's cells, column by column: the frame's edges and the rules cut it into a grid.
std::vector<std::vector<TextCell>> tableCells(const VectorTableLayout &layout)
{
    const QRectF frame = layout.frame.rect.toRectF();
    // A frame's border lies inside its rectangle, where a rule along its edge would lie.
    std::vector<double> across = {frame.left(), frame.right() - referenceTwipsPerPixel};
    std::vector<double> down = {frame.top(), frame.bottom() - referenceTwipsPerPixel};
    for (const RuleLine &rule : layout.rules) {
        if (rule.p1.y() == rule.p2.y())
            down.push_back(rule.p1.y());
        else if (rule.p1.x() == rule.p2.x())
            across.push_back(rule.p1.x());
    }
    std::sort(across.begin(), across.end());
    std::sort(down.begin(), down.end());
    std::vector<std::vector<TextCell>> columns;
    for (std::size_t column = 0; column + 1 < across.size(); ++column) {
        std::vector<TextCell> cells;
        for (std::size_t row = 0; row + 1 < down.size(); ++row)
            cells.push_back({across[column], down[row], across[column + 1], down[row + 1]});
        columns.push_back(cells);
    }
    return columns;
}

} // namespace

VectorTable::VectorTable(Stage &stage, const VectorTableLayout &layout)
{
    stage.addLabel(layout.panel.name, layout.panel.rect, QString(), {}, layout.panelColour);
    // One even face for the whole grid: the column texts are narrower than their cells.
    stage.addLabel(layout.frame.name + QStringLiteral("Face"), layout.frame.rect, QString(), {},
                   layout.columnColour);
    stage.addShape(layout.frame.name, {StageShape::Kind::Rectangle, layout.frame.rect});
    const std::vector<std::vector<TextCell>> cells = tableCells(layout);
    const auto column = [&](const NamedRect &place) {
        StageLabel *label = stage.addLabel(place.name, place.rect, QString());
        // Each row's text stands in the cell of the column the label lies in.
        const double middle = place.rect.left + place.rect.width / 2;
        for (const std::vector<TextCell> &cellsOfColumn : cells) {
            if (!cellsOfColumn.empty() && cellsOfColumn.front().left <= middle &&
                middle <= cellsOfColumn.front().right)
                label->setCells(cellsOfColumn);
        }
        stage.refit(label);
        return label;
    };
    vectors_ = column(layout.vectorColumn);
    magnitudes_ = column(layout.magnitudeColumn);
    directions_ = column(layout.directionColumn);
    // A graded check records the givens as this table shows them.
    magnitudes_->setProperty(vectorTableColumn, QStringLiteral("magnitudes"));
    directions_->setProperty(vectorTableColumn, QStringLiteral("directions"));
    // The columns' rows must stay level with each other and with the rules.
    stage.fitTogether({vectors_, magnitudes_, directions_});
    for (const RuleLine &rule : layout.rules) {
        StageLine line{rule.p1, rule.p2, rule.colour, 1};
        line.layer = StageLayer::Face;
        stage.addLine(rule.name, rule.index, line);
    }
}

TwipRect feedbackPlace(const AnswerTableLayout &layout)
{
    const auto bottom = [](const TwipRect &rect) { return rect.top + rect.height; };
    const double lastRow = std::max({bottom(layout.angleHead.rect), bottom(layout.measuredAngle),
                                     bottom(layout.answerAngle), bottom(layout.angleError)});
    const TwipRect &frame = layout.frame.rect;
    return {frame.left, lastRow + feedbackGap, frame.width, 0};
}

AnswerTable::AnswerTable(Stage &stage, const AnswerTableLayout &layout)
{
    // The figures a student types and checks, a size up from the layout's small default and
    // bold, so they read easily on a classroom screen.
    const FontSpec figureFont{QStringLiteral("MS Sans Serif"), 9.75, true};
    const auto centred = Qt::AlignCenter;
    stage.addLabel(layout.panel.name, layout.panel.rect, QString(), {}, colours::lightYellow);
    stage.addShape(layout.frame.name, {StageShape::Kind::Rectangle, layout.frame.rect});
    QList<QWidget *> headings;
    const auto heading = [&](const NamedRect &place, const char *text) {
        headings.append(stage.addLabel(place.name, place.rect,
                                       QCoreApplication::translate("AnswerTable", text), {},
                                       colours::lightYellow, centred));
    };
    heading(layout.measuredHead, QT_TRANSLATE_NOOP("AnswerTable", "Measured"));
    heading(layout.answerHead, QT_TRANSLATE_NOOP("AnswerTable", "Answer"));
    heading(layout.errorHead, QT_TRANSLATE_NOOP("AnswerTable", "% Error"));
    heading(layout.resultantHead, QT_TRANSLATE_NOOP("AnswerTable", "Resultant"));
    heading(layout.angleHead, QT_TRANSLATE_NOOP("AnswerTable", "Angle"));
    stage.fitTogether(headings);

    const std::array<std::pair<TwipRect, const char *>, 6> boxes = {{
        {layout.measuredMag, QT_TRANSLATE_NOOP("AnswerTable", "Your resultant magnitude")},
        {layout.measuredAngle, QT_TRANSLATE_NOOP("AnswerTable", "Your resultant angle in degrees")},
        {layout.answerMag, QT_TRANSLATE_NOOP("AnswerTable", "Correct resultant magnitude")},
        {layout.answerAngle,
         QT_TRANSLATE_NOOP("AnswerTable", "Correct resultant angle in degrees")},
        {layout.magError, QT_TRANSLATE_NOOP("AnswerTable", "Percent error of your magnitude")},
        {layout.angleError, QT_TRANSLATE_NOOP("AnswerTable", "Percent error of your angle")},
    }};
    feedback_ = addFeedbackLine(stage, feedbackPlace(layout));
    feedback_->setAccessibleDescription(
        QCoreApplication::translate("AnswerTable", "Feedback on your answer"));

    for (std::size_t index = 0; index < boxes.size(); ++index) {
        boxes_[index] = stage.addTextBox(
            QStringLiteral("Text%1").arg(int(index) + layout.firstBoxNumber), boxes[index].first,
            QCoreApplication::translate("AnswerTable", boxes[index].second), figureFont);
    }
    // No answer needs more; a box taking thousands would measure them all again at every key.
    constexpr int longestAnswer = 64;
    for (QLineEdit *box : {measuredMag(), measuredAngle()}) {
        if (auto *typed = qobject_cast<StageTextBox *>(box))
            typed->setLongest(longestAnswer);
    }
    // The program's figures: greyed while they do not apply, and never written from outside.
    for (std::size_t index = 2; index < boxes_.size(); ++index)
        boxes_[index]->setReadOnly(true);
}

void AnswerTable::clear()
{
    for (QLineEdit *box : boxes_)
        box->clear();
}

void AnswerTable::setInputEnabled(bool enabled)
{
    measuredMag()->setEnabled(enabled);
    measuredAngle()->setEnabled(enabled);
}

void AnswerTable::setResultsEnabled(bool enabled)
{
    for (std::size_t index = 2; index < boxes_.size(); ++index)
        boxes_[index]->setEnabled(enabled);
}

void AnswerTable::showFeedback(const QString &text)
{
    feedback_->setCaption(text);
    feedback_->setVisible(!text.isEmpty());
    if (!text.isEmpty()) {
        QAccessibleEvent said(feedback_, QAccessible::Alert);
        QAccessible::updateAccessibility(&said);
    }
}

bool AnswerTable::inputMissing() const
{
    return measuredMag()->text().isEmpty() || measuredAngle()->text().isEmpty();
}

} // namespace quorvane
