#include "runtime/canvas/AngleArc.h"
#include "runtime/canvas/Arrow.h"
#include "runtime/canvas/ComponentTable.h"
#include "runtime/canvas/Stage.h"
#include "runtime/canvas/StageText.h"
#include "runtime/canvas/StudentArrow.h"
#include "runtime/canvas/Tables.h"
#include "runtime/canvas/ValueScale.h"
#include "support/StageLook.h"
#include "support/TestServices.h"

#include <QTest>

using namespace quorvane;
using namespace quorvane::testing;

namespace {

// 11880 x 7785 twips at 15 twips a pixel.
constexpr QSize referenceSize(792, 519);
const QSizeF designSize(11880, 7785);

const AnswerTableLayout answerLayout{{QStringLiteral("Label11"), {5280, 3600, 4215, 2175}},
                                     {QStringLiteral("Shape4"), {5520, 3840, 3735, 1695}},
                                     {QStringLiteral("Label13"), {6480, 3960, 735, 375}},
                                     {QStringLiteral("Label12"), {7320, 3960, 735, 375}},
                                     {QStringLiteral("Label10"), {8160, 3960, 855, 375}},
                                     {QStringLiteral("Label3"), {5640, 4440, 735, 375}},
                                     {QStringLiteral("Label2"), {5640, 5040, 735, 375}},
                                     {6480, 4440, 735, 375},
                                     {6480, 5040, 735, 375},
                                     {7320, 4440, 735, 375},
                                     {7320, 5040, 735, 375},
                                     {8160, 4440, 735, 375},
                                     {8160, 5040, 735, 405}};

QString caption(const Stage &stage, const char *name)
{
    return stage.findChild<StageLabel *>(QString::fromLatin1(name))->caption();
}

// The columns of `image` within `area` holding pixels of `colour`.
InkSpan columnsOf(const QImage &image, const QRect &area, const QColor &colour)
{
    InkSpan span;
    for (int x = area.left(); x <= area.right(); ++x) {
        for (int y = area.top(); y <= area.bottom(); ++y) {
            if (QColor(image.pixel(x, y)) == colour) {
                span.first = span.found() ? span.first : x;
                span.last = x;
                break;
            }
        }
    }
    return span;
}

// The first column where `before` and `after` differ within `area`: where a glyph swapped for
// another of the same direction class stands, the text around it keeping its place.
int firstChangedColumn(const QImage &before, const QImage &after, const QRect &area)
{
    for (int x = area.left(); x <= area.right(); ++x) {
        for (int y = area.top(); y <= area.bottom(); ++y) {
            if (before.pixel(x, y) != after.pixel(x, y))
                return x;
        }
    }
    return -1;
}

} // namespace

// What the stage itself writes, in the student's language: its words from the catalogue, its
// figures with the language's separator; and in a right-to-left language its drawing as it is,
// each text reading right to left within its own box.
class StageLanguagesTest : public QObject
{
    Q_OBJECT

private slots:
    void theStagesWordsAndFiguresFollowTheLanguage_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("yourAnswer");
        QTest::addColumn<QString>("scale");
        QTest::addColumn<QString>("figure");  // 1.5 as the components table shows it
        QTest::addColumn<QString>("degrees"); // -12.5 as an arc shows it
        QTest::newRow("en") << "en"
                            << "Your answer"
                            << "Relative Value Scale"
                            << "1.50"
                            << "\u221212.5°";
        QTest::newRow("de") << "de"
                            << "Deine Antwort"
                            << "Relative Werteskala"
                            << "1,50"
                            << "\u221212,5°";
        QTest::newRow("fr") << "fr"
                            << "Ta réponse"
                            << "Échelle des valeurs relatives"
                            << "1,50"
                            << "\u221212,5°";
        QTest::newRow("ar") << "ar"
                            << "إجابتك"
                            << "مقياس القيم النسبية"
                            << "\u20661٫50\u2069"
                            << "\u2066\u221212٫5°\u2069";
    }
    void theStagesWordsAndFiguresFollowTheLanguage()
    {
        QFETCH(QString, code);
        QFETCH(QString, yourAnswer);
        QFETCH(QString, scale);
        QFETCH(QString, figure);
        QFETCH(QString, degrees);
        TestServices services;
        QVERIFY(services.language.choose(code));
        const NumberConvention numbers = NumberConventionOf(code);

        Stage stage(designSize, colours::peach);
        addValueScale(stage, ScaleRange::MinusTenToTen);
        const AnswerTable answers(stage, answerLayout);
        ComponentTable components(stage, QStringLiteral("Components"), {720, 720, 3000, 1500},
                                  {QStringLiteral("Blue"), QStringLiteral("Red")});
        components.setNumbers(numbers);
        StudentArrow student(stage);
        student.setNumbers(numbers);
        stage.resize(referenceSize);
        stage.show();

        QCOMPARE(caption(stage, "Label7"), scale);
        QCOMPARE(student.label()->caption(), yourAnswer);
        const QString measured = caption(stage, "Label13");
        QCOMPARE(measured, QCoreApplication::translate("AnswerTable", "Measured"));
        QCOMPARE(measured == QStringLiteral("Measured"), code == QStringLiteral("en"));
        QCOMPARE(answers.measuredMag()->accessibleName(),
                 QCoreApplication::translate("AnswerTable", "Your resultant magnitude"));
        QCOMPARE(twoVectorColumn().split(QStringLiteral("\r\n")).at(3).trimmed(),
                 QCoreApplication::translate("VectorTable", "Blue"));

        components.show({{{1.5, -2}}, {1.5, -2}});
        QCOMPARE(components.names()->caption().split(QStringLiteral("\r\n")).first(),
                 QCoreApplication::translate("ComponentTable", "Vector"));
        QCOMPARE(components.xs()->caption().split(QStringLiteral("\r\n")).at(1), figure);
        QVERIFY(components.panel()->accessibleDescription().contains(figure));
        QCOMPARE(DegreesText(-12.5, numbers), degrees);

        // An answer off the stage names its figure in the language's convention.
        student.show({1000, 3000}, {1000.5, 0}, {3, 0});
        QVERIFY(student.clipped());
        const QString separator = numbers.decimal;
        QVERIFY2(student.label()->caption().contains(QStringLiteral("1000") + separator + "5"),
                 qPrintable(student.label()->caption()));
        QVERIFY(student.label()->caption().startsWith(yourAnswer));
    }

    // A text too long for its box even at the smallest size takes the room beside it where
    // nothing else stands, and keeps to its box where something does. A text that fits keeps
    // its box to the pixel.
    void aTextTooLongForItsBoxTakesFreeRoomBesideIt_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("neighbours"); // beside its box: "left", "right"
        QTest::addColumn<bool>("grows");
        QTest::newRow("fits") << "Angle" << QStringList() << false;
        QTest::newRow("too long, room beside")
            << "Geschwindigkeitsrichtung" << QStringList() << true;
        QTest::newRow("too long, a neighbour on its right")
            << "Geschwindigkeitsrichtung" << QStringList{"right"} << true;
        QTest::newRow("too long, neighbours on both sides")
            << "Geschwindigkeitsrichtung" << QStringList{"left", "right"} << false;
        QTest::newRow("too many lines, room above and below")
            << "Richtiger Betrag der Resultierenden in Grad" << QStringList() << true;
    }
    void aTextTooLongForItsBoxTakesFreeRoomBesideIt()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, neighbours);
        QFETCH(bool, grows);
        Stage stage(designSize, colours::peach);
        // A panel beneath is no neighbour.
        stage.addLabel(QStringLiteral("Panel"), {1000, 1000, 6000, 3000}, QString(), {},
                       colours::lightYellow);
        StageLabel *label = stage.addLabel(QStringLiteral("Head"), {2000, 2000, 735, 375}, text, {},
                                           colours::lightYellow, Qt::AlignCenter);
        if (neighbours.contains("right"))
            stage.addLabel(QStringLiteral("Beside"), {2760, 2000, 735, 375}, QStringLiteral("x"));
        if (neighbours.contains("left"))
            stage.addLabel(QStringLiteral("Before"), {1240, 2000, 735, 375}, QStringLiteral("y"));
        stage.resize(referenceSize);
        stage.show();
        const QRect layoutBox = stage.grid().widgetRect({2000, 2000, 735, 375});

        QCOMPARE(label->geometry() != layoutBox, grows);
        QCOMPARE(labelTextShortened(*label, stage.grid()), !grows && text != "Angle");
        if (!grows)
            return;
        QCOMPARE(label->font().pixelSize(), smallestTextPixels);
        QVERIFY(label->toolTip().isEmpty());
        // Centred text grows both ways about the same middle, or away from its one neighbour.
        if (neighbours.isEmpty())
            QVERIFY(std::abs(label->geometry().center().x() - layoutBox.center().x()) <= 1);
        else
            QCOMPARE(label->geometry().right(), layoutBox.right());
        QVERIFY(std::abs(label->geometry().center().y() - layoutBox.center().y()) <= 1);
    }

    // In Arabic the stage keeps the layout's left to right: an arrow at 0° has its head to the
    // right of its tail, and a figure stays where the layout aligns it; words in Arabic start at
    // the right of their box.
    void aRightToLeftTextIsNeverSlanted()
    {
        // The slanted faces of the common families hold no Arabic letters: slanted, the text
        // would show as empty boxes.
        Stage stage(designSize, colours::peach);
        const FontSpec italic{QStringLiteral("Times New Roman"), 22.5, true, true};
        StageLabel *arabic = stage.addLabel(
            QStringLiteral("Arabic"), {1000, 1000, 4000, 600},
            QStringLiteral("\u0627\u0644\u0625\u0635\u062f\u0627\u0631 4.0"), italic);
        StageLabel *latin = stage.addLabel(QStringLiteral("Latin"), {1000, 2000, 4000, 600},
                                           QStringLiteral("Version 4.0"), italic);
        stage.resize(referenceSize);
        stage.show();
        QVERIFY(!arabic->font().italic());
        QVERIFY(latin->font().italic());
    }

    // Among right-to-left words a figure still reads left to right: its sign before its digits,
    // its degree mark after them, wherever the stage writes it: a plain label, an answer box, a
    // wrapped feedback line.
    void aFiguresSignsStayWithItInArabic_data()
    {
        QTest::addColumn<QString>("where");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("mark");    // the sign or mark to find
        QTest::addColumn<QString>("swapped"); // one of its direction class, drawn differently
        QTest::addColumn<bool>("before");     // whether the mark stands left of the first digit
        const NumberConvention arabic = NumberConventionOf(QStringLiteral("ar"));
        const QString words = QStringLiteral("اتجاهك يبعد ");
        const QString minus = QStringLiteral("\u2212");
        QTest::newRow("arc, minus")
            << "label" << DegreesText(-18.11, arabic) << minus << "+" << true;
        QTest::newRow("arc, degrees") << "label" << DegreesText(18.11, arabic) << "°"
                                      << "%" << false;
        QTest::newRow("box, minus")
            << "box" << FigureText(NumberText(-138.4, arabic), arabic) << "-"
            << "+" << true;
        QTest::newRow("words, degrees")
            << "wrapped"
            << words + FigureText(FigureText(QStringLiteral("113٫61"), arabic) + "°", arabic) +
                   QStringLiteral(" مع اتجاه عقارب الساعة")
            << "°"
            << "%" << false;
        QTest::newRow("words, minus")
            << "wrapped"
            << words + FigureText(QStringLiteral("-58٫6"), arabic) + QStringLiteral(" %") << "-"
            << "+" << true;
    }
    void aFiguresSignsStayWithItInArabic()
    {
        QFETCH(QString, where);
        QFETCH(QString, text);
        QFETCH(QString, mark);
        QFETCH(QString, swapped);
        QFETCH(bool, before);
        TestServices services;
        QVERIFY(services.language.choose(QStringLiteral("ar")));
        QWidget window;
        auto *stage = new Stage(designSize, colours::peach, &window);
        const TwipRect box{1000, 1000, 4500, 900};
        // Written from the left edge, so a mark drawn wider or narrower moves only what stands
        // to its right: the first column that changes is the mark's own.
        const Qt::Alignment fromLeft = Qt::AlignLeft | Qt::AlignAbsolute | Qt::AlignVCenter;
        std::function<void(const QString &)> write;
        if (where == QStringLiteral("box")) {
            QLineEdit *edit = stage->addTextBox(QStringLiteral("Box"), {1000, 1000, 3000, 375},
                                                QStringLiteral("Box"));
            edit->setAlignment(fromLeft);
            // Locked, as after a check: no cursor blinks among the figures.
            edit->setEnabled(false);
            write = [edit](const QString &shown) { edit->setText(shown); };
        } else {
            StageLabel *label =
                stage->addLabel(QStringLiteral("Label"), box, QString(), {}, QColor(), fromLeft);
            label->setWordWrap(where == QStringLiteral("wrapped"));
            write = [label](const QString &shown) { label->setCaption(shown); };
        }
        window.resize(referenceSize);
        stage->resize(referenceSize);
        window.show();
        const auto shot = [&](const QString &shown) {
            write(shown);
            QCoreApplication::processEvents();
            return stage->grab().toImage();
        };
        const QRect area = stage->grid().widgetRect(box);
        const qsizetype at = text.indexOf(mark);
        QVERIFY(at >= 0);
        const QImage plain = shot(text);
        const int markColumn =
            firstChangedColumn(plain, shot(QString(text).replace(at, 1, swapped)), area);
        qsizetype digit = at + 1;
        while (digit < text.size() && !text[digit].isDigit())
            ++digit;
        if (!before) {
            digit = at - 1;
            while (digit >= 0 && !text[digit].isDigit())
                --digit;
            // The first digit of the figure the mark ends.
            while (digit > 0 && (text[digit - 1].isDigit() || text[digit - 1] == u'٫'))
                --digit;
        }
        QVERIFY(digit >= 0 && digit < text.size() && text[digit].isDigit());
        QString otherDigit = text;
        otherDigit[digit] = text[digit] == u'7' ? u'2' : u'7';
        const int digitColumn = firstChangedColumn(plain, shot(otherDigit), area);
        QVERIFY(markColumn >= 0 && digitColumn >= 0);
        QVERIFY2(before ? markColumn < digitColumn : markColumn > digitColumn,
                 qPrintable(QStringLiteral("%1 at %2, first digit at %3")
                                .arg(mark)
                                .arg(markColumn)
                                .arg(digitColumn)));
    }

    void rightToLeftTextsReadSoWithinAStageThatDoesNotMirror()
    {
        TestServices services;
        QVERIFY(services.language.choose(QStringLiteral("ar")));
        QWidget window;
        QCOMPARE(window.layoutDirection(), Qt::RightToLeft);
        auto *stage = new Stage(designSize, colours::peach, &window);
        QCOMPARE(stage->layoutDirection(), Qt::LeftToRight);
        Arrow arrow(
            stage->addLine(QStringLiteral("Line3"), 0, {{0, 0}, {0, 0}, colours::blue, 4}),
            stage->addLine(QStringLiteral("Line3"), 4, {{0, 0}, {0, 0}, colours::magenta, 4}));
        arrow.place({1000, 5000}, 6, 0);
        const TwipRect wordBox{1000, 1000, 4000, 375};
        const TwipRect figureBox{1000, 2000, 4000, 375};
        stage->addLabel(QStringLiteral("Words"), wordBox, QStringLiteral("المحصلة"));
        stage->addLabel(QStringLiteral("Figure"), figureBox, QStringLiteral("-12"));
        window.resize(referenceSize);
        stage->resize(referenceSize);
        window.show();
        const QImage image = stage->grab().toImage();

        const QRect arrowRow = stage->toPixels(QRectF(900, 4800, 4000, 400)).toRect();
        const InkSpan shaft = columnsOf(image, arrowRow, colours::blue);
        const InkSpan head = columnsOf(image, arrowRow, colours::magenta);
        QVERIFY(shaft.found() && head.found());
        QVERIFY(head.centre() > shaft.centre());
        QVERIFY(std::abs(shaft.first - stage->toPixels(QPointF(1000, 5000)).x()) <= 2);

        const QRect words = stage->grid().widgetRect(wordBox);
        const InkSpan wordInk = inkColumns(image, words);
        QVERIFY(wordInk.found());
        QVERIFY2(wordInk.first > words.center().x(), "Arabic words start at the box's right");
        const QRect figure = stage->grid().widgetRect(figureBox);
        const InkSpan figureInk = inkColumns(image, figure);
        QVERIFY(figureInk.found());
        QVERIFY2(figureInk.last < figure.center().x(), "a figure keeps the layout's alignment");
    }
};

QTEST_MAIN(StageLanguagesTest)
#include "tst_stagelanguages.moc"
