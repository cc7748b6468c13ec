#pragma once

#include "runtime/core/Clock.h"
#include "runtime/core/LessonState.h"
#include "runtime/core/Run.h"

#include <QString>
#include <QStringList>
#include <coroutine>
#include <functional>
#include <memory>

class QLabel;

namespace quorvane {

// Plays one narration clip at a time; a new clip replaces the one playing.
class ClipPlayer
{
public:
    virtual ~ClipPlayer() = default;
    virtual void play(const QString &path) = 0;
    virtual void stop() = 0;
    // Why this player plays nothing at all (its sound module could not be loaded); empty while
    // it can play.
    virtual QString silenceReason() const { return {}; }
};

using ClipPlayerFactory = std::function<std::unique_ptr<ClipPlayer>()>;

// A window's narration: its player, and the caption that shows the clip's script while the
// clip's wait runs, with the seconds left, so a student without sound follows the lesson too.
class Narrator
{
public:
    Narrator(Clock &clock, std::unique_ptr<ClipPlayer> player, QString appFolder);
    ~Narrator();

    void setCaptionLabel(QLabel *label) { caption_ = label; }
    // Told once, with the first clip that is not heard, that the narration is off and why:
    // no sound module, or a clip missing from its folder.
    void setSilenceNotice(std::function<void(const QString &)> tell)
    {
        tellSilence_ = std::move(tell);
    }
    void stop();

    // The script of a clip ("v12.wav" -> narration/v12.txt in the application folder).
    QString script(const QString &clip) const;

    class ClipWait
    {
    public:
        ClipWait(Narrator &narrator, QString clip, double seconds, Pacing *pacing);
        ClipWait(const ClipWait &) = delete;
        ClipWait &operator=(const ClipWait &) = delete;
        ~ClipWait();

        bool await_ready();
        void await_suspend(std::coroutine_handle<> paused);
        void await_resume() const noexcept {}

    private:
        void showCaption();

        Narrator &narrator_;
        QString clip_;
        QStringList pieces_;
        double seconds_;
        Pacing *pacing_;
        double startedAt_ = 0;
        double endsAt_ = 0;
        double speaking_ = 0;
        ScheduledCall resume_;
        ScheduledCall tick_;
        bool captionShown_ = false;
    };

    // Sets clipName and waitSeconds, starts the clip and waits its fixed length, whatever the
    // file holds: `co_await narrator.PlayClip(state, "v12.wav", 45);`. With `pacing`, the wait
    // ends on that run's chain of deadlines.
    ClipWait PlayClip(LessonState &state, const QString &clip, double seconds,
                      Pacing *pacing = nullptr);

    const QString &appFolder() const { return appFolder_; }
    ClipPlayer &player() { return *player_; }

private:
    void noteSilence(const QString &clip);

    Clock &clock_;
    std::unique_ptr<ClipPlayer> player_;
    QString appFolder_;
    QLabel *caption_ = nullptr;
    std::function<void(const QString &)> tellSilence_;
    bool silenceTold_ = false;
};

} // namespace quorvane
