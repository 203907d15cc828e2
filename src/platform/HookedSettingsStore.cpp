/*
 * Wraps a settings store so that a callback follows its writes. Setters and deletes reach the
 * inner store first, then changed(), which calls back at once or, inside a save event, only notes
 * that a call is owed. Save events may nest; the outermost end makes one call for all the writes
 * within.
 */
#include "platform/SettingsStore.h"

namespace tw {
namespace {

// Passes everything through to the wrapped store and reports each change after it is made.
class HookedSettingsStore final : public SettingsStore {
public:
    HookedSettingsStore(std::unique_ptr<SettingsStore> inner, std::function<void()> afterWrite)
        : inner_(std::move(inner)), afterWrite_(std::move(afterWrite)) {}

    int getInt(const std::string& key) const override { return inner_->getInt(key); }
    float getFloat(const std::string& key) const override { return inner_->getFloat(key); }
    std::string getString(const std::string& key) const override { return inner_->getString(key); }
    bool hasKey(const std::string& key) const override { return inner_->hasKey(key); }

    bool readOnly() const override { return inner_->readOnly(); }
    bool savesHeldBack() const override { return inner_->savesHeldBack(); }
    bool retryHeldBackSaves() override {
        // Success calls back at once, even while a save event is open, as this path skips
        // changed().
        if (!inner_->retryHeldBackSaves()) return false;
        afterWrite_();
        return true;
    }

    void setInt(const std::string& key, int value) override {
        inner_->setInt(key, value);
        changed();
    }
    void setFloat(const std::string& key, float value) override {
        inner_->setFloat(key, value);
        changed();
    }
    void setString(const std::string& key, const std::string& value) override {
        inner_->setString(key, value);
        changed();
    }
    void deleteKey(const std::string& key) override {
        inner_->deleteKey(key);
        changed();
    }
    void deleteAll() override {
        inner_->deleteAll();
        changed();
    }

    // Inside a save event nothing reaches the disk before its outermost end commits.
    void beginSaveEvent() override {
        inner_->beginSaveEvent();
        ++depth_;
    }
    void endSaveEvent() override {
        inner_->endSaveEvent();
        // The inner end has already run, so any commit it makes precedes the callback. For begin,
        // begin, setInt, end, end the depth goes 1, 2, 1, 0, giving one call at the last end.
        if (depth_ > 0 && --depth_ == 0 && pending_) {
            pending_ = false;
            afterWrite_();
        }
    }

private:
    void changed() {
        if (depth_ > 0) {
            pending_ = true;
            return;
        }
        afterWrite_();
    }

    int depth_ = 0;
    bool pending_ = false;
    std::unique_ptr<SettingsStore> inner_;
    std::function<void()> afterWrite_;
};

}  // namespace

// Takes ownership of the store. Both arguments must be set: neither is checked before use, and
// calling an empty std::function throws.
std::unique_ptr<SettingsStore> withWriteHook(std::unique_ptr<SettingsStore> store,
                                             std::function<void()> afterWrite) {
    return std::make_unique<HookedSettingsStore>(std::move(store), std::move(afterWrite));
}

}  // namespace tw
