#include "shell/StartUp.h"

#include "runtime/core/AngleTable.h"
#include "runtime/core/DataFileError.h"
#include "runtime/program/Messages.h"
#include "shell/MainWindow.h"
#include "shell/ProgramInfo.h"
#include "shell/TermsFiles.h"
#include "shell/TermsWindow.h"

#include <QDir>
#include <QFileInfo>

namespace quorvane {

StartUp::StartUp(Services &services, QObject *parent) : QObject(parent), services_(services) {}

StartUp::~StartUp() = default;

QString StartUp::dataFile(const QString &name) const
{
    return DataFilePath(services_, name);
}

QString StartUp::termsFile() const
{
    // A language shipped without its translation of the terms shows the English ones.
    const QString translated = dataFile(TermsFileName(StudentLanguage(services_)));
    return QFileInfo::exists(translated) ? translated : dataFile(QStringLiteral("license.txt"));
}

StartUp::Outcome StartUp::begin()
{
    RemoveLeftoverTemporaries(services_);
    try {
        if (!TermsAccepted(
                ReadAcceptance(WritableFilePath(services_, QStringLiteral("agree.dat"))))) {
            showTerms(ReadTermsText(termsFile()));
            return outcome_;
        }
    } catch (const DataFileError &error) {
        fail(error);
        return outcome_;
    }
    openMainWindow();
    return outcome_;
}

void StartUp::showTerms(const QString &text)
{
    terms_ = std::make_unique<TermsWindow>(text);
    connect(terms_.get(), &TermsWindow::accepted, this, &StartUp::accept);
    connect(terms_.get(), &TermsWindow::declined, this, [this] { end(0); });
    terms_->show();
    outcome_ = Outcome::AwaitingTerms;
}

void StartUp::accept()
{
    try {
        WriteAcceptance(WritableFilePath(services_, QStringLiteral("agree.dat")));
    } catch (const DataFileError &error) {
        // Not worth ending for: the student has accepted, only the record of it is lost.
        showMessage(terms_.get(),
                    error.message() + tr("\n\nThe acceptance could not be saved; the terms will "
                                         "be shown again next time."));
    }
    openMainWindow();
    if (outcome_ == Outcome::Running)
        dismissTerms();
}

void StartUp::openMainWindow()
{
    try {
        ReloadAngleTable(services_);
    } catch (const DataFileError &error) {
        // Only the angle windows need the table, and they read it again when they open and
        // refuse with this same message; every other window works without it.
        showMessage(terms_.get(), error.message());
    }
    setApplicationTitle();
    main_ = std::make_unique<MainWindow>(services_);
    connect(main_.get(), &MainWindow::closed, this, [this] { end(0); });
    outcome_ = Outcome::Running;
    main_->openAtStartUp();
}

void StartUp::dismissTerms()
{
    // Called from the terms window's own button: it may only go once that handler is done.
    terms_->hide();
    terms_.release()->deleteLater();
}

void StartUp::fail(const DataFileError &error)
{
    showMessage(terms_.get(), error.message());
    end(1);
}

void StartUp::end(int exitCode)
{
    outcome_ = Outcome::Ended;
    exitCode_ = exitCode;
    // Every window goes at once; the windows themselves are destroyed with this object.
    if (terms_)
        terms_->hide();
    if (main_)
        main_->hide();
    emit finished(exitCode);
}

} // namespace quorvane
