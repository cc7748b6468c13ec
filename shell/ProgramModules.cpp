/*
 * Puts off loading the sound and results modules until they are used, and turns a module that
 * cannot be loaded into a message while the program runs on. The lazy player and log made here
 * hold a reference to their ProgramModule and ask its entry() for an interface; entry() has root()
 * check and load the file, then casts what it finds. The reason left in error_ on that path is
 * what the lazy classes report. Because they refer to modules held inside ProgramModules, that
 * object must outlive them.
 */
#include "shell/ProgramModules.h"

#include "runtime/core/ShownPath.h"
#include "runtime/program/Messages.h"
#include "runtime/program/SoundModule.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QtDebug>
#include <unistd.h>

namespace quorvane {

namespace {

class LazyClipPlayer final : public ClipPlayer
{
public:
    explicit LazyClipPlayer(ProgramModule &module) : module_(module) {}

    void play(const QString &path) override
    {
        // Once failed_ is set, later clips neither ask for the module again nor repeat the
        // warning.
        if (!player_ && !failed_) {
            if (auto *sound = module_.entry<SoundModule>())
                player_ = sound->makePlayer();
            failed_ = !player_;
            if (failed_)
                qWarning("The narration is silent: %s", qPrintable(module_.error()));
        }
        if (player_)
            player_->play(path);
    }
    void stop() override
    {
        if (player_)
            player_->stop();
    }
    // Empty until a play() has failed, so before the first clip it gives no reason even if the
    // module is absent.
    QString silenceReason() const override
    {
        return failed_ ? QCoreApplication::translate("ProgramModules", "no sound module, %1")
                             .arg(module_.error())
                       : QString();
    }

private:
    ProgramModule &module_;
    std::unique_ptr<ClipPlayer> player_;
    bool failed_ = false;
};

class LazyResultsLog final : public ResultsLog
{
public:
    LazyResultsLog(ProgramModule &module, QString path) : module_(module), path_(std::move(path)) {}

    void record(const CheckRecord &record, QWidget *window) override
    {
        // told_ limits the message to the first result that cannot be recorded; makeWindow() has
        // no such limit and reports at each request.
        if (ResultsLog *log = opened()) {
            log->record(record, window);
        } else if (!told_) {
            told_ = true;
            openMessage(window, problem());
        }
    }
    ChildWindow *makeWindow(const std::vector<SelfTestName> &tests, QWidget *window) override
    {
        if (ResultsLog *log = opened())
            return log->makeWindow(tests, window);
        showMessage(window, problem());
        return nullptr;
    }

private:
    ResultsLog *opened()
    {
        // A failed opening leaves log_ empty, so the next use tries again, though root() makes no
        // second attempt to load the file.
        if (!log_) {
            if (auto *results = module_.entry<ResultsModule>())
                log_ = results->open(path_);
        }
        return log_.get();
    }
    QString problem() const
    {
        return QCoreApplication::translate("ProgramModules",
                                           "Your results cannot be kept or shown: %1")
            .arg(module_.error());
    }

    ProgramModule &module_;
    const QString path_;
    std::unique_ptr<ResultsLog> log_;
    bool told_ = false;
};

// Why `info` (a module or its folder) may not be loaded from, or nothing: a file that others can
// change runs their code in the student's program.
QString UnsafePlace(const QFileInfo &info)
{
    if (info.ownerId() != 0 && info.ownerId() != ::geteuid())
        return QCoreApplication::translate("ProgramModules", "%1 belongs to another user")
            .arg(ShownPath(info.absoluteFilePath()));
    // Either write bit is enough: mode 0775 is refused for its group bit, while 0755 passes this
    // test.
    if (info.permissions() & (QFileDevice::WriteGroup | QFileDevice::WriteOther))
        return QCoreApplication::translate("ProgramModules", "others may change %1")
            .arg(ShownPath(info.absoluteFilePath()));
    return {};
}

} // namespace

// A relative folder is made absolute here, once, so a later change of working directory does not
// move the module.
ProgramModule::ProgramModule(const QString &folder, const QString &fileName, const QString &kind)
    : path_(QDir(QDir(folder).absolutePath()).filePath(fileName)), kind_(kind)
{
    // A full path: the loader then looks nowhere else.
    loader_.setFileName(path_);
}

QObject *ProgramModule::root()
{
    if (!tried_) {
        tried_ = true;
        // The file and its folder, and where a link leads, the folder the link lies in too.
        const QFileInfo module(QFileInfo(path_).canonicalFilePath());
        QString unsafe;
        // The canonical path of a missing file is empty, so the checks are skipped and the loader
        // supplies the error text.
        if (module.exists()) {
            for (const QString &place :
                 {module.filePath(), module.absolutePath(), QFileInfo(path_).absolutePath()}) {
                unsafe = UnsafePlace(QFileInfo(place));
                if (!unsafe.isEmpty())
                    break;
            }
        }
        if (!unsafe.isEmpty()) {
            error_ =
                QCoreApplication::translate("ProgramModules", "the module %1 was not loaded (%2).")
                    .arg(ShownPath(path_), unsafe);
            // tried_ is already set and root_ still null, so later calls also return null and
            // error_ keeps this reason.
            return nullptr;
        }
        root_ = loader_.instance();
        if (!root_) {
            error_ = QCoreApplication::translate("ProgramModules",
                                                 "the module %1 could not be loaded (%2).")
                         .arg(ShownPath(path_), loader_.errorString());
        }
    }
    return root_;
}

// root_ stays set, so a later entry() for the wrong interface fails its cast and comes here again.
void ProgramModule::refuseAsForeign()
{
    error_ =
        QCoreApplication::translate("ProgramModules", "the file %1 is not Quorvane's %2 module.")
            .arg(ShownPath(path_),
                 QCoreApplication::translate("ProgramModules", kind_.toUtf8().constData()));
}

// The kinds are only marked for translation here; refuseAsForeign() translates them as it builds
// its message, in the language then in use.
ProgramModules::ProgramModules(const QString &folder)
    : sound_(folder, soundFileName(), QStringLiteral(QT_TRANSLATE_NOOP("ProgramModules", "sound"))),
      results_(folder, resultsFileName(),
               QStringLiteral(QT_TRANSLATE_NOOP("ProgramModules", "results")))
{}

std::unique_ptr<ClipPlayer> ProgramModules::makeClipPlayer()
{
    return std::make_unique<LazyClipPlayer>(sound_);
}

std::unique_ptr<ResultsLog> ProgramModules::openResults(const QString &path)
{
    return std::make_unique<LazyResultsLog>(results_, path);
}

QString ProgramModules::soundFileName()
{
    return QStringLiteral("quorvane-sound.so");
}

QString ProgramModules::resultsFileName()
{
    return QStringLiteral("quorvane-results.so");
}

} // namespace quorvane
