#include "shell/TermsWindow.h"

#include "runtime/canvas/Stage.h"
#include "shell/Artwork.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QButtonGroup>
#include <QCloseEvent>
#include <QIcon>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QVBoxLayout>

namespace quorvane {

namespace {

// The window is laid out at 9420 x 8490 twips with its frame; this is what lies inside.
constexpr QSizeF clientTwips{9330, 8070};

} // namespace

namespace {

// A plain top-level widget reaches assistive technology as an untitled client area; the terms
// window is a dialog the student must answer, and is announced as one with its title.
QAccessibleInterface *termsWindowAccessible(const QString &className, QObject *object)
{
    if (className == QLatin1String("quorvane::TermsWindow") && object->isWidgetType())
        return new QAccessibleWidget(static_cast<QWidget *>(object), QAccessible::Dialog);
    return nullptr;
}

} // namespace

TermsWindow::TermsWindow(const QString &termsText, QWidget *parent)
    // A dialog with a close box only: nothing to minimise or maximise.
    : QWidget(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint),
      termsText_(termsText)
{
    static const bool accessibleAsDialog = [] {
        QAccessible::installFactory(termsWindowAccessible);
        return true;
    }();
    Q_UNUSED(accessibleAsDialog);
    setObjectName(QStringLiteral("frmAgree"));
    setWindowTitle(tr("License"));
    setWindowIcon(QIcon(smallLogo()));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    stage_ = new Stage(clientTwips, palette().color(QPalette::Window), this);
    layout->addWidget(stage_);
    setFixedSize((clientTwips / referenceTwipsPerPixel).toSize());

    stage_->addLabel(QStringLiteral("Label1"), {2400, 240, 3855, 495},
                     tr("Software License Agreement"),
                     {QStringLiteral("MS Sans Serif"), 12, true, false, false});
    // The strip runs past both edges; its leading spaces push the sentence to the middle.
    // Its background is the classic title-bar text colour, white.
    stage_->addLabel(QStringLiteral("Label2"), {-1200, 720, 11895, 375},
                     QString(40, QLatin1Char(' ')) +
                         tr("You must read the License Agreement in order to continue."),
                     {QStringLiteral("MS Sans Serif"), 9.75, true, false, false}, colours::white);

    auto *text = new QPlainTextEdit;
    text->setObjectName(QStringLiteral("Text1"));
    text->setAccessibleName(tr("License Agreement"));
    text->setReadOnly(true);
    text->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    QPalette textLook = text->palette();
    textLook.setColor(QPalette::Base, colours::white);
    textLook.setColor(QPalette::Text, colours::black);
    text->setPalette(textLook);
    // The text keeps its CR LF; the box shows each as one line break.
    QString shown = termsText;
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text->setPlainText(shown);
    stage_->place(text, {1200, 1440, 7095, 4695});

    accept_ = new QRadioButton(tr("I accept terms of the  License."));
    accept_->setObjectName(QStringLiteral("Option1"));
    auto *refuse = new QRadioButton(tr("I do not accept terms of the  License."));
    refuse->setObjectName(QStringLiteral("Option2"));
    auto *choice = new QButtonGroup(this);
    choice->addButton(accept_);
    choice->addButton(refuse);
    stage_->place(accept_, {3480, 6360, 2655, 255});
    stage_->place(refuse, {3480, 6720, 3255, 255});

    auto *nextButton =
        stage_->addButton(QStringLiteral("Command1"), {2640, 7200, 1815, 615}, tr("Next >"));
    auto *cancelButton =
        stage_->addButton(QStringLiteral("Command2"), {4920, 7200, 1575, 615}, tr("Cancel"));
    connect(nextButton, &QPushButton::clicked, this, &TermsWindow::next);
    connect(cancelButton, &QPushButton::clicked, this, [this] { decide(false); });

    if (const QScreen *screen = this->screen()) {
        QRect placed = rect();
        placed.moveCenter(screen->availableGeometry().center());
        move(placed.topLeft());
    }
}

void TermsWindow::next()
{
    decide(accept_->isChecked());
}

void TermsWindow::decide(bool accept)
{
    if (decided_)
        return;
    decided_ = true;
    if (accept)
        emit accepted();
    else
        emit declined();
}

void TermsWindow::closeEvent(QCloseEvent *event)
{
    decide(false);
    QWidget::closeEvent(event);
}

} // namespace quorvane
