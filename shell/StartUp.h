#pragma once

#include "runtime/program/Services.h"

#include <QObject>
#include <memory>

namespace quorvane {

class DataFileError;
class MainWindow;
class TermsWindow;

// The program's start: the terms of use if they are not yet accepted, then the main window with
// the angle table loaded and the welcome screen. It never ends the process itself; it reports
// the end and its exit status through finished(), so it can be driven by tests.
class StartUp final : public QObject
{
    Q_OBJECT
public:
    enum class Outcome
    {
        AwaitingTerms, // the terms window is shown
        Running,       // the main window is open
        Ended,         // the program is to end with exitCode()
    };

    // The data files are read from services.appFolder; the angle table goes into
    // services.angles.
    explicit StartUp(Services &services, QObject *parent = nullptr);
    ~StartUp() override;

    Outcome begin();
    Outcome outcome() const { return outcome_; }
    int exitCode() const { return exitCode_; }

    TermsWindow *termsWindow() const { return terms_.get(); }
    MainWindow *mainWindow() const { return main_.get(); }

signals:
    // The program is to end now, with this status: 0 when the student chose to end it,
    // non-zero when a file it needs could not be used.
    void finished(int exitCode);

private:
    QString dataFile(const QString &name) const;
    // The terms in the student's language where the program has them, else the English ones.
    QString termsFile() const;
    void showTerms(const QString &text);
    void accept();
    void openMainWindow();
    void dismissTerms();
    void fail(const DataFileError &error);
    void end(int exitCode);

    Services &services_;
    std::unique_ptr<TermsWindow> terms_;
    std::unique_ptr<MainWindow> main_;
    Outcome outcome_ = Outcome::AwaitingTerms;
    int exitCode_ = 0;
};

} // namespace quorvane
