/*
 * Builds both pictures of the lesson once, in the constructor, and from then on only switches
 * their visibility. Each picture is a Group of labels and ruled lines, so one call shows or hides
 * it whole. The Start button runs the start() coroutine, which puts up the definitions, waits for
 * a clip, changes to the examples and waits for a second clip. Both groups begin hidden, and after
 * a finished run the examples stay on view.
 */
#include "lessons/DefinitionsLesson.h"

#include <QPushButton>

namespace quorvane {

namespace {

const FontSpec textFont{QStringLiteral("MS Sans Serif"), 12, true};

QString lines(const QStringList &parts)
{
    return parts.join(QStringLiteral("\r\n"));
}

// A column of the examples table: its head over two empty lines, then its entries set in by
// `indent`, an empty line between each.
QString examples(const QString &head, const QString &indent, const QStringList &entries)
{
    QStringList setIn;
    for (const QString &entry : entries)
        setIn.append(indent + entry);
    return lines({head, {}, {}, setIn.join(QStringLiteral("\r\n\r\n"))});
}

} // namespace

void DefinitionsLesson::Group::setVisible(bool visible) const
{
    for (StageLabel *label : labels)
        label->setVisible(visible);
    for (LineRef line : this->lines)
        line.setVisible(visible);
}

DefinitionsLesson::DefinitionsLesson(Services &services, QWidget *parent)
    : StageWindow(services, QStringLiteral("frmIntro1"), tr("Definitions"), {11415, 6615}, parent)
{
    // The local reference has the same name as the accessor, so the call needs this->; without it
    // the name would mean the reference being declared.
    Stage &stage = this->stage();
    stage.addLabel(QStringLiteral("Label5"), {4200, 120, 2895, 495}, tr("Definitions"), textFont,
                   QColor(), Qt::AlignHCenter | Qt::AlignTop);
    auto *startButton = stage.addButton(QStringLiteral("cmdStart"), {4920, 720, 1695, 495},
                                        tr("Start"), {QStringLiteral("MS Sans Serif"), 9.75, true});
    connect(startButton, &QPushButton::clicked, this,
            [this] { beginRun(RunSlot::Kind::Lesson, start()); });
    addExitMenu();

    // Each panel goes first so that the labels standing on it lie above it.
    definitions_.labels = {
        stage.addLabel(QStringLiteral("Label4"), {2280, 1320, 6855, 4815}, QString(), {},
                       colours::cyan),
        stage.addLabel(
            QStringLiteral("Label1"), {3000, 1680, 4935, 1575},
            lines({tr("Scalar:"), {}, tr("A term associated with measurement of magnitude.")}),
            textFont, colours::cyan),
        stage.addLabel(
            QStringLiteral("Label2"), {3000, 3480, 5175, 1215},
            lines({tr("Vector:"),
                   {},
                   tr("A term associated with measurement of magnitude and directions.")}),
            textFont, colours::cyan),
    };

    examples_.labels = {
        stage.addLabel(QStringLiteral("Label3(4)"), {1080, 1320, 9255, 4455}, QString(), {},
                       colours::yellow),
        stage.addLabel(QStringLiteral("Label3(0)"), {1920, 2400, 1095, 2895},
                       examples(tr("Scalar:"), QStringLiteral(" "),
                                {tr("Distance"), tr("Speed"), tr("Money")}),
                       textFont, colours::yellow),
        stage.addLabel(QStringLiteral("Label3(1)"), {3480, 2400, 2055, 3135},
                       examples(tr("Examples:") + QLatin1Char(' '), QStringLiteral("     "),
                                {tr("2 m"), tr("10 ft/sec"), tr("$20")}),
                       textFont, colours::yellow),
        stage.addLabel(QStringLiteral("Label3(2)"), {5760, 2400, 1935, 3015},
                       examples(tr("Vector:"), QStringLiteral(" "),
                                {tr("Displacement"), tr("Velocity"), tr("Force")}),
                       textFont, colours::yellow),
        stage.addLabel(QStringLiteral("Label3(3)"), {7920, 2400, 1935, 3015},
                       examples(tr("Examples:"), QStringLiteral("   "),
                                {tr("2 ft East"), tr("5 m/sec West"), tr("5 nt down")}),
                       textFont, colours::yellow),
    };
    // Adds each line to the examples group as it is made. A line added to the stage directly would
    // stay visible when the table is hidden.
    const auto rule = [&](const QString &name, int index, QPointF from, QPointF to) {
        examples_.lines.push_back(stage.addLine(name, index, {from, to, colours::black, 2}));
    };
    const QString border = QStringLiteral("Line1");
    rule(border, 0, {1680, 2040}, {9960, 2040});
    rule(border, 1, {1680, 4920}, {9960, 4920});
    rule(border, 3, {1680, 2040}, {1680, 4920});
    rule(border, 2, {9960, 2040}, {9960, 4920});
    rule(border, 5, {3360, 2040}, {3360, 4920});
    rule(border, 4, {5640, 2040}, {5640, 4920});
    rule(border, 6, {7800, 2040}, {7800, 4920});
    rule(QStringLiteral("Line2"), -1, {1680, 3000}, {9960, 3000});
    rule(QStringLiteral("Line3"), -1, {1680, 3720}, {9960, 3720});
    rule(QStringLiteral("Line4"), -1, {1680, 4320}, {9960, 4320});

    // Only the title and Start are on view until Start is pressed.
    definitions_.setVisible(false);
    examples_.setVisible(false);
}

// Gives the two groups opposite states, so exactly one is on view afterwards, whatever was shown
// before, including the opening state with both hidden.
void DefinitionsLesson::showDefinitions(bool definitions)
{
    examples_.setVisible(!definitions);
    definitions_.setVisible(definitions);
}

// The definitions are asked for explicitly because an earlier run leaves the examples up. Each
// co_await holds back the next change of picture until its clip step is over.
Task DefinitionsLesson::start()
{
    showDefinitions(true);
    co_await PlayClip(QStringLiteral("v7.wav"), 10);
    showDefinitions(false);
    co_await PlayClip(QStringLiteral("v8.wav"), 18);
}

} // namespace quorvane
