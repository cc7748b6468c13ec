#pragma once

#include "runtime/program/Narration.h"
#include "runtime/program/ResultsLog.h"

#include <QPluginLoader>
#include <QString>
#include <memory>

namespace quorvane {

// One of the program's modules: a library in the program's own module folder, loaded the first
// time it is asked for and kept loaded for the rest of the run. Only that one file is ever
// loaded, by its full path, whatever the environment says, and only when no one but its owner
// (the current user or the system) can change the file or its folder.
class ProgramModule
{
public:
    // `kind` names the module in a message: "sound", "results".
    ProgramModule(const QString &folder, const QString &fileName, const QString &kind);

    // The module's entry point, or none when it cannot be loaded or is not this program's
    // module of its kind; error() then says why.
    template <typename Interface> Interface *entry()
    {
        QObject *found = root();
        auto *wanted = qobject_cast<Interface *>(found);
        if (found && !wanted)
            refuseAsForeign();
        return wanted;
    }
    const QString &error() const { return error_; }

private:
    QObject *root();
    void refuseAsForeign();

    const QString path_;
    const QString kind_;
    QPluginLoader loader_;
    bool tried_ = false;
    QObject *root_ = nullptr;
    QString error_;
};

// The parts of the program that its start does without: the sound module (Qt Multimedia) and
// the results module (the results database and its chart). Each is loaded when first needed.
class ProgramModules
{
public:
    explicit ProgramModules(const QString &folder);

    // A narration player that loads the sound module with its first clip. Without the module,
    // clips stay silent (and the captions still show them), as for a missing clip.
    std::unique_ptr<ClipPlayer> makeClipPlayer();
    // The results file at `path`, opened through the results module when first used. Without
    // the module, the student is told once that results cannot be kept.
    std::unique_ptr<ResultsLog> openResults(const QString &path);

    // The module files, as the build and the package name them.
    static QString soundFileName();
    static QString resultsFileName();

private:
    ProgramModule sound_;
    ProgramModule results_;
};

} // namespace quorvane
