/*
 * Draws the welcome screen into an image and checks it by counting pixels inside rectangles given
 * in twips. The stage turns each rectangle into pixels and a test on the colour picks those that
 * count, so text is judged by how much dark it leaves, not by its letters. A second image is taken
 * after the version line is cleared.
 */
#include "runtime/canvas/Twips.h"
#include "shell/WelcomeScreen.h"

#include <QImage>
#include <QTest>

using namespace quorvane;

// The welcome screen as a student first sees it, drawn offscreen.
class WelcomeRenderTest : public QObject
{
    Q_OBJECT

private slots:
    void rendersTheLayout()
    {
        WelcomeScreen welcome;
        welcome.setVersionLine(QStringLiteral("Version 4.0.0"));
        welcome.resize(1008, 656); // 15120 x 9840 twips at 15 twips a pixel
        welcome.show();
        // Delivers the events still queued after the resize and show, before the picture is taken.
        QCoreApplication::sendPostedEvents();
        const QImage image = welcome.grab().toImage();
        image.save(QStringLiteral(QUORVANE_APP_DIR "/../tests/frmWelcome.png"));

        const Stage &stage = welcome.stage();
        const auto inTwips = [&](const TwipRect &rect) {
            // Clipped to the image, so that a rectangle reaching past the border does not lead to
            // reading a pixel outside it.
            return stage.toPixels(rect.toRectF()).toRect().intersected(image.rect());
        };
        const auto countPixels = [&](const TwipRect &rect, auto &&matches) {
            int count = 0;
            const QRect area = inTwips(rect);
            for (int y = area.top(); y <= area.bottom(); ++y) {
                for (int x = area.left(); x <= area.right(); ++x)
                    count += matches(QColor(image.pixel(x, y))) ? 1 : 0;
            }
            return count;
        };
        const auto dark = [](const QColor &colour) { return colour.lightness() < 80; };
        const auto notBackground = [](const QColor &colour) {
            return colour != colours::lightCyan;
        };

        QCOMPARE(QColor(image.pixel(5, 5)), colours::lightCyan);
        // The title, the version line, "Version 4.0" and the maker's name are written...
        QVERIFY(countPixels({3120, 720, 8895, 975}, dark) > 200);
        QVERIFY(countPixels({5520, 5160, 4335, 855}, dark) > 100);
        QVERIFY(countPixels({4440, 6480, 6855, 735}, dark) > 100);
        QVERIFY(countPixels({5760, 8880, 4215, 495}, dark) > 100);
        // ...the logo fills its picture, and nothing is drawn between the texts.
        QVERIFY(countPixels({5760, 1920, 3615, 3015}, notBackground) > 5000);
        QCOMPARE(countPixels({120, 3000, 4000, 3000}, notBackground), 0);

        // Reopened later, the version line stays empty.
        welcome.setVersionLine(QString());
        // The first image is a snapshot, and countPixels stays bound to it, so the cleared line
        // needs a new grab and a count of its own.
        const QImage reopened = welcome.grab().toImage();
        int darkInVersionLine = 0;
        const QRect line = inTwips({5520, 5160, 4335, 855});
        for (int y = line.top(); y <= line.bottom(); ++y) {
            for (int x = line.left(); x <= line.right(); ++x)
                darkInVersionLine += dark(QColor(reopened.pixel(x, y))) ? 1 : 0;
        }
        QCOMPARE(darkInVersionLine, 0);
    }
};

QTEST_MAIN(WelcomeRenderTest)
#include "tst_welcomerender.moc"
