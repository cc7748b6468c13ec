#include "runtime/canvas/Stage.h"
#include "shell/DirectionsScreen.h"
#include "shell/HelpScreen.h"
#include "shell/WelcomeScreen.h"
#include "shell/WindowCatalog.h"
#include "support/TestServices.h"

#include <QApplication>
#include <QHelpEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QTextDocument>
#include <QToolTip>
#include <memory>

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

    // A label too narrow for its text shows it shortened, and whole in its tip: the whole text,
    // exactly as it stands, not the markup of it.
    void aShortenedLabelsTipIsItsText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("markup and ampersand") << "<b>x</b> & y";
        QTest::newRow("entity") << "3 &lt; 4";
        QTest::newRow("long figure") << "-123456789012345678901234567890";
    }
    void aShortenedLabelsTipIsItsText()
    {
        QFETCH(QString, text);
        Stage stage({3000, 2000}, Qt::white);
        // On one line, as the student's answer beside its arrow, too narrow for it even at the
        // smallest size a text takes.
        StageLabel *label = stage.addLabel(QStringLiteral("Label1"), {120, 720, 300, 300}, text);
        label->setWordWrap(false);
        stage.refit(label);
        stage.resize(200, 133);
        stage.show();
        QVERIFY(QTest::qWaitForWindowExposed(&stage));
        QVERIFY(!label->toolTip().isEmpty());
        hover(label);
        QCOMPARE(shownTip(), text);
    }

    // No label of any window guesses whether its text is markup: whatever a file or the
    // program puts there is shown as it stands.
    void everyLabelIsPlainText_data()
    {
        QTest::addColumn<QString>("name");
        for (const QString &name : stageWindowNames())
            QTest::newRow(qPrintable(name)) << name;
        for (const char *name : {"frmWelcome", "frmhelp", "frmDirect1"})
            QTest::newRow(name) << QString::fromLatin1(name);
    }
    void everyLabelIsPlainText()
    {
        QFETCH(QString, name);
        testing::TestServices services;
        std::unique_ptr<QWidget> window;
        if (name == "frmWelcome")
            window = std::make_unique<WelcomeScreen>();
        else if (name == "frmhelp")
            window = std::make_unique<HelpScreen>();
        else if (name == "frmDirect1")
            window = std::make_unique<DirectionsScreen>();
        else
            window.reset(makeStageWindow(name, services.services));
        QVERIFY(window);
        for (const QLabel *label : window->findChildren<QLabel *>()) {
            if (!label->text().isEmpty())
                QVERIFY2(label->textFormat() == Qt::PlainText, qPrintable(label->objectName()));
        }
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
