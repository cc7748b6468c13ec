#pragma once

#include "results/ResultsBook.h"
#include "runtime/exercise/StageWindow.h"
#include "shell/WindowCatalog.h"
#include "support/TestServices.h"

#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTimer>
#include <memory>

namespace quorvane::testing {

// A results file in a folder of its own, never the program's data folder.
struct ResultsFolder
{
    QString path(const QString &name = QStringLiteral("results.sqlite")) const
    {
        return dir.filePath(name);
    }
    QTemporaryDir dir;
};

// Adds `count` made-up records of one self test straight to the results file at `path`, in one
// statement: a long history in a moment. The store makes the file first.
inline bool fillResults(const QString &path, int count,
                        const QString &test = QStringLiteral("frmVector3AT"))
{
    if (!ResultsStore(path).open())
        return false;
    const QString name = QStringLiteral("fill-") + path;
    bool filled = false;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(path);
        QSqlQuery fill(db);
        filled =
            db.open() &&
            fill.exec(
                QStringLiteral(
                    "INSERT INTO checks (time_ms, utc_offset, test, login, given_magnitudes, "
                    "given_directions, typed_magnitude, typed_direction, answer_magnitude, "
                    "answer_direction, magnitude_error, direction_error, mistake) WITH RECURSIVE "
                    "n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %1) SELECT "
                    "1767225600000 + i * 1000, 0, '%2', 'kim', '3; 4', '0; 0', i, '0', '7', '0', "
                    "'1.5', '-2', '' FROM n")
                    .arg(count)
                    .arg(test));
        if (!filled)
            qWarning("%s", qPrintable(fill.lastError().text()));
    }
    QSqlDatabase::removeDatabase(name);
    return filled;
}

// Every message box that opens while it lives is read and closed.
class MessageCatcher
{
public:
    MessageCatcher()
    {
        poll_.setInterval(2);
        QObject::connect(&poll_, &QTimer::timeout, [this] { catchOpen(); });
        poll_.start();
    }
    // Closes any box open now; call after the last step whose message is expected.
    const QStringList &texts()
    {
        catchOpen();
        return texts_;
    }

private:
    void catchOpen()
    {
        for (QWidget *widget : QApplication::topLevelWidgets()) {
            auto *box = qobject_cast<QMessageBox *>(widget);
            if (box && box->isVisible() && !seen_.contains(box)) {
                seen_.append(box);
                texts_.append(box->text());
                box->accept();
            }
        }
    }

    QTimer poll_;
    QStringList texts_;
    QList<QMessageBox *> seen_;
};

// One self test by window name, on virtual time, recording into `book`: a new problem and a
// check with the given typed answers.
struct RecordingSelfTest
{
    RecordingSelfTest(const QString &name, ResultsLog *book, std::uint64_t seed = 1)
        : services(seed)
    {
        services.services.results = book;
        window.reset(qobject_cast<StageWindow *>(makeStageWindow(name, services.services)));
        if (!window)
            qFatal("no such self test");
    }

    // The answer table's six boxes, in their usual order (not the multiple-vectors test's boxes
    // kept out of sight for its maintenance).
    QList<QLineEdit *> boxes() const
    {
        QList<QLineEdit *> table;
        for (QLineEdit *box : window->findChildren<QLineEdit *>()) {
            if (box->accessibleName() != QStringLiteral("Kept for recording"))
                table.append(box);
        }
        return table;
    }
    QPushButton *button(const QString &text) const
    {
        for (QPushButton *button : window->findChildren<QPushButton *>()) {
            if (button->text() == text)
                return button;
        }
        qFatal("no such button");
    }
    void runToEnd(QPushButton *button)
    {
        button->click();
        while (window->running())
            services.clock.advance(0.05);
    }
    // The student's two boxes are the first two the window made.
    void check(const QString &magnitude, const QString &direction)
    {
        runToEnd(button(QStringLiteral("New Problem")));
        boxes().at(0)->setText(magnitude);
        boxes().at(1)->setText(direction);
        runToEnd(button(QStringLiteral("Check Answer")));
    }

    TestServices services;
    std::unique_ptr<StageWindow> window;
};

} // namespace quorvane::testing
