/*
 * Plays a clip and makes a lesson coroutine wait for it while a caption counts the seconds down.
 * PlayClip notes the clip in the lesson's state and returns a ClipWait; awaiting that starts the
 * sound and books the resumption on the clock. The given seconds, not the end of the sound, decide
 * when the lesson goes on.
 */
#include "runtime/stage/Narration.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QSoundEffect>
#include <QUrl>
#include <cmath>

namespace quorvane {

namespace {

class SoundEffectPlayer final : public ClipPlayer
{
public:
    void play(const QString &path) override
    {
        effect_.stop();
        effect_.setSource(QUrl::fromLocalFile(path));
        effect_.play();
    }
    void stop() override { effect_.stop(); }

private:
    QSoundEffect effect_;
};

} // namespace

std::unique_ptr<ClipPlayer> makeSoundEffectPlayer()
{
    return std::make_unique<SoundEffectPlayer>();
}

Narrator::Narrator(Clock &clock, std::unique_ptr<ClipPlayer> player, QString appFolder)
    : clock_(clock), player_(std::move(player)), appFolder_(std::move(appFolder))
{}

Narrator::~Narrator()
{
    stop();
}

void Narrator::stop()
{
    if (player_)
        player_->stop();
}

QString Narrator::script(const QString &clip) const
{
    // The clip's base name picks the text: intro.wav reads narration/intro.txt. A file that cannot
    // be opened gives an empty script, and showCaption then shows nothing.
    QFile file(QDir(appFolder_)
                   .filePath(QStringLiteral("narration/") + QFileInfo(clip).completeBaseName() +
                             QStringLiteral(".txt")));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    return QString::fromUtf8(file.readAll()).simplified();
}

Narrator::ClipWait Narrator::PlayClip(LessonState &state, const QString &clip, double seconds)
{
    state.clipName = clip;
    state.waitSeconds = seconds;
    return ClipWait(*this, clip, seconds);
}

Narrator::ClipWait::ClipWait(Narrator &narrator, QString clip, double seconds)
    : narrator_(narrator), clip_(std::move(clip)), seconds_(seconds)
{}

Narrator::ClipWait::~ClipWait()
{
    // Only a wait that showed the caption clears it.
    if (captionShown_ && narrator_.caption_ != nullptr) {
        narrator_.caption_->clear();
        narrator_.caption_->hide();
    }
}

bool Narrator::ClipWait::await_ready()
{
    narrator_.player_->play(QDir(narrator_.appFolder_).filePath(clip_));
    // With no time to wait, the sound is started but the coroutine goes straight on, without a
    // caption.
    return seconds_ <= 0;
}

void Narrator::ClipWait::await_suspend(std::coroutine_handle<> paused)
{
    // Set first, because showCaption counts back from it.
    endsAt_ = narrator_.clock_.now() + seconds_;
    script_ = narrator_.script(clip_);
    showCaption();
    resume_ = narrator_.clock_.callAfter(seconds_, [paused] { paused.resume(); });
}

void Narrator::ClipWait::showCaption()
{
    QLabel *caption = narrator_.caption_;
    if (caption == nullptr || script_.isEmpty())
        return;
    const double left = std::max(0.0, endsAt_ - narrator_.clock_.now());
    const int secondsLeft = int(std::ceil(left - 1e-9));
    caption->setText(QStringLiteral("%1  (%2 s)").arg(script_).arg(secondsLeft));
    caption->show();
    captionShown_ = true;
    // Count down on whole seconds of the wait.
    const double untilNextSecond = left - std::floor(left - 1e-9);
    // With 2.5 s left the caption says 3, then 2 after 0.5 s and 1 a second later. Taking 1e-9 off
    // makes a whole second wait 1 s, not 0.
    if (left > 1.0)
        tick_ = narrator_.clock_.callAfter(untilNextSecond, [this] { showCaption(); });
}

} // namespace quorvane
