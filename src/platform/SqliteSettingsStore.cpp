// Settings in a SQLite file: the player's whole progress.
//
// One table of typed values. Every write, or every save event, is its own committed transaction
// in a WAL journal with synchronous=FULL, so a value handed to set*() is on disk when the call
// (or its event) ends and a crash at any moment leaves either the old or the new values, never a
// mix. A file locked by another program or a full disk never freezes the game: the changes are
// held in memory and written with a later save or retry. Reads never touch the file:
// all rows are loaded into an in-memory mirror at open, because the game reads some keys every
// frame.
//
// A file that turns out not to be a database, or to be corrupt, is renamed aside (never
// overwritten, never deleted) so that it can still be inspected or rescued, and the game starts
// with empty settings. When no file can be written at all the game keeps running on memory.
#include "platform/SettingsStore.h"

#include <fcntl.h>
#include <unistd.h>
#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <map>
#include <optional>
#include <cstdlib>
#include <nlohmann/json.hpp>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <string>
#include <system_error>
#include <unordered_set>
#include <utility>
#include <vector>

namespace tw {
namespace {

namespace fs = std::filesystem;
using Log = std::function<void(const std::string&)>;

constexpr int kBusyTimeoutMs = 2000;
// After this many failed writes in a row (a full disk fails every save) the log stays quiet
// until a write succeeds again.
constexpr int kMaxLoggedFailuresInARow = 10;

// The kind column: how the value column is to be read back.
enum class Kind : int { Int = 0, Float = 1, String = 2 };

// Files SQLite keeps next to the database. A damaged file's journal must move with it: left
// behind, it would be replayed into the fresh database started at the same path.
constexpr const char* kCompanionSuffixes[] = {"-wal", "-shm", "-journal"};

struct DbCloser {
    void operator()(sqlite3* db) const { sqlite3_close(db); }
};
struct StmtFinalizer {
    void operator()(sqlite3_stmt* stmt) const { sqlite3_finalize(stmt); }
};
using DbHandle = std::unique_ptr<sqlite3, DbCloser>;
using StmtHandle = std::unique_ptr<sqlite3_stmt, StmtFinalizer>;

bool isDamageCode(int rc) {
    const int primary = rc & 0xff;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

std::string describe(sqlite3* db, int rc) {
    std::string text = sqlite3_errstr(rc);
    if (db != nullptr) {
        const char* message = sqlite3_errmsg(db);
        if (message != nullptr && text != message) text += std::string(": ") + message;
    }
    return text;
}

// What went wrong while opening: `damaged` means the file itself is bad and must be moved
// aside; otherwise the file could not be used for some other reason (permissions, full disk,
// locked) and is left alone.
struct OpenError {
    bool damaged = false;
    std::string reason;
};

// An opened, checked database with its mirror filled and its write statements ready.
struct OpenedDatabase {
    DbHandle db;
    StmtHandle upsert;
    StmtHandle erase;
    StmtHandle eraseAll;
    std::unique_ptr<SettingsStore> mirror;
    // Read, but not to be written: the file or its folder is read-only. Nothing above but
    // the mirror is set.
    bool readOnly = false;
};

// How a file is opened: for writing as usual, or only to read the progress in it when it
// cannot be written. `Immutable` reads the main file alone, without the locks and journal
// files that a read-only folder cannot hold.
enum class OpenMode { Write, ReadOnly, Immutable };

// A "file:" address for SQLite with every character that could be read as part of the
// address syntax escaped.
std::string immutableUri(const std::string& path) {
    static const char* kHex = "0123456789ABCDEF";
    std::string uri = "file:";
    for (unsigned char c : path) {
        const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                           c == '/' || c == '.' || c == '-' || c == '_' || c == '~';
        if (plain) {
            uri += static_cast<char>(c);
        } else {
            uri += '%';
            uri += kHex[c >> 4];
            uri += kHex[c & 15];
        }
    }
    return uri + "?immutable=1";
}

// Prepares `sql`; on failure fills `error` (with the damage verdict) and returns null.
StmtHandle prepare(sqlite3* db, const char* sql, OpenError& error, bool foreignLayoutIsDamage) {
    sqlite3_stmt* raw = nullptr;
    const int rc = sqlite3_prepare_v2(db, sql, -1, &raw, nullptr);
    StmtHandle stmt(raw);
    if (rc != SQLITE_OK) {
        error.reason = describe(db, rc);
        // Our own fixed statements only fail with a plain error when the file holds tables
        // that are not laid out as ours: it is not a settings file we can use.
        error.damaged = isDamageCode(rc) || (foreignLayoutIsDamage && (rc & 0xff) == SQLITE_ERROR);
        return nullptr;
    }
    return stmt;
}

// Runs a statement that needs no parameters, handing every row to `onRow`.
template <class OnRow>
bool runQuery(sqlite3* db, const char* sql, OpenError& error, OnRow&& onRow) {
    StmtHandle stmt = prepare(db, sql, error, false);
    if (!stmt) return false;
    for (;;) {
        const int rc = sqlite3_step(stmt.get());
        if (rc == SQLITE_ROW) {
            onRow(stmt.get());
            continue;
        }
        if (rc == SQLITE_DONE) return true;
        error.reason = describe(db, rc);
        error.damaged = isDamageCode(rc);
        return false;
    }
}

bool runStatement(sqlite3* db, const char* sql, OpenError& error) {
    return runQuery(db, sql, error, [](sqlite3_stmt*) {});
}

std::string columnText(sqlite3_stmt* stmt, int column) {
    const auto* bytes = reinterpret_cast<const char*>(sqlite3_column_text(stmt, column));
    if (bytes == nullptr) return std::string();
    return std::string(bytes, static_cast<std::size_t>(sqlite3_column_bytes(stmt, column)));
}

// The number a text spells out whole (spaces around it allowed), if any: a value edited in by
// hand as '5000' is stored by SQLite as text, and meant as the number.
std::optional<double> numberInText(const std::string& text) {
    const char* b = text.data();
    const char* e = b + text.size();
    while (b < e && (*b == ' ' || *b == '\t')) ++b;
    while (e > b && (e[-1] == ' ' || e[-1] == '\t')) --e;
    if (b < e && *b == '+') ++b;
    // strtod on a copy: the browser build's library has no from_chars for decimals.
    const std::string digits(b, e);
    if (digits.empty() || digits.find_first_not_of("+-0123456789.eE") != std::string::npos) return std::nullopt;
    char* end = nullptr;
    const double value = std::strtod(digits.c_str(), &end);
    if (end != digits.c_str() + digits.size() || !std::isfinite(value)) return std::nullopt;
    return value;
}

// Copies one stored row into the mirror. A number is read whichever way it was stored: a whole
// number in a decimal key (or the reverse) keeps its value, and a whole number beyond the int
// range is held at its edge, for its owner to bring into range. Text that spells a number reads
// as that number; other text in a number's key is kept as text, so that reading it gives the
// default and says so. Rows of an unknown kind are
// skipped and stay in the file untouched until the game writes that key again.
void loadRow(sqlite3_stmt* row, SettingsStore& mirror) {
    if (sqlite3_column_type(row, 0) == SQLITE_NULL) return;
    const std::string key = columnText(row, 0);
    const int valueType = sqlite3_column_type(row, 2);
    const auto kind = static_cast<Kind>(sqlite3_column_int(row, 1));
    if (kind != Kind::Int && kind != Kind::Float && kind != Kind::String) return;
    if (kind != Kind::String && valueType == SQLITE_TEXT) {
        if (std::optional<double> n = numberInText(columnText(row, 2))) {
            if (kind == Kind::Int && *n == std::trunc(*n))
                mirror.setInt(key, static_cast<int>(std::clamp<double>(*n, std::numeric_limits<int>::min(),
                                                                       std::numeric_limits<int>::max())));
            else if (std::isfinite(static_cast<float>(*n)))
                mirror.setFloat(key, static_cast<float>(*n));
            return;
        }
    }
    if (kind != Kind::String || valueType == SQLITE_TEXT || valueType == SQLITE_BLOB) {
        switch (valueType) {
            case SQLITE_INTEGER: {
                const sqlite3_int64 value = sqlite3_column_int64(row, 2);
                if (kind == Kind::Float) {
                    mirror.setFloat(key, static_cast<float>(value));
                } else {
                    mirror.setInt(key, static_cast<int>(std::clamp<sqlite3_int64>(
                                           value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max())));
                }
                return;
            }
            case SQLITE_FLOAT: {
                const float value = static_cast<float>(sqlite3_column_double(row, 2));
                if (std::isfinite(value)) mirror.setFloat(key, value);
                return;
            }
            case SQLITE_TEXT:
            case SQLITE_BLOB: mirror.setString(key, columnText(row, 2)); return;
            default: return;
        }
    }
}

constexpr const char* kUpsertSql = "INSERT OR REPLACE INTO settings(key, kind, value) VALUES(?1, ?2, ?3)";

// SQLite reads an empty file as an empty database; any other file must begin with its header.
// Checking that ourselves keeps SQLite from touching the journal files of something that is
// not a database at all.
bool looksLikeDatabase(const fs::path& file) {
    std::error_code ec;
    if (!fs::is_regular_file(file, ec)) return true;  // missing, or not ours to judge: SQLite decides
    const auto size = fs::file_size(file, ec);
    if (ec || size == 0) return true;
    std::ifstream in(file, std::ios::binary);
    if (!in) return true;
    static constexpr char kMagic[] = "SQLite format 3";  // with its terminating zero: 16 bytes
    char header[sizeof kMagic] = {};
    in.read(header, sizeof header);
    return in.gcount() == static_cast<std::streamsize>(sizeof header) &&
           std::equal(std::begin(header), std::end(header), std::begin(kMagic));
}

// Opens the file at `path` (creating it if missing), checks it, and loads every row. Nothing
// is written to a file that fails the checks, and the connection is told not to checkpoint on
// close until the file has passed them, so a damaged file and its journal stay exactly as found.
bool openDatabase(const std::string& path, OpenedDatabase& out, OpenError& error,
                  OpenMode mode = OpenMode::Write) {
    if (!looksLikeDatabase(path)) {
        error.damaged = true;
        error.reason = "file is not a database";
        return false;
    }
    sqlite3* raw = nullptr;
    const int openRc =
        mode == OpenMode::Write    ? sqlite3_open_v2(path.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr)
        : mode == OpenMode::ReadOnly ? sqlite3_open_v2(path.c_str(), &raw, SQLITE_OPEN_READONLY, nullptr)
                                     : sqlite3_open_v2(immutableUri(path).c_str(), &raw,
                                                       SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
    DbHandle db(raw);
    if (openRc != SQLITE_OK) {
        error.reason = describe(raw, openRc);
        error.damaged = isDamageCode(openRc);
        return false;
    }
    sqlite3_extended_result_codes(db.get(), 1);
    sqlite3_db_config(db.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    sqlite3_busy_timeout(db.get(), kBusyTimeoutMs);

    // Reading the schema is the first real look at the file: a file that is not a database
    // fails here.
    bool hasTable = false;
    if (!runQuery(db.get(), "SELECT count(*) FROM sqlite_master WHERE type = 'table' AND name = 'settings'",
                  error, [&](sqlite3_stmt* row) { hasTable = sqlite3_column_int(row, 0) > 0; }))
        return false;

    std::string checkResult;
    bool checkHadRows = false;
    if (!runQuery(db.get(), "PRAGMA quick_check", error, [&](sqlite3_stmt* row) {
            if (!checkHadRows) checkResult = columnText(row, 0);
            else checkResult = "several problems, first: " + checkResult;
            checkHadRows = true;
        }))
        return false;
    if (checkResult != "ok") {
        error.damaged = true;
        error.reason = "integrity check failed: " + (checkHadRows ? checkResult : "no answer");
        return false;
    }

    // Load the rows before anything is written: a table laid out differently fails here.
    auto mirror = makeMemorySettingsStore();
    if (hasTable) {
        StmtHandle select = prepare(db.get(), "SELECT key, kind, value FROM settings", error, true);
        if (!select) return false;
        for (;;) {
            const int rc = sqlite3_step(select.get());
            if (rc == SQLITE_ROW) {
                loadRow(select.get(), *mirror);
                continue;
            }
            if (rc == SQLITE_DONE) break;
            error.reason = describe(db.get(), rc);
            error.damaged = isDamageCode(rc);
            return false;
        }
    }

    // A file we may only read (asked for, or opened read-only by SQLite because the file is
    // write-protected) is played from and never written.
    if (mode != OpenMode::Write || sqlite3_db_readonly(db.get(), "main") == 1) {
        out.mirror = std::move(mirror);
        out.readOnly = true;
        return true;
    }

    // From here on the file is known to be sound and may be written.
    if (!runStatement(db.get(), "PRAGMA journal_mode=WAL", error)) return false;
    if (!runStatement(db.get(), "PRAGMA synchronous=FULL", error)) return false;
    if (!runStatement(db.get(),
                      "CREATE TABLE IF NOT EXISTS settings("
                      "key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value)",
                      error))
        return false;

    StmtHandle upsert = prepare(db.get(), kUpsertSql, error, true);
    if (!upsert) return false;
    StmtHandle erase = prepare(db.get(), "DELETE FROM settings WHERE key = ?1", error, true);
    if (!erase) return false;
    StmtHandle eraseAll = prepare(db.get(), "DELETE FROM settings", error, true);
    if (!eraseAll) return false;

    // A sound file is checkpointed on close, so a clean exit leaves a single file behind.
    sqlite3_db_config(db.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);

    // Statements are finalised before the connection closes: members go in reverse order.
    out.db = std::move(db);
    out.upsert = std::move(upsert);
    out.erase = std::move(erase);
    out.eraseAll = std::move(eraseAll);
    out.mirror = std::move(mirror);
    return true;
}

bool pathTaken(const fs::path& path) {
    std::error_code ec;
    return fs::exists(fs::symlink_status(path, ec));
}

// Renames without ever replacing an existing file; false with `taken` set if `to` exists.
bool renameNoReplace(const fs::path& from, const fs::path& to, bool& taken, std::error_code& ec) {
    taken = false;
#if defined(__linux__) && defined(RENAME_NOREPLACE)
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return true;
    if (errno == EEXIST) {
        taken = true;
        return false;
    }
    if (errno != EINVAL && errno != ENOSYS) {
        ec = std::error_code(errno, std::generic_category());
        return false;
    }
    // The file system cannot rename atomically without replacing: check, then rename.
#endif
    if (pathTaken(to)) {
        taken = true;
        return false;
    }
    fs::rename(from, to, ec);
    return !ec;
}

std::string localTimestamp() {
    const std::time_t now = std::time(nullptr);
    std::tm parts{};
#if defined(_WIN32)
    localtime_s(&parts, &now);
#else
    localtime_r(&now, &parts);
#endif
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &parts);
    return text;
}

struct MovedAside {
    fs::path file;
    std::string companions;  // e.g. " with its -wal and -shm files", or empty
};

// Moves the damaged file and its companions to `<file>.damaged-YYYYMMDD-HHMMSS[-N]`.
bool moveAside(const fs::path& file, MovedAside& moved, std::string& failure) {
    const std::string stem = file.string() + ".damaged-" + localTimestamp();
    for (int attempt = 0; attempt < 1000; ++attempt) {
        const fs::path target = attempt == 0 ? fs::path(stem) : fs::path(stem + "-" + std::to_string(attempt));
        bool anyTaken = pathTaken(target);
        for (const char* suffix : kCompanionSuffixes) anyTaken = anyTaken || pathTaken(target.string() + suffix);
        if (anyTaken) continue;

        bool taken = false;
        std::error_code ec;
        if (!renameNoReplace(file, target, taken, ec)) {
            if (taken) continue;
            failure = "could not move it aside to '" + target.string() + "' (" + ec.message() +
                      "), so it was left as it is";
            return false;
        }
        moved.file = target;

        std::vector<std::string> movedSuffixes;
        for (const char* suffix : kCompanionSuffixes) {
            const fs::path companion = file.string() + suffix;
            if (!pathTaken(companion)) continue;
            const fs::path companionTarget = target.string() + suffix;
            if (!renameNoReplace(companion, companionTarget, taken, ec)) {
                // Starting afresh next to a journal that belongs to the damaged file could
                // replay it into the new one, so the game stays off the file this run.
                failure = "moved it to '" + target.string() + "' but could not move '" + companion.string() +
                          "' (" + (taken ? std::string("the name is taken") : ec.message()) + ")";
                return false;
            }
            movedSuffixes.emplace_back(suffix);
        }
        for (std::size_t i = 0; i < movedSuffixes.size(); ++i) {
            moved.companions += i == 0 ? " with its " : (i + 1 == movedSuffixes.size() ? " and " : ", ");
            moved.companions += movedSuffixes[i];
        }
        if (!movedSuffixes.empty()) moved.companions += movedSuffixes.size() == 1 ? " file" : " files";
        return true;
    }
    failure = "could not move it aside (no free name next to it), so it was left as it is";
    return false;
}

// A change the file has yet to be given: a value of a key, or (empty) the key's deletion.
struct HeldValue {
    Kind kind = Kind::Int;
    int whole = 0;
    double number = 0;
    std::string text;
};

class SqliteSettingsStore final : public SettingsStore {
public:
    // Without a database in `opened` the store lives in memory only.
    SqliteSettingsStore(OpenedDatabase opened, std::string path, Log log)
        : database_(std::move(opened)), path_(std::move(path)), log_(std::move(log)) {
        openJournal();
        // Opening waited for a lock; play never does (see write()).
        if (database_.db) sqlite3_busy_timeout(database_.db.get(), 0);
    }
    ~SqliteSettingsStore() override {
        if (database_.db && holding()) {
            // The last chance for what a lock or a full disk held back: closing may wait.
            sqlite3_busy_timeout(database_.db.get(), kBusyTimeoutMs);
            eventDepth_ = 0;
            write();
            if (holding())
                say("settings: " + std::to_string(held_.size() + (heldDeleteAll_ ? 1 : 0)) +
                    " changes could not be saved in '" + path_ + "' before closing (" + lastReason_ + ")");
        }
        if (journalFd_ >= 0) ::close(journalFd_);
    }
    SqliteSettingsStore(const SqliteSettingsStore&) = delete;
    SqliteSettingsStore& operator=(const SqliteSettingsStore&) = delete;

    int getInt(const std::string& key) const override { return mirror().getInt(key); }
    float getFloat(const std::string& key) const override { return mirror().getFloat(key); }
    std::string getString(const std::string& key) const override { return mirror().getString(key); }
    bool hasKey(const std::string& key) const override { return mirror().hasKey(key); }

    void setInt(const std::string& key, int value) override {
        mirror().setInt(key, value);
        hold(key, HeldValue{Kind::Int, value, 0, {}});
    }

    void setFloat(const std::string& key, float value) override {
        if (!std::isfinite(value)) {
            if (refusedKeys_.insert(key).second)
                say(std::string("settings: refused to save ") + (std::isnan(value) ? "a NaN" : "an infinite number") +
                    " for '" + key + "'; the previous value is kept");
            return;
        }
        mirror().setFloat(key, value);
        hold(key, HeldValue{Kind::Float, 0, static_cast<double>(value), {}});
    }

    void setString(const std::string& key, const std::string& value) override {
        mirror().setString(key, value);
        hold(key, HeldValue{Kind::String, 0, 0, value});
    }

    void deleteKey(const std::string& key) override {
        mirror().deleteKey(key);
        hold(key, std::nullopt);
    }

    void deleteAll() override {
        mirror().deleteAll();
        if (!database_.eraseAll) return;
        held_.clear();
        heldDeleteAll_ = true;
        if (eventDepth_ == 0) write();
    }

    void beginSaveEvent() override { ++eventDepth_; }
    void endSaveEvent() override {
        if (eventDepth_ > 0 && --eventDepth_ == 0) write();
    }
    bool readOnly() const override { return database_.readOnly || !database_.db; }

    bool retryHeldBackSaves() override {
        if (!holding() || eventDepth_ > 0 || Clock::now() - lastAttempt_ < kRetryEvery) return false;
        return write();
    }

    bool savesHeldBack() const override {
        return heldBack_ && holding() && (hardFailure_ || Clock::now() - heldSince_ >= kLockedLongEnough);
    }

private:
    using Clock = std::chrono::steady_clock;
    // A held-back save is tried again at most this often while the game runs.
    static constexpr auto kRetryEvery = std::chrono::milliseconds(500);
    // A lock held longer than this is no longer a moment's backup or copy: it is said.
    static constexpr auto kLockedLongEnough = std::chrono::milliseconds(kBusyTimeoutMs);

    SettingsStore& mirror() const { return *database_.mirror; }
    bool holding() const { return heldDeleteAll_ || !held_.empty(); }

    static int bindKey(sqlite3_stmt* stmt, const std::string& key) {
        return sqlite3_bind_text64(stmt, 1, key.data(), key.size(), SQLITE_STATIC, SQLITE_UTF8);
    }

    void hold(const std::string& key, std::optional<HeldValue> value) {
        if (!database_.upsert) return;  // nothing is ever written: memory or a read-only file
        held_.insert_or_assign(key, std::move(value));
        if (eventDepth_ == 0) write();
    }

    // Steps one bound write statement and leaves it reset with no parameter still pointing
    // into the held values.
    int step(sqlite3_stmt* stmt, int bindRc) {
        int rc = bindRc;
        if (rc == SQLITE_OK) {
            journalNote(stmt);
            rc = sqlite3_step(stmt);
        }
        sqlite3_reset(stmt);
        sqlite3_clear_bindings(stmt);
        return rc == SQLITE_DONE ? SQLITE_OK : rc;
    }

    int writeHeld(const std::string& key, const std::optional<HeldValue>& value) {
        if (!value) {
            sqlite3_stmt* stmt = database_.erase.get();
            return step(stmt, bindKey(stmt, key));
        }
        sqlite3_stmt* stmt = database_.upsert.get();
        int rc = bindKey(stmt, key);
        if (rc == SQLITE_OK) rc = sqlite3_bind_int(stmt, 2, static_cast<int>(value->kind));
        if (rc == SQLITE_OK) {
            switch (value->kind) {
                case Kind::Int: rc = sqlite3_bind_int(stmt, 3, value->whole); break;
                case Kind::Float: rc = sqlite3_bind_double(stmt, 3, value->number); break;
                case Kind::String:
                    rc = sqlite3_bind_text64(stmt, 3, value->text.data(), value->text.size(), SQLITE_STATIC,
                                             SQLITE_UTF8);
                    break;
            }
        }
        return step(stmt, rc);
    }

    // Writes every held change in one transaction: a save event, or a single write made on
    // its own, together with whatever earlier saves were held back. So the file only ever
    // holds a state the game held between two saves, and a crash leaves that or the one
    // before. The write lock is tried without waiting: a file another program holds locked
    // (a backup, a second copy of the game) holds the changes back for a later try instead
    // of freezing the frame, and a full disk holds them back the same way. Nothing already
    // in the file is touched by a failed try.
    bool write() {
        if (!holding()) return true;
        sqlite3* db = database_.db.get();
        lastAttempt_ = Clock::now();
        int rc = sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
        if (rc == SQLITE_OK && heldDeleteAll_) rc = step(database_.eraseAll.get(), SQLITE_OK);
        for (auto it = held_.begin(); rc == SQLITE_OK && it != held_.end(); ++it) rc = writeHeld(it->first, it->second);
        if (rc == SQLITE_OK) {
            journalPending();
            rc = sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
            journalOutcome(rc == SQLITE_OK);
        }
        journalOps_.clear();
        if (rc == SQLITE_OK) {
            if (failuresInARow_ > 0 || lockSaid_)
                say("settings: the changes held back are now saved in '" + path_ + "'");
            held_.clear();
            heldDeleteAll_ = false;
            heldBack_ = false;
            failuresInARow_ = 0;
            hardFailure_ = false;
            lockSaid_ = false;
            return true;
        }
        lastReason_ = describe(db, rc);
        if (sqlite3_get_autocommit(db) == 0) sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
        if (!heldBack_) heldSince_ = lastAttempt_;
        heldBack_ = true;
        const int primary = rc & 0xff;
        if (primary == SQLITE_BUSY || primary == SQLITE_LOCKED) {
            // A lock is usually let go of in a moment: said only once it has lasted.
            if (!lockSaid_ && lastAttempt_ - heldSince_ >= kLockedLongEnough) {
                lockSaid_ = true;
                say("settings: '" + path_ + "' is locked by another program (" + lastReason_ +
                    "); saves are held and written once it is free");
            }
            return false;
        }
        hardFailure_ = true;
        sayFailure("could not save " + heldKeys() + " in '" + path_ + "' (" + lastReason_ + ")");
        return false;
    }

    // The held keys for a log line: a few by name, the rest counted.
    std::string heldKeys() const {
        std::string text = heldDeleteAll_ ? "the clearing of all settings" : "";
        int named = 0;
        for (const auto& entry : held_) {
            if (named == 3) {
                text += " and " + std::to_string(held_.size() - 3) + " more";
                break;
            }
            text += (text.empty() ? "'" : ", '") + entry.first + "'";
            ++named;
        }
        return text;
    }

    // ---- the save journal of the crash soak ----
    // With TW_SAVE_JOURNAL naming a file, every transaction is written there as one line
    // holding its statements before it commits, and one line with its outcome after, so that
    // a run killed at any moment can be checked against the save events it had committed.

    void openJournal() {
        const char* path = std::getenv("TW_SAVE_JOURNAL");
        if (path == nullptr || *path == 0 || !database_.db) return;
        journalFd_ = ::open(path, O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    }

    void journalNote(sqlite3_stmt* stmt) {
        if (journalFd_ < 0) return;
        if (char* sql = sqlite3_expanded_sql(stmt)) {
            journalOps_.emplace_back(sql);
            sqlite3_free(sql);
        }
    }

    void journalLine(const std::string& line) {
        if (::write(journalFd_, line.data(), line.size()) < 0) {
            ::close(journalFd_);
            journalFd_ = -1;
        }
    }

    void journalPending() {
        if (journalFd_ < 0) return;
        journalLine(nlohmann::json{{"pending", journalOps_}}.dump() + "\n");
        journalOps_.clear();
    }

    void journalOutcome(bool committed) {
        if (journalFd_ < 0) return;
        journalLine(committed ? "{\"committed\":true}\n" : "{\"committed\":false}\n");
    }

    void sayFailure(const std::string& what) {
        ++failuresInARow_;
        if (failuresInARow_ > kMaxLoggedFailuresInARow) return;
        std::string line = "settings: " + what + "; the change is held and tried again";
        if (failuresInARow_ == kMaxLoggedFailuresInARow)
            line += "; further failures are not logged until a save succeeds";
        say(line);
    }

    void say(const std::string& line) const {
        if (log_) log_(line);
    }

    OpenedDatabase database_;
    std::string path_;
    Log log_;
    std::unordered_set<std::string> refusedKeys_;  // non-finite numbers are logged once per key
    int failuresInARow_ = 0;
    int journalFd_ = -1;
    std::vector<std::string> journalOps_;  // statements of the transaction being made
    int eventDepth_ = 0;                   // open save events, nested ones included
    // Changes made in memory that the file has yet to be given, by key; a clearing of every
    // key goes before them.
    std::map<std::string, std::optional<HeldValue>> held_;
    bool heldDeleteAll_ = false;
    bool heldBack_ = false;    // the last try failed: held_ waits for another
    bool hardFailure_ = false;  // ... and not for a lock (a full disk, a failing device)
    bool lockSaid_ = false;
    Clock::time_point heldSince_{};
    Clock::time_point lastAttempt_{};
    std::string lastReason_;
};

// Settings held in memory only, for runs where no file could be used. It is the same store
// without a database, so non-finite numbers are refused and logged the same way.
std::unique_ptr<SettingsStore> memoryFallback(Log log) {
    OpenedDatabase none;
    none.mirror = makeMemorySettingsStore();
    none.readOnly = true;
    return std::make_unique<SqliteSettingsStore>(std::move(none), std::string(), std::move(log));
}

void sayReadOnly(const std::function<void(const std::string&)>& say, const std::string& fileName,
                 const std::string& reason) {
    say("settings: '" + fileName + "' cannot be written (" + reason +
        "); the progress in it is played from, and changes are kept for this run only");
}

// A file that exists but cannot be opened for writing (a read-only folder, a write-protected
// file) still holds the player's progress: it is read and never written. Null when it cannot
// be read either.
std::unique_ptr<SettingsStore> openForReadingOnly(const std::string& fileName, const std::string& writeFailure,
                                                  const Log& log) {
    std::error_code ec;
    if (!fs::is_regular_file(fs::path(fileName), ec)) return nullptr;
    auto say = [&log](const std::string& line) {
        if (log) log(line);
    };
    for (OpenMode mode : {OpenMode::ReadOnly, OpenMode::Immutable}) {
        OpenedDatabase opened;
        OpenError error;
        if (!openDatabase(fileName, opened, error, mode)) continue;
        std::string reason = writeFailure;
        // Read without its journal, a file loses the saves that were still in it.
        if (mode == OpenMode::Immutable && fs::file_size(fs::path(fileName + "-wal"), ec) > 0 && !ec)
            reason += "; its -wal journal could not be read, so the latest saves are missing";
        sayReadOnly(say, fileName, reason);
        return std::make_unique<SqliteSettingsStore>(std::move(opened), fileName, log);
    }
    return nullptr;
}

}  // namespace

std::unique_ptr<SettingsStore> openSqliteSettingsStore(const std::string& path, Log log) {
    auto say = [&log](const std::string& line) {
        if (log) log(line);
    };
    const std::string inMemory = "; settings are kept in memory for this run and will not be saved";
    if (path.empty()) {
        say("settings: no settings file was given" + inMemory);
        return memoryFallback(std::move(log));
    }

    // An absolute path keeps SQLite from ever reading the name as a "file:" URI.
    std::error_code ec;
    fs::path file = fs::absolute(fs::path(path), ec);
    if (ec) file = fs::path(path);
    const std::string fileName = file.string();

    if (const fs::path folder = file.parent_path(); !folder.empty()) {
        fs::create_directories(folder, ec);
        if (ec) {
            say("settings: cannot create the folder '" + folder.string() + "' (" + ec.message() + ")" +
                inMemory);
            return memoryFallback(std::move(log));
        }
    }

    OpenedDatabase opened;
    OpenError error;
    if (openDatabase(fileName, opened, error)) {
        if (opened.readOnly) sayReadOnly(say, fileName, "the file is read-only");
        return std::make_unique<SqliteSettingsStore>(std::move(opened), fileName, std::move(log));
    }
    if (!error.damaged) {
        if (auto store = openForReadingOnly(fileName, error.reason, log)) return store;
        say("settings: cannot open '" + fileName + "' (" + error.reason + ")" + inMemory);
        return memoryFallback(std::move(log));
    }

    // The connection that found the damage is closed by now (openDatabase owns it), without a
    // checkpoint, so the file and its journal are exactly as they were found.
    const std::string damage = "settings: '" + fileName + "' is damaged (" + error.reason + ")";
    MovedAside moved;
    std::string failure;
    if (!moveAside(file, moved, failure)) {
        say(damage + "; " + failure + inMemory);
        return memoryFallback(std::move(log));
    }
    const std::string movedText =
        damage + "; moved it" + moved.companions + " to '" + moved.file.string() + "'";

    OpenedDatabase fresh;
    OpenError freshError;
    if (!openDatabase(fileName, fresh, freshError)) {
        say(movedText + ", but cannot start a new file there (" + freshError.reason + ")" + inMemory);
        return memoryFallback(std::move(log));
    }
    say(movedText + " and started with empty settings");
    return std::make_unique<SqliteSettingsStore>(std::move(fresh), fileName, std::move(log));
}

}  // namespace tw
