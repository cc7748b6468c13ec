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

    // The language the captions are shown and the clips spoken in, by its code ("de", "pt_BR";
    // "de_AT" finds "de"); empty or unknown: English, the language the scripts are written in. A
    // translation lives in narration/<code>/ under the English names, and what it lacks comes
    // from English. A language the narration does not speak shows its captions in silence. The
    // clip playing goes on as it began; the next clip is in the new language.
    void setLanguage(const QString &code);
    // The folder of the language in use under narration/, empty for English.
    const QString &language() const { return language_; }

    // The caption of a clip in the language in use ("v12.wav" -> narration/v12.txt in the
    // application folder in English, narration/de/v12.txt in German).
    QString script(const QString &clip) const;
    // The file a clip is played from in the language in use; empty when it is shown in silence.
    QString clipPath(const QString &clip) const;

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
        QString path_; // what the player was given; empty for captions in silence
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
    void noteSilence(const QString &path);

    Clock &clock_;
    std::unique_ptr<ClipPlayer> player_;
    QString appFolder_;
    QString language_;
    QLabel *caption_ = nullptr;
    std::function<void(const QString &)> tellSilence_;
    bool silenceTold_ = false;
};

} // namespace quorvane
