#include "runtime/canvas/FeedbackLine.h"
#include "runtime/canvas/ShapeRef.h"
#include "runtime/canvas/Tables.h"
#include "runtime/core/Diagnosis.h"
#include "support/ProgramDriver.h"
#include "support/StageLook.h"

#include <QAbstractButton>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <cmath>

using namespace quorvane;
using namespace quorvane::testing;

namespace {

// Every text a check can show; the three-vector test names three colours.
QStringList feedbackTexts(int vectorCount)
{
    QStringList texts;
    for (const Mistake mistake :
         {Mistake::Correct, Mistake::CalculatorDirection, Mistake::SupplementaryDirection,
          Mistake::AddedOppositeMagnitudes, Mistake::SubtractedSameMagnitudes,
          Mistake::SummedLengthsAtAnAngle, Mistake::RadiansForDegrees})
        texts.append(FeedbackText(mistake, vectorCount));
    return texts;
}

// The sum of the magnitudes the vector table gives (the resultant's row is still blank).
double sumOfGivenMagnitudes(const Stage &stage)
{
    double sum = 0;
    for (const StageLabel *label : stage.findChildren<StageLabel *>()) {
        if (label->property(vectorTableColumn).toString() != QLatin1String("magnitudes"))
            continue;
        for (const QString &row : tableRows(label->caption()))
            sum += row.trimmed().toDouble();
    }
    return sum;
}

QWidget *boxNamed(const Stage &stage, const QString &accessibleName)
{
    for (QLineEdit *box : stage.findChildren<QLineEdit *>()) {
        if (box->accessibleName() == accessibleName)
            return box;
    }
    return nullptr;
}

// The bottom pixel edge of the answer table's Angle row: its heading and its three boxes.
int angleRowBottom(const Stage &stage)
{
    int bottom = 0;
    for (const StageLabel *label : stage.findChildren<StageLabel *>()) {
        if (label->caption() == QLatin1String("Angle"))
            bottom = std::max(bottom, label->geometry().bottom() + 1);
    }
    for (const char *name : {"Your resultant angle in degrees",
                             "Correct resultant angle in degrees", "Percent error of your angle"})
        bottom =
            std::max(bottom, boxNamed(stage, QString::fromLatin1(name))->geometry().bottom() + 1);
    return bottom;
}

// The size of the answer table's headings: the layout's own, or smaller where they must shrink.
int headingPixels(const Stage &stage)
{
    for (const StageLabel *label : stage.findChildren<StageLabel *>()) {
        if (label->caption() == QLatin1String("Angle"))
            return label->font().pixelSize();
    }
    return 0;
}

// Shown texts, panels and buttons that the feedback box covers, besides the answer panel it
// belongs to.
QStringList covered(const Stage &stage, const QWidget &feedback, const QRect &frame)
{
    QStringList found;
    for (const QWidget *other : stage.findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        const bool text = qobject_cast<const QLabel *>(other) ||
                          qobject_cast<const QLineEdit *>(other) ||
                          qobject_cast<const QAbstractButton *>(other);
        const bool ownPanel = other->geometry().contains(frame);
        if (other != &feedback && text && !ownPanel && other->isVisible() &&
            other->geometry().intersects(feedback.geometry()))
            found.append(other->objectName());
    }
    return found;
}

// Whether the label shows all of its text, wrapped within its border and margins.
bool wholeTextShown(const QLabel &label)
{
    const QRect area = label.contentsRect().adjusted(label.margin(), label.margin(),
                                                     -label.margin(), -label.margin());
    const QRect needed =
        QFontMetrics(label.font())
            .boundingRect(QRect(0, 0, area.width(), 1 << 20), Qt::TextWordWrap, label.text());
    return needed.width() <= area.width() && needed.height() <= area.height();
}

} // namespace

// The five self tests after a wrong answer that is diagnosed: the feedback box keeps the same
// place relative to the answer table in all of them, and every text a check can give shows whole,
// at the size of the table's own headings, covering nothing else and above the value scale.
class FeedbackLineTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QDir().mkpath(renderFolder()); }

    void sitsUnderTheAngleRowInEveryTest_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<int>("vectorCount");
        QTest::addColumn<QSize>("size");
        const std::initializer_list<std::pair<const char *, int>> tests = {{"frmVector1T", 2},
                                                                           {"frmVector2AT", 2},
                                                                           {"frmVector2BT", 3},
                                                                           {"frmVector3AT", 2},
                                                                           {"frmVector5AT", 2}};
        for (const QSize size : {QSize(1024, 768), QSize(800, 600)}) {
            for (const auto &[window, vectorCount] : tests)
                QTest::addRow("%s %dx%d", window, size.width(), size.height())
                    << QString::fromLatin1(window) << vectorCount << size;
        }
    }
    void sitsUnderTheAngleRowInEveryTest()
    {
        QFETCH(QString, window);
        QFETCH(int, vectorCount);
        QFETCH(QSize, size);
        ProgramDriver program;
        LookedAt look(program, window, size);
        Stage &stage = look.stage();
        // The sum of the lengths: at an angle it is the sum-of-lengths mistake, along one line
        // with 180 degrees the supplement or the added magnitudes.
        look.button(QStringLiteral("New Problem"))->click();
        look.runUntilIdle();
        const double sum = sumOfGivenMagnitudes(stage);
        QVERIFY(sum > 0);
        qobject_cast<QLineEdit *>(boxNamed(stage, QStringLiteral("Your resultant magnitude")))
            ->setText(QString::number(sum));
        qobject_cast<QLineEdit *>(
            boxNamed(stage, QStringLiteral("Your resultant angle in degrees")))
            ->setText(QStringLiteral("180"));
        look.button(QStringLiteral("Check Answer"))->click();
        look.runUntilIdle();

        auto *feedback = stage.findChild<StageLabel *>(QStringLiteral("Feedback"));
        QVERIFY(feedback->isVisible());
        QVERIFY(!feedback->caption().isEmpty());
        look.save(QStringLiteral("-feedback"));

        const QRect frame = stage.grid().widgetRect(stage.shape(QStringLiteral("Shape4")).rect());
        const double ticksTop = stage.line(QStringLiteral("Line2"), 0).y1();
        const int gap = int(std::lround(feedbackGap * stage.pixelsPerTwip()));
        const auto checkPlace = [&](const QString &text) {
            const QRect place = feedback->geometry();
            QCOMPARE(place.left(), frame.left());
            QCOMPARE(place.width(), frame.width());
            const int below = place.top() - angleRowBottom(stage);
            QVERIFY2(qAbs(below - gap) <= 1, qPrintable(QStringLiteral("%1 below").arg(below)));
            QVERIFY2(wholeTextShown(*feedback), qPrintable(text));
            QVERIFY2(feedback->font().pixelSize() >= headingPixels(stage), qPrintable(text));
            const QStringList found = covered(stage, *feedback, frame);
            QVERIFY2(found.isEmpty(), qPrintable(text + ": " + found.join(QStringLiteral(", "))));
            QVERIFY(place.bottom() < stage.toPixels(QPointF(0, ticksTop)).y());
        };
        checkPlace(feedback->caption());
        if (QTest::currentTestFailed())
            return;
        // Its border goes on down the frame's sides, on the same pixels.
        const QImage image = look.renderStage();
        const int frameRow = frame.top() + frame.height() / 4;
        const int boxRow = feedback->geometry().center().y();
        for (const int side : {frame.left(), frame.right()}) {
            const InkSpan frameEdge = inkColumns(image, QRect(side - 3, frameRow, 7, 1));
            const InkSpan boxEdge = inkColumns(image, QRect(side - 3, boxRow, 7, 1));
            QVERIFY(frameEdge.found());
            QCOMPARE(boxEdge.first, frameEdge.first);
        }
        // Every other text in the same place; a check places the student's label after the text,
        // so it is out of the way here.
        stage.findChild<QWidget *>(QStringLiteral("studentLabel"))->hide();
        for (const QString &text : feedbackTexts(vectorCount)) {
            feedback->setCaption(text);
            checkPlace(text);
            if (QTest::currentTestFailed())
                return;
        }
        // The longest text stays whole at its size when the window is then made larger or
        // smaller.
        feedback->setCaption(FeedbackText(Mistake::CalculatorDirection, vectorCount));
        look.save(QStringLiteral("-feedback-longest"));
        for (const QSize other : {QSize(900, 680), QSize(1280, 960), QSize(860, 640)}) {
            program.main->resize(other);
            // The stage is laid out anew, then the feedback fitted again.
            for (int pass = 0; pass < 2; ++pass)
                QCoreApplication::processEvents();
            QVERIFY2(wholeTextShown(*feedback),
                     qPrintable(QStringLiteral("%1 x %2").arg(other.width()).arg(other.height())));
            QVERIFY(feedback->font().pixelSize() >= headingPixels(stage));
        }
    }
};

QTEST_MAIN(FeedbackLineTest)
#include "tst_feedbackline.moc"
