#include "runtime/stage/Stage.h"

#include <QApplication>
#include <QHelpEvent>
#include <QLineEdit>
#include <QTest>
#include <QTextDocument>
#include <QToolTip>

using namespace quorvane;

namespace {

// The tip Qt shows, read as the student sees it: its text as Qt lays it out.
QString shownTip()
{
    if (!QToolTip::isVisible())
        return QStringLiteral("<no tip>");
    QTextDocument shown;
    shown.setHtml(QToolTip::text());
    return shown.toPlainText();
}

// A tip goes a moment after it is told to.
bool hideTip()
{
    QToolTip::hideText();
    return QTest::qWaitFor([] { return !QToolTip::isVisible(); });
}

void hover(QWidget *widget)
{
    QHelpEvent event(QEvent::ToolTip, widget->rect().center(),
                     widget->mapToGlobal(widget->rect().center()));
    QApplication::sendEvent(widget, &event);
}

} // namespace

class PlainToolTipsTest : public QObject
{
    Q_OBJECT

private slots:
    void init() { QVERIFY(hideTip()); }

    // What a student types, or a data file holds, is shown in the tip exactly as it is.
    void markupIsShownAsText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("bold") << "<b>x</b>";
        QTest::newRow("image") << "<img src=no-such-picture.png>";
        QTest::newRow("table") << "<table><tr><td>1</td></tr></table>";
        QTest::newRow("entity") << "3 &lt; 4 & 5";
        QTest::newRow("plain figure") << "-12.5";
    }
    void markupIsShownAsText()
    {
        QFETCH(QString, text);
        Stage stage({3000, 2000}, Qt::white);
        QLineEdit *box = stage.addTextBox(QStringLiteral("Text1"), {120, 120, 2000, 375},
                                          QStringLiteral("Answer"));
        StageLabel *label =
            stage.addLabel(QStringLiteral("Label1"), {120, 720, 2000, 375}, QStringLiteral("7"));
        stage.show();
        QVERIFY(QTest::qWaitForWindowExposed(&stage));

        box->setFocus();
        QTest::keyClicks(box, text);
        QCOMPARE(box->toolTip(), text);
        hover(box);
        QCOMPARE(shownTip(), text);

        QVERIFY(hideTip());
        label->setToolTip(text);
        hover(label);
        QCOMPARE(shownTip(), text);
    }

    // A box emptied again shows no tip at all.
    void anEmptyBoxHasNoTip()
    {
        Stage stage({3000, 2000}, Qt::white);
        QLineEdit *box = stage.addTextBox(QStringLiteral("Text1"), {120, 120, 2000, 375},
                                          QStringLiteral("Answer"));
        stage.show();
        QVERIFY(QTest::qWaitForWindowExposed(&stage));
        box->setText(QStringLiteral("<b>x</b>"));
        box->clear();
        hover(box);
        QCOMPARE(shownTip(), QStringLiteral("<no tip>"));
    }
};

QTEST_MAIN(PlainToolTipsTest)
#include "tst_plaintooltips.moc"
