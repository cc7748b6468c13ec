#include "runtime/program/Narration.h"

#include "runtime/core/Captions.h"
#include "runtime/core/DataFileError.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <cmath>

namespace quorvane {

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
    const QString path = QDir(appFolder_)
                             .filePath(QStringLiteral("narration/") +
                                       QFileInfo(clip).completeBaseName() + QStringLiteral(".txt"));
    // A script that cannot be used leaves the clip without a caption; a lesson never stops for it.
    try {
        return datafile::Read(path, datafile::largest::script)
            .lines.join(QLatin1Char(' '))
            .simplified();
    } catch (const DataFileError &) {
        return {};
    }
}

Narrator::ClipWait Narrator::PlayClip(LessonState &state, const QString &clip, double seconds,
                                      Pacing *pacing)
{
    state.clipName = clip;
    state.waitSeconds = seconds;
    return ClipWait(*this, clip, seconds, pacing);
}

Narrator::ClipWait::ClipWait(Narrator &narrator, QString clip, double seconds, Pacing *pacing)
    : narrator_(narrator), clip_(std::move(clip)), seconds_(seconds), pacing_(pacing)
{}

Narrator::ClipWait::~ClipWait()
{
    if (captionShown_ && narrator_.caption_ != nullptr) {
        narrator_.caption_->clear();
        narrator_.caption_->hide();
    }
}

void Narrator::noteSilence(const QString &clip)
{
    if (silenceTold_ || !tellSilence_)
        return;
    QString why = player_->silenceReason();
    const QFileInfo file(QDir(appFolder_).filePath(clip));
    if (why.isEmpty() && !file.isFile()) {
        why = QStringLiteral("the clip %1 is missing from %2.")
                  .arg(file.fileName(), QDir::toNativeSeparators(file.absolutePath()));
    }
    if (why.isEmpty())
        return;
    silenceTold_ = true;
    tellSilence_(QStringLiteral("Narration is off: %1").arg(why));
}

bool Narrator::ClipWait::await_ready()
{
    narrator_.player_->play(QDir(narrator_.appFolder_).filePath(clip_));
    narrator_.noteSilence(clip_);
    return seconds_ <= 0;
}

void Narrator::ClipWait::await_suspend(std::coroutine_handle<> paused)
{
    startedAt_ = narrator_.clock_.now();
    endsAt_ = pacing_ != nullptr ? pacing_->nextDeadline(seconds_) : startedAt_ + seconds_;
    const QString script = narrator_.script(clip_);
    pieces_ = CaptionPieces(script);
    speaking_ = std::min(
        seconds_,
        WavSeconds(QDir(narrator_.appFolder_).filePath(clip_)).value_or(SpeakingSeconds(script)));
    showCaption();
    resume_ = narrator_.clock_.callAfter(endsAt_ - startedAt_, [paused] { paused.resume(); });
}

void Narrator::ClipWait::showCaption()
{
    QLabel *caption = narrator_.caption_;
    if (caption == nullptr || pieces_.isEmpty())
        return;
    const double now = narrator_.clock_.now();
    const double left = std::max(0.0, endsAt_ - now);
    const int secondsLeft = int(std::ceil(left - 1e-9));
    const int piece = PieceAt(pieces_, now - startedAt_, speaking_);
    caption->setText(QStringLiteral("%1  (%2 s)").arg(pieces_[piece]).arg(secondsLeft));
    caption->show();
    captionShown_ = true;
    // Count down on whole seconds of the wait, and move on when the next piece is spoken.
    double untilNext = left - std::floor(left - 1e-9);
    if (piece + 1 < pieces_.size()) {
        const double nextPiece = startedAt_ + PieceStart(pieces_, piece + 1, speaking_) - now;
        untilNext = std::clamp(nextPiece, 1e-3, untilNext);
    }
    if (left > untilNext + 1e-9)
        tick_ = narrator_.clock_.callAfter(untilNext, [this] { showCaption(); });
}

} // namespace quorvane
