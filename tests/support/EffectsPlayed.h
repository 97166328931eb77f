#pragma once

#include <string>

// Effects played so far from this file ("sfx/01_GameScene/star.mp3"), read
// from the audio call log.
int EffectsPlayed(const std::string& file);
// Effects played so far of this sound id.
int EffectsPlayed(int soundId);
