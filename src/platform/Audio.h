#pragma once
// The audio service: clips, players (one voice each), and a global listener volume. The SDL
// backend plays through SDL_mixer; the silent backend keeps a record of what would be heard.
#include <cstddef>
#include <string>
#include <utility>
#include <vector>

namespace tw {

class Audio {
public:
    virtual ~Audio() = default;
    // -1 when the file cannot be read.
    virtual int loadClip(const std::string& path) = 0;
    // A new audio player; each plays one clip at a time.
    virtual int createPlayer() = 0;
    // Plays from the beginning; a player already playing restarts.
    virtual void play(int player, int clip, float volume, bool loop) = 0;
    virtual void stop(int player) = 0;
    virtual bool isPlaying(int player) const = 0;
    virtual void setListenerVolume(float volume) = 0;
    virtual float listenerVolume() const = 0;
    virtual bool hasDevice() const = 0;
    // Opens the output, where a backend waits for the first frame to be shown before it does:
    // a window comes up without waiting for the device and the sounds read into it.
    virtual void start() {}

    // What has been started, in order (the clip's file name), for tests and the state dump.
    struct PlayRecord {
        int player;
        std::string clip;
        float volume;
        bool loop;
    };
    // The most recent records only: a long session must not keep every sound it ever played.
    const std::vector<PlayRecord>& history() const { return history_; }
    void clearHistory() { history_.clear(); }
    static constexpr std::size_t kKeptRecords = 2048;

protected:
    void record(PlayRecord r) {
        if (history_.size() >= kKeptRecords) history_.erase(history_.begin(), history_.begin() + kKeptRecords / 2);
        history_.push_back(std::move(r));
    }
    std::vector<PlayRecord> history_;
};

}  // namespace tw
