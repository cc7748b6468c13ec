// The sound module: the one place the program reaches Qt Multimedia from.
#include "runtime/program/SoundModule.h"
#include "sound/SoundEffectPlayer.h"

#include <QObject>

namespace quorvane {

class SoundEffectModule final : public QObject, public SoundModule
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QUORVANE_SOUND_MODULE_IID)
    Q_INTERFACES(quorvane::SoundModule)
public:
    std::unique_ptr<ClipPlayer> makePlayer() override { return makeSoundEffectPlayer(); }
};

} // namespace quorvane

#include "SoundEffectModule.moc"
