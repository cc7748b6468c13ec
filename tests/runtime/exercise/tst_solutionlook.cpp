#include "runtime/canvas/AngleArc.h"
#include "runtime/canvas/StageLabel.h"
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

} // namespace

// The angle windows after a run at a classroom's 1024 x 768, with the components shown and
// not, rendered for a look: the pictures are left in the build's tests/look folder. Where the
// solution's texts land is held by the placement property test over every window.
class SolutionLookTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QDir().mkpath(renderFolder()); }

    void solutionsRender_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<bool>("components");
        for (const QString &window : angleWindows) {
            QTest::addRow("%s", qPrintable(window)) << window << false;
            QTest::addRow("%s with components", qPrintable(window)) << window << true;
        }
    }
    void solutionsRender()
    {
        QFETCH(QString, window);
        QFETCH(bool, components);
        ProgramDriver program;
        program.services.services.showComponents = components;
        LookedAt look(program, window, QSize(1024, 768));
        look.playToEnd(QStringLiteral("3"));
        look.save(components ? QStringLiteral("-components") : QString());
        auto *table = look.stage().findChild<QWidget *>(QStringLiteral("Components"));
        QVERIFY(table);
        QCOMPARE(table->isVisible(), components);
    }
};

QTEST_MAIN(SolutionLookTest)
#include "tst_solutionlook.moc"
