/*
 * Turns a clip's name into sound and a counted-down caption, and holds the awaiting run for the
 * clip's wait. PlayClip only records the clip and makes a ClipWait; the co_await starts the player
 * in await_ready, then await_suspend fixes the end time and schedules the resume. From there
 * showCaption schedules itself again for each change of the text. The clock ends the wait, not the
 * player.
 */
#include "runtime/program/Narration.h"

#include "runtime/core/Captions.h"
#include "runtime/core/DataFileError.h"
#include "runtime/core/ShownPath.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <cmath>

namespace quorvane {

namespace {

// Languages whose narration is shown in captions only: no synthesised voice for them has passed
// a listening check, and a voice that mispronounces the lesson teaches worse than silence.
bool Spoken(const QString &language)
{
    return language != QLatin1String("ar");
}

} // namespace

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

void Narrator::setLanguage(const QString &code)
{
    // Cleared first, so that a code with no folder ends as English.
    language_.clear();
    const QDir narration(QDir(appFolder_).filePath(QStringLiteral("narration")));
    const QString full = QString(code).replace(QLatin1Char('-'), QLatin1Char('_'));
    for (const QString &folder : {full, full.section(QLatin1Char('_'), 0, 0)}) {
        if (!folder.isEmpty() && QFileInfo(narration.filePath(folder)).isDir()) {
            language_ = folder;
            return;
        }
    }
}

QString Narrator::script(const QString &clip) const
{
    const QDir narration(QDir(appFolder_).filePath(QStringLiteral("narration")));
    const QString name = QFileInfo(clip).completeBaseName() + QStringLiteral(".txt");
    QString path = narration.filePath(name);
    if (!language_.isEmpty()) {
        const QString translated = narration.filePath(language_ + QLatin1Char('/') + name);
        if (QFileInfo::exists(translated))
            path = translated;
    }
    // A script that cannot be used leaves the clip without a caption; a lesson never stops for it.
    try {
        return datafile::Read(path, datafile::largest::script)
            .lines.join(QLatin1Char(' '))
            .simplified();
    } catch (const DataFileError &) {
        return {};
    }
}

QString Narrator::clipPath(const QString &clip) const
{
    const QDir app(appFolder_);
    if (language_.isEmpty())
        return app.filePath(clip);
    if (!Spoken(language_))
        return {};
    // The English path is returned even when that file is missing too, so noteSilence can name it.
    const QString translated = app.filePath(QStringLiteral("narration/%1/%2").arg(language_, clip));
    return QFileInfo::exists(translated) ? translated : app.filePath(clip);
}

Narrator::ClipWait Narrator::PlayClip(LessonState &state, const QString &clip, double seconds,
                                      Pacing *pacing)
{
    state.clipName = clip;
    state.waitSeconds = seconds;
    // Built in place for the caller and never copied, because showCaption's timer holds the
    // object's address.
    return ClipWait(*this, clip, seconds, pacing);
}

Narrator::ClipWait::ClipWait(Narrator &narrator, QString clip, double seconds, Pacing *pacing)
    : narrator_(narrator), clip_(std::move(clip)), seconds_(seconds), pacing_(pacing)
{}

Narrator::ClipWait::~ClipWait()
{
    // Runs when the wait is over, and also when the run's frame is destroyed midway. A wait that
    // showed nothing leaves the label alone.
    if (captionShown_ && narrator_.caption_ != nullptr) {
        narrator_.caption_->clear();
        narrator_.caption_->hide();
    }
}

void Narrator::noteSilence(const QString &path)
{
    if (silenceTold_ || !tellSilence_)
        return;
    QString why = player_->silenceReason();
    const QFileInfo file(path);
    if (why.isEmpty() && !file.isFile()) {
        why = QCoreApplication::translate("Narrator", "the clip %1 is missing from %2.")
                  .arg(ShownPath(file.fileName()), ShownPath(file.absolutePath()));
    }
    // Nothing to report for this clip: silenceTold_ stays false, so a later missing clip can still
    // be told.
    if (why.isEmpty())
        return;
    silenceTold_ = true;
    tellSilence_(QCoreApplication::translate("Narrator", "Narration is off: %1").arg(why));
}

bool Narrator::ClipWait::await_ready()
{
    path_ = narrator_.clipPath(clip_);
    if (path_.isEmpty()) {
        // Captions alone: nothing said before goes on under them.
        narrator_.player_->stop();
    } else {
        narrator_.player_->play(path_);
        narrator_.noteSilence(path_);
    }
    // A wait of zero or less does not suspend: the clip has started, but no caption is shown.
    return seconds_ <= 0;
}

void Narrator::ClipWait::await_suspend(std::coroutine_handle<> paused)
{
    startedAt_ = narrator_.clock_.now();
    endsAt_ = pacing_ != nullptr ? pacing_->nextDeadline(seconds_) : startedAt_ + seconds_;
    const QString script = narrator_.script(clip_);
    pieces_ = CaptionPieces(script);
    const std::optional<double> heard = path_.isEmpty() ? std::nullopt : WavSeconds(path_);
    // The pieces are spread over the recording's length, or an estimate from the script when that
    // is not known, and never past the wait: in a 45 s wait a 38 s clip gives 38, a 50 s clip 45.
    speaking_ = std::min(seconds_, heard.value_or(SpeakingSeconds(script)));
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
    // The small margin absorbs rounding: 44.0000000001 s left shows 44, not 45.
    const int secondsLeft = int(std::ceil(left - 1e-9));
    const int piece = PieceAt(pieces_, now - startedAt_, speaking_);
    caption->setText(
        QCoreApplication::translate("Narrator", "%1  (%2 s)").arg(pieces_[piece]).arg(secondsLeft));
    caption->show();
    captionShown_ = true;
    // Count down on whole seconds of the wait, and move on when the next piece is spoken.
    double untilNext = left - std::floor(left - 1e-9);
    // With 45 s left untilNext is 1, with 44.3 it is 0.3. A piece that starts sooner than that
    // brings the redraw forward.
    if (piece + 1 < pieces_.size()) {
        const double nextPiece = startedAt_ + PieceStart(pieces_, piece + 1, speaking_) - now;
        // At least a millisecond, so a start that rounding puts at or before now cannot cause
        // redraws without delay.
        untilNext = std::clamp(nextPiece, 1e-3, untilNext);
    }
    // Nothing is scheduled at or past the end: with 1 s left untilNext is 1, and resume_ takes
    // over.
    if (left > untilNext + 1e-9)
        tick_ = narrator_.clock_.callAfter(untilNext, [this] { showCaption(); });
}

} // namespace quorvane
