#pragma once
// The key-value settings store: the only place the game keeps progress.
// Integer, float and string values by key. Absent keys read 0 / 0 / "". Whole numbers and
// decimals read as each other (a decimal read as a whole number goes to the nearest one); a key
// holding text where a number is read, or a number where text is read, gives the default and
// is logged once.
#include <functional>
#include <memory>
#include <string>

namespace tw {

class SettingsStore {
public:
    virtual ~SettingsStore() = default;

    virtual int getInt(const std::string& key) const = 0;
    virtual float getFloat(const std::string& key) const = 0;
    virtual std::string getString(const std::string& key) const = 0;

    // Each write is durable when the call returns (or when its save event ends), unless the
    // file cannot take it right now (locked by another program, a full disk): then it is held
    // and written by a later write or retryHeldBackSaves().
    virtual void setInt(const std::string& key, int value) = 0;
    virtual void setFloat(const std::string& key, float value) = 0;
    virtual void setString(const std::string& key, const std::string& value) = 0;

    virtual bool hasKey(const std::string& key) const = 0;
    virtual void deleteKey(const std::string& key) = 0;
    virtual void deleteAll() = 0;

    // A save event: the writes between a begin and its end belong together (a day's report,
    // a purchase) and reach the disk all at once or not at all, so a crash never leaves half
    // of them. Begins and ends come in pairs; a pair inside another joins the outer one, and
    // only the outermost end commits. Use SaveEventScope rather than calling these directly.
    virtual void beginSaveEvent() {}
    virtual void endSaveEvent() {}

    // True when the store was meant to keep progress on disk but cannot write there (a
    // read-only file or folder, no usable folder at all): what the game holds now is lost
    // when it closes.
    virtual bool readOnly() const { return false; }

    // Called once a frame: writes the changes a locked file or a full disk held back, at most
    // a couple of times a second and without waiting for a lock. True when they were written.
    virtual bool retryHeldBackSaves() { return false; }
    // True while changes are held back by a failing disk, or by a lock that has lasted: the
    // player is to be told that progress is not being kept right now.
    virtual bool savesHeldBack() const { return false; }
};

// Holds one save event open for as long as it lives.
class SaveEventScope {
public:
    explicit SaveEventScope(SettingsStore& store) : store_(store) { store_.beginSaveEvent(); }
    ~SaveEventScope() { store_.endSaveEvent(); }
    SaveEventScope(const SaveEventScope&) = delete;
    SaveEventScope& operator=(const SaveEventScope&) = delete;

private:
    SettingsStore& store_;
};

// Kept in memory only: for tests and for runs that must not touch the player's data.
std::unique_ptr<SettingsStore> makeMemorySettingsStore();

// A SQLite database file (one table of typed values, WAL journal, each write committed at once).
// A file that is damaged or not a database is renamed aside with a timestamp, one line is
// logged through `log`, and an empty store is started in its place; the damaged file is never
// overwritten. If the folder cannot be written at all, falls back to memory and logs why.
std::unique_ptr<SettingsStore> openSqliteSettingsStore(const std::string& path,
                                                       std::function<void(const std::string&)> log);

// Wraps a store so that `afterWrite` runs once each change has reached the disk: after each
// write, delete or clear made on its own, and once at the end of a save event for all of its
// writes together.
std::unique_ptr<SettingsStore> withWriteHook(std::unique_ptr<SettingsStore> store,
                                             std::function<void()> afterWrite);

}  // namespace tw
