/*
 * Drives one lesson window on a virtual clock and checks what is on view before, during and after
 * a run. Each test builds a fixture of its own, whose base supplies the window, the clock and the
 * list of played clips, and then reads labels and ruled lines back by name. A run is timed by that
 * clock, so a test presses the button first and then advances the clock to the moment it wants to
 * see. The pixel test also writes two pictures into the tests folder.
 */
#include "lessons/DefinitionsLesson.h"
#include "runtime/program/WindowLook.h"
#include "support/WindowDriver.h"

#include <QImage>
#include <QPushButton>
#include <QTest>

using namespace quorvane;
using namespace quorvane::testing;

namespace {

struct Fixture : WindowDriver<DefinitionsLesson>
{
    Fixture() : WindowDriver(Seed{}) {}

    // findChild returns null for a name no child bears, and the callers use the result at once, so
    // the name must match the object name exactly, brackets included, as in "Label3(0)".
    StageLabel *label(const char *name) const { return window->findChild<StageLabel *>(name); }
    // Asks whether the label would be on view if the window were, so the answer holds for a window
    // that has not been shown yet, where isVisible() would be false.
    bool shown(const char *name) const { return label(name)->isVisibleTo(window.get()); }
    // Line1 is an array and needs an index from 0 to 6; single lines such as Line2 are asked for
    // with the default of -1.
    LineRef line(const char *name, int index = -1) const
    {
        return window->stage().line(name, index);
    }

    // Whether every member of a group is on view (true), none is (false); a mix fails the test.
    std::optional<bool> definitionsShown() const
    {
        return together({shown("Label1"), shown("Label2"), shown("Label4")});
    }
    // Collects five labels, the seven Line1 members and three single rules, so one of the fifteen
    // shown too early or left behind turns the answer into nullopt.
    std::optional<bool> examplesShown() const
    {
        std::vector<bool> members;
        for (const char *name : {"Label3(0)", "Label3(1)", "Label3(2)", "Label3(3)", "Label3(4)"})
            members.push_back(shown(name));
        for (int index = 0; index <= 6; ++index)
            members.push_back(line("Line1", index).visible());
        for (const char *rule : {"Line2", "Line3", "Line4"})
            members.push_back(line(rule).visible());
        return together(members);
    }

private:
    // A mix gives nullopt, which equals neither true nor false, so comparing it with either fails.
    // An empty list would count as all on, because all_of holds for nothing; both callers pass
    // fixed lists that are not empty.
    static std::optional<bool> together(const std::vector<bool> &members)
    {
        if (std::all_of(members.begin(), members.end(), [](bool on) { return on; }))
            return true;
        if (std::none_of(members.begin(), members.end(), [](bool on) { return on; }))
            return false;
        return std::nullopt;
    }
};

} // namespace

// QTest runs the private slots as tests in the order they are declared. A slot ending in _data
// fills the rows for the test of the same name, and initTestCase runs once before them all.
class DefinitionsLessonTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { installFontSubstitutions(); }

    void opensWithTitleAndStartOnly()
    {
        Fixture f;
        QCOMPARE(f.window->objectName(), QString("frmIntro1"));
        QCOMPARE(f.window->windowTitle(), QString("Definitions"));
        QCOMPARE(f.label("Label5")->caption(), QString("Definitions"));
        QVERIFY(f.shown("Label5"));
        QCOMPARE(f.button("cmdStart")->text(), QString("Start"));
        QCOMPARE(f.definitionsShown(), false);
        QCOMPARE(f.examplesShown(), false);
    }

    void textsAreExact_data()
    {
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("text");
        // Captions are compared whole, so the line breaks, the leading blanks and the blank after
        // "Examples:" in one of the two example texts all count.
        QTest::newRow("scalar") << "Label1"
                                << "Scalar:\r\n\r\nA term associated with measurement of "
                                   "magnitude.";
        QTest::newRow("vector") << "Label2"
                                << "Vector:\r\n\r\nA term associated with measurement of "
                                   "magnitude and directions.";
        QTest::newRow("scalars") << "Label3(0)"
                                 << "Scalar:\r\n\r\n\r\n Distance\r\n\r\n Speed\r\n\r\n Money";
        QTest::newRow("scalar examples")
            << "Label3(1)"
            << "Examples: \r\n\r\n\r\n     2 m\r\n\r\n     10 ft/sec\r\n\r\n     $20";
        QTest::newRow("vectors")
            << "Label3(2)"
            << "Vector:\r\n\r\n\r\n Displacement\r\n\r\n Velocity\r\n\r\n Force";
        QTest::newRow("vector examples")
            << "Label3(3)"
            << "Examples:\r\n\r\n\r\n   2 ft East\r\n\r\n   5 m/sec West\r\n\r\n   5 nt down";
        QTest::newRow("definitions panel") << "Label4"
                                           << "";
        QTest::newRow("examples panel") << "Label3(4)"
                                        << "";
    }
    void textsAreExact()
    {
        QFETCH(QString, label);
        QFETCH(QString, text);
        Fixture f;
        QCOMPARE(f.label(qPrintable(label))->caption(), text);
    }

    void startShowsDefinitionsThenExamples()
    {
        Fixture f;
        f.press("cmdStart");
        QCOMPARE(f.definitionsShown(), true);
        QCOMPARE(f.examplesShown(), false);
        QCOMPARE(f.services.clipNames(), QStringList{"v7.wav"});
        // 9.9 s and then 0.1 s bracket the change at 10 s: a first part that is a tenth of a
        // second too short or too long fails one of the two checks.
        f.services.clock.advance(9.9);
        QCOMPARE(f.definitionsShown(), true);
        f.services.clock.advance(0.1);
        QCOMPARE(f.definitionsShown(), false);
        QCOMPARE(f.examplesShown(), true);
        QCOMPARE(f.services.clipNames(), QStringList({"v7.wav", "v8.wav"}));
        QCOMPARE(f.services.played[1].at, 10.0);
        f.services.clock.runUntilIdle();
        // The examples stay on view after the run.
        QCOMPARE(f.examplesShown(), true);
        // The second clip started at 10 s, so 18 s of the 28 belong to the examples.
        QCOMPARE(f.services.clock.now(), 28.0);
        QVERIFY(!f.window->running());
    }

    void aSecondStartGoesBackToTheDefinitions()
    {
        Fixture f;
        QCOMPARE(f.runToEnd("cmdStart"), 28.0);
        f.press("cmdStart");
        QCOMPARE(f.definitionsShown(), true);
        QCOMPARE(f.examplesShown(), false);
        // Five seconds is inside the 10 s of definitions, so the next press meets a run in
        // progress.
        f.services.clock.advance(5);
        f.press("cmdStart"); // during the first clip: the run begins again
        // The new run must last its full 28 s from this press, 560 steps of 0.05 s, whatever was
        // left of the run it replaced.
        const double pressed = f.services.clock.now();
        while (f.window->running())
            f.services.clock.advance(0.05);
        QCOMPARE(f.services.clock.now() - pressed, 28.0);
        // The first run gives two names, the interrupted one gives v7.wav alone, and the last
        // gives two more. A second v8.wav before the final v7.wav would mean the interrupted run
        // had gone on.
        QCOMPARE(f.services.clipNames(),
                 QStringList({"v7.wav", "v8.wav", "v7.wav", "v7.wav", "v8.wav"}));
    }

    void theExamplesTableIsRuled()
    {
        Fixture f;
        // The first four members make the frame, from x 1680 to 9960 and from y 2040 to 4920.
        QCOMPARE(f.line("Line1", 0).p1(), QPointF(1680, 2040));
        QCOMPARE(f.line("Line1", 1).p2(), QPointF(9960, 4920));
        QCOMPARE(f.line("Line1", 3).p2(), QPointF(1680, 4920));
        QCOMPARE(f.line("Line1", 2).p1(), QPointF(9960, 2040));
        // The column rules are not numbered from left to right: 5 stands at 3360, 4 at 5640 and 6
        // at 7800.
        QCOMPARE(f.line("Line1", 5).p1().x(), 3360.0);
        QCOMPARE(f.line("Line1", 4).p1().x(), 5640.0);
        QCOMPARE(f.line("Line1", 6).p1().x(), 7800.0);
        QCOMPARE(f.line("Line2").p1().y(), 3000.0);
        QCOMPARE(f.line("Line3").p1().y(), 3720.0);
        QCOMPARE(f.line("Line4").p1().y(), 4320.0);
        QCOMPARE(f.line("Line4").width(), 2.0);
    }

    void rendersBothStates()
    {
        Fixture f;
        f.window->resize(f.window->sizeHint());
        f.window->show();
        f.press("cmdStart");
        const Stage &stage = f.window->stage();
        // Goes from stage units to stage pixels and then to window coordinates, because the
        // grabbed image covers the whole window. It takes one image pixel for each window pixel.
        const auto colourAt = [&](const QImage &image, double x, double y) {
            return QColor(
                image.pixel(stage.mapTo(f.window.get(), stage.toPixels(QPointF(x, y)).toPoint())));
        };
        QImage image = f.window->grab().toImage();
        // Saved before the colours are compared, so the picture is there to look at when a
        // comparison fails.
        image.save(QStringLiteral(QUORVANE_APP_DIR "/../tests/frmIntro1-definitions.png"));
        QCOMPARE(colourAt(image, 2400, 5800), colours::cyan);  // the definitions panel
        QCOMPARE(colourAt(image, 1200, 1500), colours::peach); // no examples panel yet

        f.services.clock.runUntilIdle();
        image = f.window->grab().toImage();
        image.save(QStringLiteral(QUORVANE_APP_DIR "/../tests/frmIntro1.png"));
        QCOMPARE(colourAt(image, 1200, 1500), colours::yellow);
        // At 5700 the yellow panel is on top and tells nothing about what lies beneath it. The
        // next point, at 5950, is below that panel.
        QCOMPARE(colourAt(image, 2400, 5700), colours::yellow);
        QCOMPARE(colourAt(image, 2400, 5950), colours::peach); // the cyan panel is gone
        QCOMPARE(colourAt(image, 3360, 4000), colours::black); // a column rule
    }

    void closingDuringARunEndsIt()
    {
        Fixture f;
        f.press("cmdStart");
        f.services.clock.advance(4);
        // Destroying the window has to drop its pending wait. The clock must be idle at once, and
        // the 30 s that follow pass the 10 s mark where v8.wav would have played.
        f.window.reset();
        QVERIFY(f.services.clock.idle());
        f.services.clock.advance(30);
        QCOMPARE(f.services.clipNames(), QStringList{"v7.wav"});
    }
};

// The class is declared in a .cpp file, so its generated .moc file has to be included after it, or
// the meta-object code would be missing at link time.
QTEST_MAIN(DefinitionsLessonTest)
#include "tst_definitionslesson.moc"
