// The files the program writes keep one format whatever the student's language: the full stop
// as the decimal separator, ISO 8601 times. A teacher's spreadsheet and the next version of the
// program read them the same from every classroom.
#include "results/ResultsBook.h"
#include "results/ResultsCsv.h"
#include "results/ResultsStore.h"
#include "results/ResultsWindow.h"
#include "runtime/core/CheckRecord.h"
#include "runtime/core/Grading.h"
#include "runtime/core/LessonState.h"
#include "runtime/core/ProblemSetFile.h"
#include "runtime/program/LanguageChoice.h"
#include "shell/MainMenu.h"
#include "support/ResultsFixture.h"

#include <QFile>
#include <QLocale>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

using namespace quorvane;

namespace {

QByteArray contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A prepared problem recorded with Record Data, and a graded check exported for a teacher, both
// with fractions in every figure, written in a folder of their own.
struct WrittenFiles
{
    QByteArray goodDat;
    QByteArray csv;
};

WrittenFiles writeDataFiles()
{
    const QTemporaryDir folder;
    LessonState state;
    state.setMagA = 2.5;
    state.setMagB = 0.75;
    state.setMagC = 1;
    state.setAngleB = 120.5;
    state.setAngleA = 0;
    state.setTurnC = -30.25;
    const QString goodDat = folder.filePath(QStringLiteral("good.dat"));
    AppendProblemSet(goodDat, state);

    const Check check = GradeAtAnAngle({6.0827625302982, 34.7150032524721}, {6.08, 34.71}, 7.5, 0.5,
                                       {{3.5, 60}, {4, 0}}, {QStringLiteral("6.1"), "35,2"});
    CheckRecord record = RecordOf(check);
    record.time = QDateTime(QDate(2026, 3, 1), QTime(9, 30, 15, 250), Qt::OffsetFromUTC, 3600);
    record.test = QStringLiteral("frmVector2AT");
    record.login = QStringLiteral("kim");
    const QString results = folder.filePath(QStringLiteral("results.sqlite"));
    const QString csv = folder.filePath(QStringLiteral("export.csv"));
    {
        ResultsStore store(results);
        if (!store.append(record))
            return {};
        if (!ExportResultsCsv(store, csv, [](const QString &test) {
                 return test;
             }).failure.isEmpty())
            return {};
    }
    return {contents(goodDat), contents(csv)};
}

// A graded check exported for a teacher from My Results, opened in `language`: the self test
// named as the menu names it, the message told when the file was written.
struct WindowExport
{
    QByteArray csv;
    QStringList told;
};

WindowExport exportFromMyResults(const QString &language)
{
    const QTemporaryDir folder;
    const QTemporaryDir settings;
    LanguageChoice choice(settings.filePath(QStringLiteral("settings.ini")), {});
    choice.choose(language);
    CheckRecord record =
        RecordOf(GradeAtAnAngle({6.0827625302982, 34.7150032524721}, {6.08, 34.71}, 7.5, 0.5,
                                {{3.5, 60}, {4, 0}}, {QStringLiteral("6.1"), "35,2"}));
    record.time = QDateTime(QDate(2026, 3, 1), QTime(9, 30, 15, 250), Qt::OffsetFromUTC, 3600);
    record.test = QStringLiteral("frmVector2AT");
    ResultsBook book(folder.filePath(QStringLiteral("results.sqlite")));
    if (!book.store().append(record))
        return {};
    testing::MessageCatcher messages;
    ResultsWindow window(book, selfTestNames(), QLocale());
    const QString csv = folder.filePath(QStringLiteral("export.csv"));
    window.setExportChooser([csv] { return csv; });
    window.findChild<QPushButton *>(QStringLiteral("cmdExport"))->click();
    if (!QTest::qWaitFor([&window] { return !window.exporting(); }))
        return {};
    return {contents(csv), messages.texts()};
}

} // namespace

class DataFormatsTest : public QObject
{
    Q_OBJECT

private slots:
    void byteForByteTheSameInEveryLanguage_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QLocale>("locale");
        QTest::newRow("German") << "de" << QLocale(QLocale::German, QLocale::Germany);
        QTest::newRow("French") << "fr" << QLocale(QLocale::French, QLocale::France);
        QTest::newRow("Brazilian Portuguese")
            << "pt_BR" << QLocale(QLocale::Portuguese, QLocale::Brazil);
        QTest::newRow("Arabic") << "ar" << QLocale(QLocale::Arabic, QLocale::Egypt);
    }
    void byteForByteTheSameInEveryLanguage()
    {
        QFETCH(QString, language);
        QFETCH(QLocale, locale);
        const WrittenFiles english = writeDataFiles();
        QCOMPARE(english.goodDat, QByteArray(" 2.5 , .75 , 1 , 120.5 , 0 ,-30.25 \r\n"));
        QVERIFY(
            english.csv.endsWith("\r\n2026-03-01T09:30:15.250+01:00,kim,frmVector2AT,3.5; 4,60; "
                                 "0,6.1,\"35,2\",6.08,34.71,-.3,-.9,Correct.\r\n"));

        const QTemporaryDir settings;
        LanguageChoice choice(settings.filePath(QStringLiteral("settings.ini")), {});
        choice.choose(language);
        const QLocale chosen;
        QLocale::setDefault(locale);
        // The language is in force: its catalogue and a locale that writes no full stop.
        QVERIFY(QCoreApplication::translate("MainMenu", "Help") != QStringLiteral("Help"));
        QVERIFY(QLocale().toString(2.5) != QStringLiteral("2.5"));
        const WrittenFiles translated = writeDataFiles();
        QLocale::setDefault(chosen);

        QCOMPARE(translated.goodDat, english.goodDat);
        QCOMPARE(translated.csv, english.csv);
    }

    // My Results shows the self tests and its message in the student's language, and writes
    // the export as every other language does.
    void exportFromMyResultsIsTheSameInEveryLanguage_data()
    {
        QTest::addColumn<QString>("language");
        QTest::newRow("German") << "de";
        QTest::newRow("Arabic") << "ar";
    }
    void exportFromMyResultsIsTheSameInEveryLanguage()
    {
        QFETCH(QString, language);
        const WindowExport english = exportFromMyResults(QStringLiteral("en"));
        QVERIFY(english.csv.endsWith(",General Method Test,3.5; 4,60; 0,6.1,\"35,2\",6.08,34.71,"
                                     "-.3,-.9,Correct.\r\n"));
        const WindowExport translated = exportFromMyResults(language);
        QCOMPARE(translated.csv, english.csv);
        QCOMPARE(translated.told.size(), 1);
        QVERIFY(translated.told != english.told);
    }
};

QTEST_MAIN(DataFormatsTest)
#include "tst_dataformats.moc"
