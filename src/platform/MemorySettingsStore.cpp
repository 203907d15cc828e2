// Settings kept in a hash map for the length of the run. Used by tests, by runs that must not
// touch the player's data, as the read mirror of the file-backed store, and as its fallback when
// no file can be written.
#include "platform/SettingsStore.h"

#include <cmath>
#include <limits>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <variant>

#include "platform/Log.h"

namespace tw {
namespace {

class MemorySettingsStore final : public SettingsStore {
public:
    int getInt(const std::string& key) const override {
        auto it = values_.find(key);
        if (it == values_.end()) return 0;
        if (const int* held = std::get_if<int>(&it->second)) return *held;
        if (const float* held = std::get_if<float>(&it->second)) return toInt(*held);
        return mismatch(key, 0);
    }

    float getFloat(const std::string& key) const override {
        auto it = values_.find(key);
        if (it == values_.end()) return 0.0f;
        if (const float* held = std::get_if<float>(&it->second)) return *held;
        if (const int* held = std::get_if<int>(&it->second)) return static_cast<float>(*held);
        return mismatch(key, 0.0f);
    }

    std::string getString(const std::string& key) const override {
        auto it = values_.find(key);
        if (it == values_.end()) return std::string();
        if (const std::string* held = std::get_if<std::string>(&it->second)) return *held;
        return mismatch(key, std::string());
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

    // Whole numbers and decimals read as each other: a wallet once written as a whole number
    // must not come back as 0. A decimal read as a whole number goes to the nearest one (halves
    // to even) and stays within range.
    static int toInt(float value) {
        const double v = std::nearbyint(static_cast<double>(value));
        if (v <= static_cast<double>(std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
        if (v >= static_cast<double>(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
        return static_cast<int>(v);
    }

    // A number where text is read, or text where a number is read, gives the default. Said once
    // per key: some keys are read every frame.
    template <class T>
    T mismatch(const std::string& key, T fallback) const {
        if (logged_.insert(key).second)
            logLine("The stored value of '" + key + "' is of another kind; it reads as the default");
        return fallback;
    }

    std::unordered_map<std::string, Value> values_;
    mutable std::unordered_set<std::string> logged_;
};

}  // namespace

std::unique_ptr<SettingsStore> makeMemorySettingsStore() {
    return std::make_unique<MemorySettingsStore>();
}

}  // namespace tw
