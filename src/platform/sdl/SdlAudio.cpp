// Audio backends: SDL_mixer with one mixer channel per audio player, and a silent one that
// only keeps a record (used headless and when no output device opens).
//
// The mixer library is opened when a device is: it brings a score of decoders and synthesisers
// with it, which a run without sound (headless, the tests) has no use for. The browser build
// has it linked in.
#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <filesystem>
#include <vector>

#include "platform/Backends.h"
#include "platform/Log.h"
#include "platform/sdl/LoadedLibrary.h"

namespace tw {
namespace {

std::string fileName(const std::string& path) { return std::filesystem::path(path).filename().string(); }

// The mixer's functions the backend calls.
struct Mixer {
    decltype(&Mix_OpenAudio) OpenAudio = nullptr;
    decltype(&Mix_CloseAudio) CloseAudio = nullptr;
    decltype(&Mix_AllocateChannels) AllocateChannels = nullptr;
    decltype(&Mix_LoadWAV) LoadWAV = nullptr;
    decltype(&Mix_FreeChunk) FreeChunk = nullptr;
    decltype(&Mix_PlayChannel) PlayChannel = nullptr;
    decltype(&Mix_HaltChannel) HaltChannel = nullptr;
    decltype(&Mix_Playing) Playing = nullptr;
    decltype(&Mix_Volume) Volume = nullptr;
    decltype(&Mix_MasterVolume) MasterVolume = nullptr;
};

// The mixer, opened once; null (and why in `why`) when it cannot be.
const Mixer* openMixer(std::string& why) {
    static Mixer m;
    static bool tried = false;
    static std::string failure;
    if (!tried) {
        tried = true;
#if defined(__EMSCRIPTEN__)
        m = {&Mix_OpenAudio, &Mix_CloseAudio, &Mix_AllocateChannels, &Mix_LoadWAV, &Mix_FreeChunk,
             &Mix_PlayChannel, &Mix_HaltChannel, &Mix_Playing, &Mix_Volume, &Mix_MasterVolume};
#else
        void* lib = openLibrary({"libSDL2_mixer-2.0.so.0", "libSDL2_mixer.so"});
        if (!lib) {
            failure = std::string("the sound mixer library cannot be opened: ") + SDL_GetError();
        } else {
            bool all = true;
            auto find = [&](auto& fn, const char* name) { all = findFunction(lib, fn, name) && all; };
            find(m.OpenAudio, "Mix_OpenAudio");
            find(m.CloseAudio, "Mix_CloseAudio");
            find(m.AllocateChannels, "Mix_AllocateChannels");
            find(m.LoadWAV, "Mix_LoadWAV");
            find(m.FreeChunk, "Mix_FreeChunk");
            find(m.PlayChannel, "Mix_PlayChannel");
            find(m.HaltChannel, "Mix_HaltChannel");
            find(m.Playing, "Mix_Playing");
            find(m.Volume, "Mix_Volume");
            find(m.MasterVolume, "Mix_MasterVolume");
            if (!all) {
                failure = "the sound mixer library lacks a function the game plays sound with";
                SDL_UnloadObject(lib);
            }
        }
        if (!failure.empty()) m = {};
#endif
    }
    why = failure;
    return m.OpenAudio ? &m : nullptr;
}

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
    explicit MixerAudio(const Mixer& mix) : mix_(mix) {}
    ~MixerAudio() override {
        mix_.HaltChannel(-1);
        for (auto* c : chunks_)
            if (c) mix_.FreeChunk(c);
        mix_.CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    int loadClip(const std::string& path) override {
        Mix_Chunk* c = mix_.LoadWAV(path.c_str());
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
        mix_.AllocateChannels(std::max(players_, 8));
        return id;
    }
    void play(int player, int clip, float volume, bool loop) override {
        if (clip < 0 || clip >= static_cast<int>(chunks_.size()) || player < 0) return;
        mix_.HaltChannel(player);  // a player restarts its clip rather than layering it
        mix_.Volume(player, static_cast<int>(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
        mix_.PlayChannel(player, chunks_[static_cast<size_t>(clip)], loop ? -1 : 0);
        record({player, names_[static_cast<size_t>(clip)], volume, loop});
    }
    void stop(int player) override { mix_.HaltChannel(player); }
    bool isPlaying(int player) const override { return mix_.Playing(player) != 0; }
    void setListenerVolume(float v) override {
        listener_ = std::clamp(v, 0.0f, 1.0f);
        mix_.MasterVolume(static_cast<int>(listener_ * MIX_MAX_VOLUME));
    }
    float listenerVolume() const override { return listener_; }
    bool hasDevice() const override { return true; }

private:
    const Mixer& mix_;
    std::vector<Mix_Chunk*> chunks_;
    std::vector<std::string> names_;
    int players_ = 0;
    float listener_ = 1;
};

std::unique_ptr<Audio> openDeviceAudio();

// The device backend until it starts: clips, players, plays and the listener's volume are kept
// and handed to the device as it opens. A sound started before then (the first scene's music)
// begins a frame late; a player stopped since is not started.
class DeferredDeviceAudio : public Audio {
public:
    int loadClip(const std::string& path) override {
        if (device_) {
            const int clip = device_->loadClip(path);
            if (clip < 0) return -1;
            clips_.push_back(clip);
        } else {
            std::error_code ec;
            if (!std::filesystem::exists(path, ec)) return -1;
            paths_.push_back(path);
        }
        names_.push_back(fileName(path));
        return static_cast<int>(names_.size()) - 1;
    }
    int createPlayer() override {
        if (device_) return device_->createPlayer();
        waiting_.push_back({});
        return static_cast<int>(waiting_.size()) - 1;
    }
    void play(int player, int clip, float volume, bool loop) override {
        if (player < 0 || clip < 0 || static_cast<size_t>(clip) >= names_.size()) return;
        if (device_) {
            if (static_cast<size_t>(clip) < clips_.size() && clips_[static_cast<size_t>(clip)] >= 0)
                device_->play(player, clips_[static_cast<size_t>(clip)], volume, loop);
        } else if (static_cast<size_t>(player) < waiting_.size() && static_cast<size_t>(clip) < paths_.size()) {
            waiting_[static_cast<size_t>(player)] = {clip, volume, loop};
        } else {
            return;
        }
        record({player, names_[static_cast<size_t>(clip)], volume, loop});
    }
    void stop(int player) override {
        if (device_) device_->stop(player);
        else if (player >= 0 && static_cast<size_t>(player) < waiting_.size()) waiting_[static_cast<size_t>(player)] = {};
    }
    bool isPlaying(int player) const override {
        if (device_) return device_->isPlaying(player);
        return player >= 0 && static_cast<size_t>(player) < waiting_.size() && waiting_[static_cast<size_t>(player)].clip >= 0;
    }
    void setListenerVolume(float v) override {
        listener_ = std::clamp(v, 0.0f, 1.0f);
        if (device_) device_->setListenerVolume(listener_);
    }
    float listenerVolume() const override { return listener_; }
    // Until it has opened, a device is still to be tried.
    bool hasDevice() const override { return !device_ || device_->hasDevice(); }
    void start() override {
        if (device_) return;
        device_ = openDeviceAudio();
        device_->setListenerVolume(listener_);
        for (const std::string& p : paths_) clips_.push_back(device_->loadClip(p));
        for (size_t i = 0; i < waiting_.size(); ++i) device_->createPlayer();
        for (size_t i = 0; i < waiting_.size(); ++i) {
            const Waiting& w = waiting_[i];
            if (w.clip >= 0 && clips_[static_cast<size_t>(w.clip)] >= 0)
                device_->play(static_cast<int>(i), clips_[static_cast<size_t>(w.clip)], w.volume, w.loop);
        }
        paths_.clear();
        waiting_.clear();
    }

private:
    struct Waiting {
        int clip = -1;  // none
        float volume = 1;
        bool loop = false;
    };
    std::unique_ptr<Audio> device_;
    std::vector<std::string> paths_;  // clips kept until the device opens
    std::vector<Waiting> waiting_;    // one a player: the sound it is to play once it opens
    std::vector<int> clips_;          // the device's clip for each of ours, once it opens
    std::vector<std::string> names_;  // each clip's file name, for the history
    float listener_ = 1;
};

}  // namespace

std::unique_ptr<Audio> makeSilentAudio() { return std::make_unique<SilentAudio>(); }

std::unique_ptr<Audio> makeDeviceAudio() { return std::make_unique<DeferredDeviceAudio>(); }

namespace {
std::unique_ptr<Audio> openDeviceAudio() {
    std::string why;
    const Mixer* mix = openMixer(why);
    if (!mix) {
        logLine("No sound (" + why + "): the game runs silent");
        return makeSilentAudio();
    }
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0 || mix->OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
        logLine(std::string("No audio device (") + SDL_GetError() + "): the game runs silent");
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return makeSilentAudio();
    }
    return std::make_unique<MixerAudio>(*mix);
}
}  // namespace

}  // namespace tw
