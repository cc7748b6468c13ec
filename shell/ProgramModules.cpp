#include "shell/ProgramModules.h"

#include "runtime/stage/Messages.h"
#include "runtime/stage/SoundModule.h"

#include <QDir>
#include <QtDebug>

namespace quorvane {

namespace {

class LazyClipPlayer final : public ClipPlayer
{
public:
    explicit LazyClipPlayer(ProgramModule &module) : module_(module) {}

    void play(const QString &path) override
    {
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
    QString silenceReason() const override
    {
        return failed_ ? QStringLiteral("no sound module, %1").arg(module_.error()) : QString();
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
        if (ResultsLog *log = opened()) {
            log->record(record, window);
        } else if (!told_) {
            told_ = true;
            openMessage(window, problem());
        }
    }
    QWidget *makeWindow(const std::vector<SelfTestName> &tests, QWidget *window) override
    {
        if (ResultsLog *log = opened())
            return log->makeWindow(tests, window);
        showMessage(window, problem());
        return nullptr;
    }

private:
    ResultsLog *opened()
    {
        if (!log_) {
            if (auto *results = module_.entry<ResultsModule>())
                log_ = results->open(path_);
        }
        return log_.get();
    }
    QString problem() const
    {
        return QStringLiteral("Your results cannot be kept or shown: %1").arg(module_.error());
    }

    ProgramModule &module_;
    const QString path_;
    std::unique_ptr<ResultsLog> log_;
    bool told_ = false;
};

} // namespace

ProgramModule::ProgramModule(const QString &folder, const QString &fileName)
    : path_(QDir(QDir(folder).absolutePath()).filePath(fileName))
{
    // A full path: the loader then looks nowhere else.
    loader_.setFileName(path_);
}

QObject *ProgramModule::root()
{
    if (!tried_) {
        tried_ = true;
        root_ = loader_.instance();
        if (!root_) {
            error_ = QStringLiteral("the module %1 could not be loaded (%2).")
                         .arg(QDir::toNativeSeparators(path_), loader_.errorString());
        }
    }
    return root_;
}

ProgramModules::ProgramModules(const QString &folder)
    : sound_(folder, soundFileName()), results_(folder, resultsFileName())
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
