#include "results/ResultsBook.h"
#include "runtime/canvas/Arrow.h"
#include "runtime/canvas/Stage.h"
#include "runtime/canvas/StageText.h"
#include "runtime/core/NumberRules.h"
#include "runtime/exercise/CaptionBar.h"
#include "runtime/exercise/StageWindow.h"
#include "shell/WindowCatalog.h"
#include "support/ProgramDriver.h"
#include "support/ResultsFixture.h"
#include "support/StageLook.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QHeaderView>
#include <QMenu>
#include <QMessageBox>
#include <QRegularExpression>
#include <QTabBar>
#include <QTableWidget>
#include <QTest>
#include <QTextDocumentFragment>
#include <QTextEdit>
#include <QTimer>
#include <QTreeWidget>
#include <QXmlStreamReader>
#include <map>
#include <set>

using namespace quorvane;
using namespace quorvane::testing;

namespace {

const QStringList languages = {QStringLiteral("en"), QStringLiteral("de"),    QStringLiteral("es"),
                               QStringLiteral("fr"), QStringLiteral("pt_BR"), QStringLiteral("ar")};

// One text as the student sees it: where, what, and whether it is cut short there.
struct SeenText
{
    QString window;
    QString place; // the widget's path of object names, the same in every language
    QString text;
    bool clipped = false;
    bool figuresOnly = false; // a box's typed or computed figure: checked for its separator only
};

// Every text a language's run showed.
struct Seen
{
    std::vector<SeenText> texts;
    QStringList faults; // what the run itself found wrong (direction, drawing)
};

QString withoutAccelerators(QString text)
{
    text.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    text.remove(QLatin1Char('&'));
    text.replace(QStringLiteral("\x01"), QStringLiteral("&"));
    return text;
}

// The text's lines as a reader takes them, without the spaces that set them in place and the
// marks that keep a figure left to right.
QStringList linesOf(const QString &text)
{
    QString plain = text;
    plain.remove(QRegularExpression(QStringLiteral("[\u2066-\u2069\u200e\u200f]")));
    QStringList lines;
    for (const QString &line : plain.split(QRegularExpression(QStringLiteral("\r\n|\n|\r")))) {
        if (!line.trimmed().isEmpty())
            lines.append(line.trimmed());
    }
    return lines;
}

QString placeOf(const QWidget *widget, const QWidget *window)
{
    QStringList names;
    for (const QWidget *at = widget; at && at != window; at = at->parentWidget()) {
        QString name = at->objectName();
        if (name.isEmpty() && at->parentWidget()) {
            // A nameless widget is told by its class and its place among its siblings.
            const QList<QWidget *> siblings =
                at->parentWidget()->findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
            name = QString::fromLatin1(at->metaObject()->className()) + QLatin1Char('#') +
                   QString::number(siblings.indexOf(const_cast<QWidget *>(at)));
        }
        names.prepend(name);
    }
    return names.join(QLatin1Char('/'));
}

// Whether a plain label's text runs past the room it has.
bool labelClipped(const QLabel &label)
{
    const QRect room = label.contentsRect().adjusted(label.margin(), label.margin(),
                                                     -label.margin(), -label.margin());
    const QFontMetrics metrics(label.font());
    const QString text = label.textFormat() == Qt::RichText || Qt::mightBeRichText(label.text())
                             ? QTextDocumentFragment::fromHtml(label.text()).toPlainText()
                             : label.text();
    for (const QString &line : text.split(QLatin1Char('\n'))) {
        const QStringList pieces =
            label.wordWrap() ? line.split(QLatin1Char(' '), Qt::SkipEmptyParts) : QStringList{line};
        for (const QString &piece : pieces) {
            if (metrics.horizontalAdvance(piece) > room.width())
                return true;
        }
    }
    if (label.wordWrap() && label.heightForWidth(label.width()) > label.height() + 1)
        return true;
    return false;
}

bool buttonClipped(const QAbstractButton &button)
{
    const QString text = withoutAccelerators(button.text());
    if (text.isEmpty())
        return false;
    const QSize needed = button.sizeHint();
    return needed.width() > button.width() + 2 && button.width() > 0 &&
           button.fontMetrics().horizontalAdvance(text) > button.contentsRect().width();
}

void addMenu(std::vector<SeenText> &texts, const QString &window, const QList<QAction *> &items,
             const QString &place)
{
    for (const QAction *item : items) {
        if (item->isSeparator() || !item->isVisible())
            continue;
        texts.push_back({window, place + QLatin1Char('/') + item->objectName(),
                         withoutAccelerators(item->text())});
        if (item->menu())
            addMenu(texts, window, item->menu()->actions(),
                    place + QLatin1Char('/') + item->objectName());
    }
}

// Every text `window` shows now: its title, menus, labels, buttons, boxes, lists, the stage's
// labels and the caption bar.
void collect(std::vector<SeenText> &texts, const QString &name, QMdiSubWindow *sub)
{
    QWidget *window = sub->widget();
    texts.push_back({name, QStringLiteral("title"), sub->windowTitle()});
    if (const auto *child = qobject_cast<ChildWindow *>(window))
        addMenu(texts, name, child->menuActions(), QStringLiteral("menu"));
    for (QWidget *widget : window->findChildren<QWidget *>()) {
        if (!widget->isVisibleTo(window))
            continue;
        const QString place = placeOf(widget, window);
        const auto add = [&](const QString &text, bool clipped = false, bool figures = false) {
            if (!text.trimmed().isEmpty())
                texts.push_back({name, place, text, clipped, figures});
        };
        if (const auto *label = qobject_cast<StageLabel *>(widget)) {
            const auto *stage = qobject_cast<const Stage *>(label->parentWidget());
            add(label->text(), stage && labelTextShortened(*label, stage->grid()));
        } else if (const auto *label = qobject_cast<QLabel *>(widget)) {
            add(label->textFormat() == Qt::PlainText
                    ? label->text()
                    : QTextDocumentFragment::fromHtml(label->text()).toPlainText(),
                labelClipped(*label));
        } else if (const auto *button = qobject_cast<QAbstractButton *>(widget)) {
            add(withoutAccelerators(button->text()), buttonClipped(*button));
        } else if (const auto *box = qobject_cast<QLineEdit *>(widget)) {
            add(box->text(), false, true);
        } else if (const auto *group = qobject_cast<QGroupBox *>(widget)) {
            add(withoutAccelerators(group->title()));
        } else if (const auto *edit = qobject_cast<QTextEdit *>(widget)) {
            add(edit->toPlainText());
        } else if (const auto *combo = qobject_cast<QComboBox *>(widget)) {
            for (int index = 0; index < combo->count(); ++index)
                add(combo->itemText(index));
        } else if (const auto *tabs = qobject_cast<QTabBar *>(widget)) {
            for (int index = 0; index < tabs->count(); ++index)
                add(withoutAccelerators(tabs->tabText(index)));
        } else if (const auto *table = qobject_cast<QTableWidget *>(widget)) {
            for (int column = 0; column < table->columnCount(); ++column) {
                if (const QTableWidgetItem *head = table->horizontalHeaderItem(column))
                    add(head->text());
                for (int row = 0; row < table->rowCount(); ++row) {
                    if (const QTableWidgetItem *cell = table->item(row, column))
                        add(cell->text());
                }
            }
        } else if (const auto *tree = qobject_cast<QTreeWidget *>(widget)) {
            for (int column = 0; column < tree->columnCount(); ++column)
                add(tree->headerItem()->text(column));
            for (int top = 0; top < tree->topLevelItemCount(); ++top) {
                for (int column = 0; column < tree->columnCount(); ++column)
                    add(tree->topLevelItem(top)->text(column));
            }
        } else if (const auto *caption = qobject_cast<CaptionBar *>(widget)) {
            add(caption->shownLines().join(QLatin1Char('\n')));
            add(caption->notice());
        }
    }
}

// The catalogue's texts whose finished translation is the English itself ("Start" in German),
// line by line.
std::set<QString> keptAsTheyAre(const QString &language)
{
    std::set<QString> kept;
    QFile file(QStringLiteral(QUORVANE_DATA_DIR "/../translations/quorvane_%1.ts").arg(language));
    if (!file.open(QIODevice::ReadOnly))
        qFatal("no catalogue for %s", qPrintable(language));
    QXmlStreamReader xml(&file);
    QString source;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == QLatin1String("source")) {
            source = xml.readElementText();
        } else if (xml.name() == QLatin1String("translation")) {
            const bool finished = xml.attributes().value(QLatin1String("type")).isEmpty();
            const QString translation = xml.readElementText();
            const QStringList translatedLines = linesOf(withoutAccelerators(translation));
            for (const QString &line : linesOf(withoutAccelerators(source))) {
                if (finished && translatedLines.contains(line))
                    kept.insert(line);
            }
        }
    }
    return kept;
}

// Whether `line` is kept as it is by the catalogue, as a whole or as a pattern filled in
// ("Version %1" kept in German shows "Version 4.0.0").
bool isKept(const std::set<QString> &kept, const QString &line)
{
    if (kept.contains(line))
        return true;
    return std::any_of(kept.begin(), kept.end(), [&line](const QString &pattern) {
        if (!pattern.contains(QLatin1Char('%')))
            return false;
        QString expression = QRegularExpression::escape(pattern);
        expression.replace(QRegularExpression(QStringLiteral("\\\\%\\d|%\\d")),
                           QStringLiteral(".+"));
        return QRegularExpression(QRegularExpression::anchoredPattern(expression))
            .match(line)
            .hasMatch();
    });
}

// Texts that are the same in every language: figures and signs, a single letter (x, y), web
// addresses, and names: the brand, its maker, the program's own name.
bool speaksEveryLanguage(const QString &line)
{
    QString words = line;
    static const QRegularExpression address(QStringLiteral("\\b(https?://|www\\.)\\S+"));
    words.remove(address);
    for (const QString &name : {QStringLiteral("Quorvane"), QStringLiteral("Tolvenbrook Software"),
                                QStringLiteral("Tolvenbrook"), QCoreApplication::applicationName()})
        words.remove(name, Qt::CaseInsensitive);
    static const QRegularExpression letters(QStringLiteral("\\p{L}"));
    qsizetype count = 0;
    for (auto match = letters.globalMatch(words); match.hasNext(); match.next())
        ++count;
    return count <= 1;
}

// A figure written with a full stop: "3.7", " .5", "-.25"; a version number (1.2.3) is none.
bool hasFullStopFigure(const QString &text)
{
    static const QRegularExpression version(
        QStringLiteral("\\d+\\.\\d+\\.\\d+|(Version|Versión|Versão|الإصدار)\\s*\\d+(\\.\\d+)+"),
        QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression figure(QStringLiteral("\\d\\.\\d|(^|[\\s\\-\u2212(])\\.\\d"));
    QString withoutVersions = text;
    withoutVersions.remove(version);
    return figure.match(withoutVersions).hasMatch();
}

// In a right-to-left language the stage does not mirror: an arrow drawn at 0° on the window's
// stage has its magenta head to the right of its blue shaft, in pixels.
QString stageMirrored(Stage &stage)
{
    if (stage.layoutDirection() != Qt::LeftToRight)
        return QStringLiteral("the stage is laid out right to left");
    const QImage before = stage.grab().toImage();
    Arrow probe(
        stage.addLine(QStringLiteral("languageProbe"), 0, {{0, 0}, {0, 0}, colours::blue, 4}),
        stage.addLine(QStringLiteral("languageProbe"), 1, {{0, 0}, {0, 0}, colours::magenta, 4}));
    probe.place({1000, stage.designSize().height() - 400}, 4, 0);
    const QImage after = stage.grab().toImage();
    probe.hide();
    InkSpan shaft;
    InkSpan head;
    for (int x = 0; x < after.width(); ++x) {
        for (int y = 0; y < after.height(); ++y) {
            if (before.pixel(x, y) == after.pixel(x, y))
                continue;
            InkSpan &span = QColor(after.pixel(x, y)) == colours::magenta ? head : shaft;
            if (QColor(after.pixel(x, y)) == colours::magenta ||
                QColor(after.pixel(x, y)) == colours::blue) {
                span.first = span.found() ? span.first : x;
                span.last = x;
            }
        }
    }
    if (!shaft.found() || !head.found())
        return QStringLiteral("an arrow at 0° was not drawn");
    return head.centre() > shaft.centre() ? QString()
                                          : QStringLiteral("an arrow at 0° points left");
}

enum class Role
{
    Lesson,
    SelfTest,
    Other
};

Role roleOf(const WindowEntry &entry)
{
    if (entry.kind != WindowEntry::Kind::Stage)
        return Role::Other;
    const QString under =
        entry.menu.under ? QString::fromLatin1(entry.menu.under->name) : QString();
    if (under == QLatin1String("mnuSelfT"))
        return Role::SelfTest;
    if (under == QLatin1String("mnuExplore"))
        return Role::Other;
    return Role::Lesson;
}

// Runs every run a window's buttons start to its end on the fake clock, looking at the window
// every few seconds on the way.
void playEveryRun(ProgramDriver &program, std::vector<SeenText> &texts, const QString &name,
                  QMdiSubWindow *sub, StageWindow &window)
{
    const QList<QPushButton *> buttons = window.stage().findChildren<QPushButton *>();
    for (QPushButton *button : buttons) {
        if (!button->isVisibleTo(&window) || !button->isEnabled())
            continue;
        button->click();
        // No lesson runs longer than this; one that did would be stopped by runUntilIdle.
        constexpr double longestRun = 600;
        for (double waited = 0; window.running() && waited < longestRun; waited += 3) {
            program.services.clock.advance(3);
            collect(texts, name, sub);
        }
        program.services.clock.runUntilIdle();
        collect(texts, name, sub);
    }
}

// A self test's new problem, answered and checked, so its figures, answer review, student's
// arrow and feedback line are shown.
void answerAProblem(ProgramDriver &program, std::vector<SeenText> &texts, const QString &name,
                    QMdiSubWindow *sub, StageWindow &window)
{
    if (auto *next = window.findChild<QPushButton *>(QStringLiteral("cmdNew")))
        next->click();
    program.services.clock.runUntilIdle();
    collect(texts, name, sub);
    for (QLineEdit *box : window.findChildren<QLineEdit *>()) {
        if (box->isEnabled() && !box->isReadOnly() && box->isVisibleTo(&window))
            box->setText(QStringLiteral("7"));
    }
    if (auto *check = window.findChild<QPushButton *>(QStringLiteral("cmdCheckAnswer")))
        check->click();
    program.services.clock.runUntilIdle();
    collect(texts, name, sub);
}

// Every window of the catalog opened in `language` at `size`, every lesson run to its end and
// a problem of every self test answered.
Seen run(const QString &language, QSize size)
{
    Seen seen;
    ResultsFolder folder;
    ResultsBook book(folder.path());
    ProgramDriver program;
    program.services.services.results = &book;
    program.main->showNormal();
    QCoreApplication::processEvents();
    program.main->resize(size);
    program.choose(QStringLiteral("mnuLanguage_") + language);
    QCoreApplication::sendPostedEvents();
    const bool rightToLeft = NumberConventionOf(language).rightToLeft;
    if (program.main->layoutDirection() != (rightToLeft ? Qt::RightToLeft : Qt::LeftToRight))
        seen.faults.append(QStringLiteral("main window: not laid out in the language's direction"));
    addMenu(seen.texts, QStringLiteral("main"), program.main->menuBar()->actions(),
            QStringLiteral("menu"));

    // A message a window shows is read and closed, as a student would.
    QString shownWindow;
    QTimer messages;
    QObject::connect(&messages, &QTimer::timeout, [&] {
        if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
            seen.texts.push_back({shownWindow, QStringLiteral("message"), box->text()});
            for (const QAbstractButton *button : box->buttons())
                seen.texts.push_back(
                    {shownWindow, QStringLiteral("message/button"), button->text()});
            box->reject();
        }
    });
    messages.start(20);

    for (const WindowEntry &entry : windowCatalog()) {
        const QString name = QString::fromLatin1(entry.name);
        shownWindow = name;
        program.main->openChild(name);
        QCoreApplication::sendPostedEvents();
        QMdiSubWindow *sub = program.main->subWindow(name);
        if (!sub) {
            seen.faults.append(name + QStringLiteral(": did not open"));
            continue;
        }
        collect(seen.texts, name, sub);
        if (rightToLeft && sub->widget()->layoutDirection() != Qt::RightToLeft)
            seen.faults.append(name + QStringLiteral(": not laid out right to left"));
        if (auto *window = qobject_cast<StageWindow *>(sub->widget())) {
            if (roleOf(entry) == Role::Lesson)
                playEveryRun(program, seen.texts, name, sub, *window);
            else if (roleOf(entry) == Role::SelfTest)
                answerAProblem(program, seen.texts, name, sub, *window);
            if (rightToLeft) {
                const QString mirrored = stageMirrored(window->stage());
                if (!mirrored.isEmpty())
                    seen.faults.append(name + QStringLiteral(": ") + mirrored);
            }
        }
        // Anything a window opened on the way (its directions) is looked at too.
        for (QMdiSubWindow *other : program.area()->subWindowList()) {
            const QString otherName = other->widget()->objectName();
            if (other != sub && otherName != QLatin1String("frmWelcome") && other->isVisible())
                collect(seen.texts, otherName, other);
        }
        sub->close();
        QCoreApplication::sendPostedEvents();
    }
    return seen;
}

QString quoted(const SeenText &seen, const QString &line)
{
    return QStringLiteral("%1 | %2 | \"%3\"").arg(seen.window, seen.place, line);
}

} // namespace

// Over English and the five languages, with every window open and every lesson run: no text of
// the program is left in English, none is cut short where the English is not, figures use the
// language's separator, and in Arabic the windows read right to left over a stage that does not
// mirror. A failure lists every text at fault, by language and window.
class LanguagesTest : public QObject
{
    Q_OBJECT

private slots:
    void everyWindowSpeaksTheLanguage_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::newRow("1024x768") << QSize(1024, 768);
        QTest::newRow("800x600") << QSize(800, 600);
    }
    void everyWindowSpeaksTheLanguage()
    {
        QFETCH(QSize, size);
        const Seen english = run(QStringLiteral("en"), size);
        QVERIFY2(english.faults.isEmpty(), qPrintable(english.faults.join(QLatin1Char('\n'))));
        std::set<QString> englishLines;
        std::set<QString> clippedInEnglish;
        for (const SeenText &seen : english.texts) {
            if (seen.figuresOnly)
                continue;
            for (const QString &line : linesOf(seen.text))
                englishLines.insert(line);
            if (seen.clipped)
                clippedInEnglish.insert(seen.window + QLatin1Char('|') + seen.place);
        }
        QVERIFY(englishLines.contains(QStringLiteral("Relative Value Scale")));

        QStringList faults;
        for (const QString &language : languages.mid(1)) {
            const Seen shown = run(language, size);
            for (const QString &fault : shown.faults)
                faults.append(language + QStringLiteral(" | ") + fault);
            const std::set<QString> kept = keptAsTheyAre(language);
            std::set<QString> reported;
            const auto report = [&](const QString &kind, const SeenText &seen,
                                    const QString &line) {
                const QString fault = language + QStringLiteral(" | ") + kind +
                                      QStringLiteral(" | ") + quoted(seen, line);
                if (reported.insert(fault).second)
                    faults.append(fault);
            };
            for (const SeenText &seen : shown.texts) {
                if (hasFullStopFigure(seen.text))
                    report(QStringLiteral("full stop in a figure"), seen, seen.text.simplified());
                // Each language is listed in its own name in every language.
                if (seen.figuresOnly || seen.place.contains(QStringLiteral("mnuLanguage_")))
                    continue;
                if (seen.clipped &&
                    !clippedInEnglish.contains(seen.window + QLatin1Char('|') + seen.place))
                    report(QStringLiteral("cut short"), seen, seen.text.simplified());
                for (const QString &line : linesOf(seen.text)) {
                    if (englishLines.contains(line) && !speaksEveryLanguage(line) &&
                        !isKept(kept, line))
                        report(QStringLiteral("untranslated"), seen, line);
                }
            }
        }
        faults.sort();
        // The whole list, one fault a line: a failure message alone would be cut short.
        std::map<QString, int> byWindow;
        for (const QString &fault : faults) {
            qInfo().noquote() << fault;
            const QStringList parts = fault.split(QStringLiteral(" | "));
            ++byWindow[parts.value(1) + QStringLiteral(" in ") + parts.value(2)];
        }
        QStringList summary;
        for (const auto &[where, count] : byWindow)
            summary.append(QStringLiteral("%1: %2").arg(where).arg(count));
        QVERIFY2(faults.isEmpty(), qPrintable(QStringLiteral("%1 faults (listed above):\n%2")
                                                  .arg(faults.size())
                                                  .arg(summary.join(QLatin1Char('\n')))));
    }
};

QTEST_MAIN(LanguagesTest)
#include "tst_languages.moc"
