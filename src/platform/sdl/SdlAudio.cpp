// Audio backends: SDL_mixer with one mixer channel per audio player, and a silent one that
// only keeps a record (used headless and when no output device opens).
#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <filesystem>
#include <vector>

#include "platform/Backends.h"
#include "platform/Log.h"

namespace tw {
namespace {

std::string fileName(const std::string& path) { return std::filesystem::path(path).filename().string(); }

class SilentAudio : public Audio {
public:
    int loadClip(const std::string& path) override {
        std::error_code ec;
        if (!std::filesystem::exists(path, ec)) return -1;
        clips_.push_back(fileName(path));
        return static_cast<int>(clips_.size()) - 1;
    }
    int createPlayer() override { return players_++; }
    void play(int player, int clip, float volume, bool loop) override {
        if (clip < 0 || clip >= static_cast<int>(clips_.size())) return;
        record({player, clips_[static_cast<size_t>(clip)], volume, loop});
    }
    void stop(int) override {}
    bool isPlaying(int) const override { return false; }
    void setListenerVolume(float v) override { listener_ = std::clamp(v, 0.0f, 1.0f); }
    float listenerVolume() const override { return listener_; }
    bool hasDevice() const override { return false; }

private:
    std::vector<std::string> clips_;
    int players_ = 0;
    float listener_ = 1;
};

class MixerAudio : public Audio {
public:
    ~MixerAudio() override {
        Mix_HaltChannel(-1);
        for (auto* c : chunks_)
            if (c) Mix_FreeChunk(c);
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    int loadClip(const std::string& path) override {
        Mix_Chunk* c = Mix_LoadWAV(path.c_str());
        if (!c) {
            logLine("Cannot load sound " + path + ": " + Mix_GetError());
            return -1;
        }
        chunks_.push_back(c);
        names_.push_back(fileName(path));
        return static_cast<int>(chunks_.size()) - 1;
    }
    int createPlayer() override {
        int id = players_++;
        Mix_AllocateChannels(std::max(players_, 8));
        return id;
    }
    void play(int player, int clip, float volume, bool loop) override {
        if (clip < 0 || clip >= static_cast<int>(chunks_.size()) || player < 0) return;
        Mix_HaltChannel(player);  // a player restarts its clip rather than layering it
        Mix_Volume(player, static_cast<int>(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
        Mix_PlayChannel(player, chunks_[static_cast<size_t>(clip)], loop ? -1 : 0);
        record({player, names_[static_cast<size_t>(clip)], volume, loop});
    }
    void stop(int player) override { Mix_HaltChannel(player); }
    bool isPlaying(int player) const override { return Mix_Playing(player) != 0; }
    void setListenerVolume(float v) override {
        listener_ = std::clamp(v, 0.0f, 1.0f);
        Mix_MasterVolume(static_cast<int>(listener_ * MIX_MAX_VOLUME));
    }
    float listenerVolume() const override { return listener_; }
    bool hasDevice() const override { return true; }

private:
    std::vector<Mix_Chunk*> chunks_;
    std::vector<std::string> names_;
    int players_ = 0;
    float listener_ = 1;
};

}  // namespace

std::unique_ptr<Audio> makeSilentAudio() { return std::make_unique<SilentAudio>(); }

std::unique_ptr<Audio> makeDeviceAudio() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0 ||
        Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
        logLine(std::string("No audio device (") + SDL_GetError() + "): the game runs silent");
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return makeSilentAudio();
    }
    return std::make_unique<MixerAudio>();
}

}  // namespace tw
