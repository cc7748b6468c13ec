#include "sound/SoundEffectPlayer.h"

#include "runtime/core/DataFileError.h"

#include <QSoundEffect>
#include <QUrl>

namespace quorvane {

namespace {

// The audio system starts with the first clip, not with the player: a window opened only to be
// read never waits for it.
class SoundEffectPlayer final : public ClipPlayer
{
public:
    void play(const QString &path) override
    {
        stop();
        // Only an ordinary file reaches the loader: a named pipe would block its thread, and the
        // program could never end. Anything else is silence, as for a missing clip.
        if (!datafile::IsOrdinaryFile(path, datafile::largest::clip))
            return;
        if (!effect_)
            effect_ = std::make_unique<QSoundEffect>();
        effect_->setSource(QUrl::fromLocalFile(path));
        effect_->play();
    }
    void stop() override
    {
        if (effect_)
            effect_->stop();
    }

private:
    std::unique_ptr<QSoundEffect> effect_;
};

} // namespace

std::unique_ptr<ClipPlayer> makeSoundEffectPlayer()
{
    return std::make_unique<SoundEffectPlayer>();
}

} // namespace quorvane
