/*
 * Plays local sound files through Qt, with one QSoundEffect per path kept for the life of the
 * process. Loading runs in the background, so a caller repeats prepare until it stops answering
 * Loading and then calls play.
 */
#include "platform/SoundOutput.h"

#include <QAudioDevice>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QString>
#include <QUrl>

#include <map>
#include <memory>

namespace {

class QtSoundOutput final : public orvanta::platform::SoundOutput {
  public:
    bool hasOutput() override { return !QMediaDevices::defaultAudioOutput().isNull(); }

    Status prepare(const char* path) override
    {
        // Creates an empty entry for a new path; later calls find the effect and only report its
        // status.
        auto& effect = effects_[QString::fromUtf8(path)];
        if (!effect) {
            effect = std::make_unique<QSoundEffect>();
            effect->setSource(QUrl::fromLocalFile(QString::fromUtf8(path)));
        }
        switch (effect->status()) {
        case QSoundEffect::Ready:
            return Status::Ready;
        case QSoundEffect::Loading:
            return Status::Loading;
        default:
            // A failed effect stays in the map, so asking again does not reload the file.
            return Status::Failed;
        }
    }

    void play(const char* path) override
    {
        if (QSoundEffect* effect = find(path))
            effect->play();
    }

    bool isPlaying(const char* path) override
    {
        const QSoundEffect* effect = find(path);
        return effect && effect->isPlaying();
    }

  private:
    // Unlike prepare it adds nothing: playing an unprepared path does nothing.
    QSoundEffect* find(const char* path)
    {
        const auto it = effects_.find(QString::fromUtf8(path));
        return it == effects_.end() ? nullptr : it->second.get();
    }

    std::map<QString, std::unique_ptr<QSoundEffect>> effects_;
};

} // namespace

extern "C" Q_DECL_EXPORT orvanta::platform::SoundOutput* orvantaSoundOutput()
{
    // Lives until the process ends, like the module.
    static auto* output = new QtSoundOutput;
    return output;
}
