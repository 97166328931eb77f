#include "support/EffectsPlayed.h"

#include "common/McAudio.h"
#include "engine/AudioEngine.h"

int EffectsPlayed(const std::string& file)
{
    // A log line may go on with the effect's options after its file.
    const std::string line = "playEffect " + file;
    int count = 0;
    for (const std::string& entry : engine::AudioEngine::callLog())
        if (entry.rfind(line, 0) == 0)
            ++count;
    return count;
}

int EffectsPlayed(int soundId)
{
    return EffectsPlayed(McAudio::EffectPath(soundId));
}
