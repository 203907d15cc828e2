// Settings kept in a hash map for the length of the run. Used by tests, by runs that must not
// touch the player's data, as the read mirror of the file-backed store, and as its fallback when
// no file can be written.
#include "platform/SettingsStore.h"

#include <cmath>
#include <string>
#include <unordered_map>
#include <variant>

namespace tw {
namespace {

class MemorySettingsStore final : public SettingsStore {
public:
    int getInt(const std::string& key) const override { return read<int>(key, 0); }
    float getFloat(const std::string& key) const override { return read<float>(key, 0.0f); }
    std::string getString(const std::string& key) const override {
        return read<std::string>(key, std::string());
    }

    void setInt(const std::string& key, int value) override { values_.insert_or_assign(key, value); }

    void setFloat(const std::string& key, float value) override {
        // A non-finite number would poison every sum it reaches (wallet, experience); the
        // previous value is the better thing to keep.
        if (!std::isfinite(value)) return;
        values_.insert_or_assign(key, value);
    }

    void setString(const std::string& key, const std::string& value) override {
        values_.insert_or_assign(key, value);
    }

    bool hasKey(const std::string& key) const override { return values_.count(key) != 0; }
    void deleteKey(const std::string& key) override { values_.erase(key); }
    void deleteAll() override { values_.clear(); }

private:
    using Value = std::variant<int, float, std::string>;

    // A key holding another type reads as absent.
    template <class T>
    T read(const std::string& key, T absent) const {
        auto it = values_.find(key);
        if (it == values_.end()) return absent;
        if (const T* held = std::get_if<T>(&it->second)) return *held;
        return absent;
    }

    std::unordered_map<std::string, Value> values_;
};

}  // namespace

std::unique_ptr<SettingsStore> makeMemorySettingsStore() {
    return std::make_unique<MemorySettingsStore>();
}

}  // namespace tw
