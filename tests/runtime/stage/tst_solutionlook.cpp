#include "runtime/stage/AngleArc.h"
#include "runtime/stage/StageLabel.h"
#include "support/ProgramDriver.h"
#include "support/StageLook.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

using namespace quorvane;
using namespace quorvane::testing;

namespace {

const QStringList angleWindows = {"frmVector1",   "frmVector1T", "frmVector2A",
                                  "frmVector2AT", "frmVector2B", "frmVector2BT"};

// The texts the solution adds beside the window's own: the arcs' labels, the student's label,
// the components check box and table, and the feedback line.
bool addedText(const QWidget *widget)
{
    const QString name = widget->objectName();
    return name.endsWith(QLatin1String("ArcLabel")) || name == QLatin1String("studentLabel") ||
           name == QLatin1String("chkComponents") || name.startsWith(QLatin1String("Components")) ||
           name == QLatin1String("Feedback");
}

// A panel is a label without words: the feedback line lies on its answer table's panel.
bool isText(const QWidget *widget)
{
    if (const auto *label = qobject_cast<const StageLabel *>(widget))
        return !label->caption().trimmed().isEmpty();
    return qobject_cast<const QLabel *>(widget) || qobject_cast<const QLineEdit *>(widget) ||
           qobject_cast<const QAbstractButton *>(widget);
}

// Pairs of shown texts, one of them added, that cover each other (a table's own columns lie on
// its panel, and are not counted).
QStringList overlaps(const Stage &stage)
{
    QStringList found;
    const QList<QWidget *> widgets = stage.findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
    for (const QWidget *added : widgets) {
        if (!added->isVisible() || !isText(added) || !addedText(added))
            continue;
        for (const QWidget *other : widgets) {
            if (other == added || !other->isVisible() || !isText(other))
                continue;
            const bool sameTable = added->objectName().startsWith(QLatin1String("Components")) &&
                                   other->objectName().startsWith(QLatin1String("Components"));
            if (!sameTable && added->geometry().intersects(other->geometry()))
                found.append(added->objectName() + QLatin1Char('/') + other->objectName());
        }
    }
    return found;
}

} // namespace

// The angle windows after a run at a classroom's 1024 x 768, with the components shown and
// not: what the solution adds stands clear of every other text. The pictures are left in the
// build's tests/look folder.
class SolutionLookTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QDir().mkpath(renderFolder()); }

    void addedTextsCoverNoOtherText_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<bool>("components");
        for (const QString &window : angleWindows) {
            QTest::addRow("%s", qPrintable(window)) << window << false;
            QTest::addRow("%s with components", qPrintable(window)) << window << true;
        }
    }
    void addedTextsCoverNoOtherText()
    {
        QFETCH(QString, window);
        QFETCH(bool, components);
        ProgramDriver program;
        program.services.services.showComponents = components;
        LookedAt look(program, window, QSize(1024, 768));
        look.playToEnd(QStringLiteral("3"));
        look.save(components ? QStringLiteral("-components") : QString());
        const QStringList found = overlaps(look.stage());
        QVERIFY2(found.isEmpty(), qPrintable(found.join(QStringLiteral(", "))));
        auto *table = look.stage().findChild<QWidget *>(QStringLiteral("Components"));
        QVERIFY(table);
        QCOMPARE(table->isVisible(), components);
    }
};

QTEST_MAIN(SolutionLookTest)
#include "tst_solutionlook.moc"
