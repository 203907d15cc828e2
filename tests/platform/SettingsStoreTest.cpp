// The settings store holds the player's whole progress, so these tests are about what a player
// would lose: values that do not come back after a restart, a damaged file that is thrown away
// instead of kept, a crash during a save that leaves a half-written value.
#include "platform/SettingsStore.h"
#include "platform/Log.h"
#include "platform/StoreWriteFaults.h"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <climits>
#include <cmath>
#include <csignal>
#include <cstdint>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <limits>
#include <random>
#include <set>
#include <string>
#include <thread>
#include <vector>

namespace fs = std::filesystem;
using tw::SettingsStore;

namespace {

// A folder of its own under the system temp dir, removed with everything in it.
class TempDir {
public:
    TempDir() {
        static std::atomic<int> counter{0};
        std::random_device random;
        for (;;) {
            path_ = fs::temp_directory_path() /
                    ("tw-settings-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++) + "-" +
                     std::to_string(random()));
            if (fs::create_directory(path_)) break;
        }
    }
    ~TempDir() {
        std::error_code ec;
        fs::remove_all(path_, ec);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const fs::path& path() const { return path_; }

private:
    fs::path path_;
};

struct LogLines {
    std::vector<std::string> lines;
    std::function<void(const std::string&)> sink() {
        return [this](const std::string& line) { lines.push_back(line); };
    }
};

std::string readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void writeFile(const fs::path& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    ASSERT_TRUE(out.good()) << path;
}

// Reproducible noise: the same bytes every run.
std::string garbage(std::size_t size, std::uint32_t seed) {
    std::mt19937 random(seed);
    std::string bytes(size, '\0');
    for (char& byte : bytes) byte = static_cast<char>(random() & 0xff);
    return bytes;
}

std::string stampAt(std::time_t when) {
    std::tm parts{};
    localtime_r(&when, &parts);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &parts);
    return text;
}

// "settings.db.damaged-YYYYMMDD-HHMMSS", optionally followed by "-N".
bool isDamagedName(const std::string& name) {
    const std::string prefix = "settings.db.damaged-";
    if (name.compare(0, prefix.size(), prefix) != 0) return false;
    const std::string rest = name.substr(prefix.size());
    auto digits = [&](std::size_t from, std::size_t count) {
        return rest.size() >= from + count &&
               std::all_of(rest.begin() + from, rest.begin() + from + count,
                           [](char c) { return c >= '0' && c <= '9'; });
    };
    if (!digits(0, 8) || rest.size() < 15 || rest[8] != '-' || !digits(9, 6)) return false;
    if (rest.size() == 15) return true;
    return rest[15] == '-' && rest.size() > 16 && digits(16, rest.size() - 16);
}

// The files in `dir` that a damaged "settings.db" was moved to (not their companions).
std::set<fs::path> damagedFiles(const fs::path& dir) {
    std::set<fs::path> found;
    for (const auto& entry : fs::directory_iterator(dir))
        if (isDamagedName(entry.path().filename().string())) found.insert(entry.path());
    return found;
}

bool contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// Compares file contents without printing kilobytes of noise on failure.
::testing::AssertionResult holdsBytes(const fs::path& path, const std::string& expected) {
    const std::string actual = readFile(path);
    if (actual == expected) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << path << " holds " << actual.size() << " bytes that differ from the "
                                         << expected.size() << " expected";
}

std::string joined(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += line + "\n";
    return text;
}

// Runs one SQL text on a raw connection: for building files the store did not write.
void rawSql(const fs::path& file, const std::string& sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    char* error = nullptr;
    const int rc = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error);
    const std::string message = error ? error : "";
    sqlite3_free(error);
    sqlite3_close(db);
    ASSERT_EQ(rc, SQLITE_OK) << message;
}

// The first page of the first index in the file, found through the schema.
int firstIndexPage(const fs::path& file) {
    sqlite3* db = nullptr;
    int page = 0;
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* stmt = nullptr;
        if (sqlite3_prepare_v2(db, "SELECT rootpage FROM sqlite_master WHERE type = 'index' ORDER BY rootpage", -1,
                               &stmt, nullptr) == SQLITE_OK &&
            sqlite3_step(stmt) == SQLITE_ROW)
            page = sqlite3_column_int(stmt, 0);
        sqlite3_finalize(stmt);
    }
    sqlite3_close(db);
    return page;
}

// ---------------------------------------------------------------------------------------------
// Read rules, shared by both stores.

struct ReadCase {
    const char* name;
    std::function<void(SettingsStore&)> write;
    std::string key;
    bool has;
    int asInt;
    float asFloat;
    std::string asString;
};

const std::string kNulAndUnicode =
    std::string("caf\xc3\xa9 ", 6) + std::string(1, '\0') + "\xe6\x97\xa5\xe6\x9c\xac";
const std::string kHostileKey = "k'); DROP TABLE settings; --";

const std::vector<ReadCase>& readCases() {
    static const std::vector<ReadCase> cases = {
        {"absent key", [](SettingsStore&) {}, "wallet", false, 0, 0.0f, ""},
        {"int", [](SettingsStore& s) { s.setInt("wallet", 1250); }, "wallet", true, 1250, 1250.0f, ""},
        {"float", [](SettingsStore& s) { s.setFloat("volume", 0.75f); }, "volume", true, 1, 0.75f, ""},
        {"string", [](SettingsStore& s) { s.setString("name", "Lerato"); }, "name", true, 0, 0.0f, "Lerato"},
        {"int zero is present", [](SettingsStore& s) { s.setInt("day", 0); }, "day", true, 0, 0.0f, ""},
        {"empty string is present", [](SettingsStore& s) { s.setString("name", ""); }, "name", true, 0, 0.0f,
         ""},
        {"int extremes low", [](SettingsStore& s) { s.setInt("k", INT_MIN); }, "k", true, INT_MIN, -2147483648.0f, ""},
        {"int extremes high", [](SettingsStore& s) { s.setInt("k", INT_MAX); }, "k", true, INT_MAX, 2147483648.0f, ""},
        {"negative float", [](SettingsStore& s) { s.setFloat("k", -3.0e-7f); }, "k", true, 0, -3.0e-7f, ""},
        {"largest float", [](SettingsStore& s) { s.setFloat("k", -std::numeric_limits<float>::max()); }, "k",
         true, INT_MIN, -std::numeric_limits<float>::max(), ""},
        {"tiniest float", [](SettingsStore& s) { s.setFloat("k", std::numeric_limits<float>::denorm_min()); },
         "k", true, 0, std::numeric_limits<float>::denorm_min(), ""},
        {"whole float stays a float", [](SettingsStore& s) { s.setFloat("k", 3.0f); }, "k", true, 3, 3.0f, ""},
        {"string with nul and unicode", [](SettingsStore& s) { s.setString("k", kNulAndUnicode); }, "k", true, 0,
         0.0f, kNulAndUnicode},
        {"string that looks like a number", [](SettingsStore& s) { s.setString("k", "42"); }, "k", true, 0, 0.0f,
         "42"},
        {"int overwritten", [](SettingsStore& s) { s.setInt("k", 1); s.setInt("k", 99); }, "k", true, 99, 99.0f,
         ""},
        {"int becomes float", [](SettingsStore& s) { s.setInt("k", 5); s.setFloat("k", 3.25f); }, "k", true, 3,
         3.25f, ""},
        {"float becomes string", [](SettingsStore& s) { s.setFloat("k", 1.5f); s.setString("k", "x"); }, "k",
         true, 0, 0.0f, "x"},
        {"string becomes int", [](SettingsStore& s) { s.setString("k", "x"); s.setInt("k", 7); }, "k", true, 7,
         7.0f, ""},
        {"deleted key", [](SettingsStore& s) { s.setInt("k", 7); s.deleteKey("k"); }, "k", false, 0, 0.0f, ""},
        {"delete leaves other keys",
         [](SettingsStore& s) {
             s.setInt("a", 1);
             s.setString("b", "kept");
             s.deleteKey("a");
         },
         "b", true, 0, 0.0f, "kept"},
        {"deleting an absent key is harmless",
         [](SettingsStore& s) {
             s.setFloat("b", 2.0f);
             s.deleteKey("nothing");
         },
         "b", true, 2, 2.0f, ""},
        {"delete all",
         [](SettingsStore& s) {
             s.setInt("a", 1);
             s.setString("k", "gone");
             s.deleteAll();
         },
         "k", false, 0, 0.0f, ""},
        {"write after delete all",
         [](SettingsStore& s) {
             s.setInt("k", 1);
             s.deleteAll();
             s.setInt("k", 2);
         },
         "k", true, 2, 2.0f, ""},
        {"similar keys are distinct",
         [](SettingsStore& s) {
             s.setInt("level", 3);
             s.setInt("level1", 8);
             s.setInt("Level", 9);
         },
         "level", true, 3, 3.0f, ""},
        {"key with a nul is distinct",
         [](SettingsStore& s) {
             s.setInt(std::string("a\0b", 3), 4);
             s.setInt("a", 5);
         },
         std::string("a\0b", 3), true, 4, 4.0f, ""},
        {"empty key", [](SettingsStore& s) { s.setString("", "root"); }, "", true, 0, 0.0f, "root"},
        {"hostile key is only a key",
         [](SettingsStore& s) {
             s.setInt("wallet", 300);
             s.setString(kHostileKey, "harmless");
         },
         kHostileKey, true, 0, 0.0f, "harmless"},
        {"hostile key leaves the table whole",
         [](SettingsStore& s) {
             s.setInt("wallet", 300);
             s.setString(kHostileKey, "harmless");
             s.deleteKey(kHostileKey + "'");
         },
         "wallet", true, 300, 300.0f, ""},
    };
    return cases;
}

void expectReads(const SettingsStore& store, const ReadCase& c) {
    EXPECT_EQ(store.hasKey(c.key), c.has);
    EXPECT_EQ(store.getInt(c.key), c.asInt);
    // Bit-exact: a float must come back as the very same float.
    EXPECT_EQ(std::signbit(store.getFloat(c.key)), std::signbit(c.asFloat));
    EXPECT_EQ(store.getFloat(c.key), c.asFloat);
    EXPECT_EQ(store.getString(c.key), c.asString);
}

struct MemoryBackend {
    static constexpr bool kPersists = false;
    static constexpr bool kLogs = false;
    explicit MemoryBackend(const fs::path&) {}
    std::unique_ptr<SettingsStore> open(LogLines&) const { return tw::makeMemorySettingsStore(); }
};

struct SqliteBackend {
    static constexpr bool kPersists = true;
    static constexpr bool kLogs = true;
    explicit SqliteBackend(const fs::path& dir) : file(dir / "settings.db") {}
    std::unique_ptr<SettingsStore> open(LogLines& log) const {
        return tw::openSqliteSettingsStore(file.string(), log.sink());
    }
    fs::path file;
};

struct BackendNames {
    template <class T>
    static std::string GetName(int) {
        return std::is_same_v<T, MemoryBackend> ? "Memory" : "Sqlite";
    }
};

template <class Backend>
class SettingsStoreBackendTest : public ::testing::Test {};
using Backends = ::testing::Types<MemoryBackend, SqliteBackend>;
TYPED_TEST_SUITE(SettingsStoreBackendTest, Backends, BackendNames);

// Every case is checked on the open store and, for the file, again after closing and reopening
// it: that is where overwrites, type changes and deletes must have reached the disk.
TYPED_TEST(SettingsStoreBackendTest, ReadsFollowTheTypeRulesAndSurviveReopening) {
    for (const ReadCase& c : readCases()) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        const TypeParam backend(dir.path());
        LogLines log;
        auto store = backend.open(log);
        ASSERT_NE(store, nullptr);
        c.write(*store);
        expectReads(*store, c);
        if (TypeParam::kPersists) {
            store.reset();
            store = backend.open(log);
            expectReads(*store, c);
        }
        EXPECT_TRUE(log.lines.empty()) << joined(log.lines);
    }
}

TYPED_TEST(SettingsStoreBackendTest, RefusesNonFiniteFloatsAndKeepsThePreviousValue) {
    const float nonFinite[] = {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity(),
                               -std::numeric_limits<float>::infinity()};
    const ReadCase previousValues[] = {
        {"absent", [](SettingsStore&) {}, "k", false, 0, 0.0f, ""},
        {"int", [](SettingsStore& s) { s.setInt("k", 7); }, "k", true, 7, 7.0f, ""},
        {"float", [](SettingsStore& s) { s.setFloat("k", 2.5f); }, "k", true, 2, 2.5f, ""},
        {"string", [](SettingsStore& s) { s.setString("k", "x"); }, "k", true, 0, 0.0f, "x"},
    };
    for (const ReadCase& previous : previousValues) {
        SCOPED_TRACE(previous.name);
        TempDir dir;
        const TypeParam backend(dir.path());
        LogLines log;
        auto store = backend.open(log);
        previous.write(*store);
        for (float bad : nonFinite) store->setFloat(previous.key, bad);
        expectReads(*store, previous);
        // Once per key, however often it happens: some callers would repeat it every frame.
        EXPECT_EQ(log.lines.size(), TypeParam::kLogs ? 1u : 0u);
        if (TypeParam::kLogs && !log.lines.empty()) {
            EXPECT_TRUE(contains(log.lines[0], "'" + previous.key + "'")) << log.lines[0];
        }

        store->setFloat("other", std::numeric_limits<float>::quiet_NaN());
        EXPECT_FALSE(store->hasKey("other"));
        EXPECT_EQ(log.lines.size(), TypeParam::kLogs ? 2u : 0u);

        if (TypeParam::kPersists) {
            store.reset();
            store = backend.open(log);
            expectReads(*store, previous);
            EXPECT_FALSE(store->hasKey("other"));
        }
    }
}

// ---------------------------------------------------------------------------------------------
// The file itself.

// Straight from the file, past the store: no non-finite number and no NULL may be in it
// (SQLite turns a NaN into NULL).
TEST(SqliteSettingsStore, NonFiniteFloatNeverReachesTheFile) {
    TempDir dir;
    const fs::path file = dir.path() / "settings.db";
    LogLines log;
    {
        auto store = tw::openSqliteSettingsStore(file.string(), log.sink());
        store->setFloat("a", 1.0f);
        store->setFloat("a", std::numeric_limits<float>::quiet_NaN());
        store->setFloat("b", std::numeric_limits<float>::infinity());
        store->setFloat("c", -std::numeric_limits<float>::infinity());
    }
    EXPECT_EQ(log.lines.size(), 3u);
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
    sqlite3_stmt* stmt = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(db, "SELECT key, typeof(value), value FROM settings", -1, &stmt, nullptr),
              SQLITE_OK);
    int rows = 0;
    while (sqlite3_step(stmt) == SQLITE_ROW) {
        ++rows;
        EXPECT_STREQ(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0)), "a");
        EXPECT_STREQ(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 1)), "real");
        EXPECT_EQ(sqlite3_column_double(stmt, 2), 1.0);
    }
    sqlite3_finalize(stmt);
    sqlite3_close(db);
    EXPECT_EQ(rows, 1);
}

// The journal mode is kept in the file, so it can be read from outside.
TEST(SqliteSettingsStore, FileUsesAWriteAheadJournal) {
    TempDir dir;
    const fs::path file = dir.path() / "settings.db";
    tw::openSqliteSettingsStore(file.string(), {})->setInt("k", 1);
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
    sqlite3_stmt* stmt = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(db, "PRAGMA journal_mode", -1, &stmt, nullptr), SQLITE_OK);
    ASSERT_EQ(sqlite3_step(stmt), SQLITE_ROW);
    EXPECT_STREQ(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0)), "wal");
    sqlite3_finalize(stmt);
    sqlite3_close(db);
}

// Reads are answered from what was loaded at open, never from the file: a change made to the
// file behind the store's back is not seen until the next open.
TEST(SqliteSettingsStore, ReadsComeFromWhatWasLoadedAtOpen) {
    TempDir dir;
    const fs::path file = dir.path() / "settings.db";
    LogLines log;
    auto store = tw::openSqliteSettingsStore(file.string(), log.sink());
    store->setInt("wallet", 100);
    auto other = tw::openSqliteSettingsStore(file.string(), log.sink());
    EXPECT_EQ(other->getInt("wallet"), 100);
    other->setInt("wallet", 999);
    other->setString("name", "Arthur");
    EXPECT_EQ(store->getInt("wallet"), 100);
    EXPECT_FALSE(store->hasKey("name"));
    other.reset();
    store.reset();
    EXPECT_EQ(tw::openSqliteSettingsStore(file.string(), log.sink())->getInt("wallet"), 999);
    EXPECT_TRUE(log.lines.empty()) << joined(log.lines);
}

// Values edited into the file by hand, or written by another build: a number comes back
// whichever way it was stored, and only text where a number belongs falls back (and says so).
TEST(SqliteSettingsStore, NumbersReadWhicheverWayTheyWereStored) {
    TempDir dir;
    const fs::path file = dir.path() / "settings.db";
    tw::openSqliteSettingsStore(file.string(), {})->setInt("seed", 1);  // lays out the table
    // kind 0 is a whole number, 1 a decimal, 2 text
    rawSql(file,
           "INSERT OR REPLACE INTO settings(key, kind, value) VALUES"
           "('SaveTotalZar', 1, 250), ('asInt', 0, 250), ('day', 0, 12.6), ('huge', 0, 9000000000000),"
           "('tiny', 0, -9000000000000), ('xp', 1, 1000000000000), ('text', 1, 'abc'), ('blob', 0, x'00ff'),"
           // Typed in by hand with quotes, which SQLite keeps as text.
           "('quotedZar', 1, '5000'), ('quotedDay', 0, ' 12 '), ('quotedHalf', 0, '12.6'), ('quotedXp', 1, '-2.5'),"
           "('inf', 1, 'inf'), ('half', 0, '12 days')");
    std::vector<std::string> lines;
    tw::setLogSink([&lines](const std::string& line) { lines.push_back(line); });
    tw::setLogQuiet(true);
    auto store = tw::openSqliteSettingsStore(file.string(), {});
    EXPECT_EQ(store->getFloat("SaveTotalZar"), 250.0f);
    EXPECT_EQ(store->getInt("SaveTotalZar"), 250);
    EXPECT_EQ(store->getFloat("asInt"), 250.0f);
    EXPECT_EQ(store->getInt("day"), 13);
    EXPECT_EQ(store->getInt("huge"), INT_MAX);
    EXPECT_EQ(store->getInt("tiny"), INT_MIN);
    EXPECT_EQ(store->getFloat("xp"), 1.0e12f);
    EXPECT_EQ(store->getFloat("quotedZar"), 5000.0f);
    EXPECT_EQ(store->getInt("quotedDay"), 12);
    EXPECT_EQ(store->getInt("quotedHalf"), 13);
    EXPECT_EQ(store->getFloat("quotedXp"), -2.5f);
    EXPECT_TRUE(lines.empty()) << joined(lines);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(store->getFloat("text"), 0.0f);
        EXPECT_EQ(store->getInt("blob"), 0);
        EXPECT_EQ(store->getFloat("inf"), 0.0f);
        EXPECT_EQ(store->getInt("half"), 0);
    }
    tw::setLogSink({});
    tw::setLogQuiet(false);
    ASSERT_EQ(lines.size(), 4u) << joined(lines);  // once per key, though read three times
    EXPECT_TRUE(contains(lines[0], "'text'")) << lines[0];
    EXPECT_TRUE(contains(lines[1], "'blob'")) << lines[1];
    EXPECT_TRUE(contains(lines[2], "'inf'")) << lines[2];
    EXPECT_TRUE(contains(lines[3], "'half'")) << lines[3];
}

TEST(SqliteSettingsStore, CreatesMissingFoldersQuietly) {
    TempDir dir;
    const fs::path file = dir.path() / "a" / "b" / "c" / "settings.db";
    LogLines log;
    tw::openSqliteSettingsStore(file.string(), log.sink())->setString("k", "v");
    EXPECT_TRUE(fs::is_regular_file(file));
    EXPECT_EQ(tw::openSqliteSettingsStore(file.string(), log.sink())->getString("k"), "v");
    EXPECT_TRUE(log.lines.empty());
}

// Writes rows one by one through the store, like a real game would: a file several pages long.
std::string makeRealSettingsFile(const fs::path& file) {
    {
        LogLines log;
        auto store = tw::openSqliteSettingsStore(file.string(), log.sink());
        for (int i = 0; i < 120; ++i)
            store->setString("row" + std::to_string(i), std::string(250, char('a' + i % 26)));
        EXPECT_TRUE(log.lines.empty());
    }
    // Closed cleanly: everything is checkpointed into the main file.
    EXPECT_FALSE(fs::exists(file.string() + "-wal"));
    const std::string bytes = readFile(file);
    EXPECT_GE(bytes.size(), 8u * 4096u);
    return bytes;
}

struct DamageCase {
    const char* name;
    // Leaves a damaged file at the path and returns its bytes.
    std::function<std::string(const fs::path&)> damage;
};

const std::vector<DamageCase>& damageCases() {
    static const std::vector<DamageCase> cases = {
        {"garbage bytes",
         [](const fs::path& file) {
             const std::string bytes = garbage(10000, 7);
             writeFile(file, bytes);
             return bytes;
         }},
        {"short text file",
         [](const fs::path& file) {
             const std::string bytes = "wallet=100\nlevel=3\n";
             writeFile(file, bytes);
             return bytes;
         }},
        {"pages overwritten in the middle",
         [](const fs::path& file) {
             std::string bytes = makeRealSettingsFile(file);
             const std::size_t pages = bytes.size() / 4096;
             bytes.replace((pages / 2) * 4096, 2 * 4096, garbage(2 * 4096, 11));
             writeFile(file, bytes);
             return bytes;
         }},
        {"key index overwritten",
         [](const fs::path& file) {
             // Reading the rows never visits the index, only the integrity check does.
             std::string bytes = makeRealSettingsFile(file);
             const int indexPage = firstIndexPage(file);
             EXPECT_GT(indexPage, 1);
             bytes.replace(static_cast<std::size_t>(indexPage - 1) * 4096, 4096, garbage(4096, 17));
             writeFile(file, bytes);
             return bytes;
         }},
        {"first page overwritten after the header",
         [](const fs::path& file) {
             std::string bytes = makeRealSettingsFile(file);
             bytes.replace(100, 4096 - 100, garbage(4096 - 100, 13));
             writeFile(file, bytes);
             return bytes;
         }},
        {"cut in half",
         [](const fs::path& file) {
             std::string bytes = makeRealSettingsFile(file);
             bytes.resize(bytes.size() / 2);
             writeFile(file, bytes);
             return bytes;
         }},
        {"database of some other program",
         [](const fs::path& file) {
             rawSql(file, "CREATE TABLE settings(name TEXT, data BLOB); INSERT INTO settings VALUES('x', 'y');");
             return readFile(file);
         }},
    };
    return cases;
}

// Opens `file` and checks the damaged file was moved aside whole, with one log line.
void expectMovedAsideAndReplaced(const fs::path& file, const std::string& original) {
    LogLines log;
    const std::time_t before = std::time(nullptr);
    auto store = tw::openSqliteSettingsStore(file.string(), log.sink());
    const std::time_t after = std::time(nullptr);

    const auto aside = damagedFiles(file.parent_path());
    ASSERT_EQ(aside.size(), 1u);
    const fs::path moved = *aside.begin();
    EXPECT_TRUE(holdsBytes(moved, original)) << "the damaged file must be kept byte for byte";
    bool stampInRange = false;
    for (std::time_t t = before; t <= after; ++t)
        stampInRange = stampInRange || moved.filename().string() == "settings.db.damaged-" + stampAt(t);
    EXPECT_TRUE(stampInRange) << moved;

    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_TRUE(contains(log.lines[0], file.string())) << log.lines[0];
    EXPECT_TRUE(contains(log.lines[0], moved.string())) << log.lines[0];

    // A fresh, empty store at the original path that keeps what is written to it.
    EXPECT_FALSE(store->hasKey("row0"));
    store->setInt("after", 5);
    store.reset();
    store = tw::openSqliteSettingsStore(file.string(), log.sink());
    EXPECT_EQ(store->getInt("after"), 5);
    EXPECT_EQ(log.lines.size(), 1u) << joined(log.lines);
    EXPECT_EQ(damagedFiles(file.parent_path()), aside);
    EXPECT_TRUE(holdsBytes(moved, original));
}

TEST(SqliteSettingsStore, DamagedFileIsMovedAsideAndAFreshOneStarted) {
    for (const DamageCase& c : damageCases()) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        const fs::path file = dir.path() / "settings.db";
        const std::string original = c.damage(file);
        expectMovedAsideAndReplaced(file, original);
    }
}

TEST(SqliteSettingsStore, DamagedFileTakesItsJournalFilesAlong) {
    TempDir dir;
    const fs::path file = dir.path() / "settings.db";
    const std::string main = garbage(8192, 21), wal = garbage(5000, 22), shm = garbage(32768, 23);
    writeFile(file, main);
    writeFile(file.string() + "-wal", wal);
    writeFile(file.string() + "-shm", shm);

    expectMovedAsideAndReplaced(file, main);
    const fs::path moved = *damagedFiles(dir.path()).begin();
    EXPECT_TRUE(holdsBytes(moved.string() + "-wal", wal));
    EXPECT_TRUE(holdsBytes(moved.string() + "-shm", shm));
}

TEST(SqliteSettingsStore, DamagedFileNeverReplacesAnEarlierOne) {
    TempDir dir;
    const fs::path file = dir.path() / "settings.db";
    // Earlier damaged files under every name the next minute could produce.
    const std::time_t now = std::time(nullptr);
    std::vector<fs::path> earlier;
    for (std::time_t t = now - 1; t <= now + 60; ++t) {
        earlier.push_back(dir.path() / ("settings.db.damaged-" + stampAt(t)));
        writeFile(earlier.back(), "earlier " + std::to_string(t));
    }
    const std::string original = garbage(4096, 31);
    writeFile(file, original);

    LogLines log;
    auto store = tw::openSqliteSettingsStore(file.string(), log.sink());
    EXPECT_EQ(log.lines.size(), 1u);

    std::set<fs::path> added = damagedFiles(dir.path());
    for (std::size_t i = 0; i < earlier.size(); ++i) {
        EXPECT_EQ(readFile(earlier[i]), "earlier " + std::to_string(now - 1 + static_cast<std::time_t>(i)));
        added.erase(earlier[i]);
    }
    ASSERT_EQ(added.size(), 1u);
    const std::string name = added.begin()->filename().string();
    ASSERT_GE(name.size(), 2u);
    EXPECT_EQ(name.substr(name.size() - 2), "-1");
    EXPECT_TRUE(std::find(earlier.begin(), earlier.end(), dir.path() / name.substr(0, name.size() - 2)) !=
                earlier.end());
    EXPECT_TRUE(holdsBytes(*added.begin(), original));
}

// Places the store cannot use at all: the game runs on memory, and nothing there is touched.
TEST(SqliteSettingsStore, UnusablePlaceFallsBackToMemory) {
    struct Case {
        const char* name;
        std::function<fs::path(const fs::path&)> prepare;  // returns the settings path to open
    };
    const Case cases[] = {
        {"folder is a regular file",
         [](const fs::path& dir) {
             writeFile(dir / "blocker", "not a folder");
             return dir / "blocker" / "settings.db";
         }},
        {"settings path is a folder",
         [](const fs::path& dir) {
             fs::create_directory(dir / "settings.db");
             return dir / "settings.db";
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        const fs::path file = c.prepare(dir.path());
        std::set<fs::path> before;
        for (const auto& entry : fs::recursive_directory_iterator(dir.path())) before.insert(entry.path());

        LogLines log;
        auto store = tw::openSqliteSettingsStore(file.string(), log.sink());
        ASSERT_NE(store, nullptr);
        ASSERT_EQ(log.lines.size(), 1u);
        EXPECT_TRUE(contains(log.lines[0], "memory")) << log.lines[0];

        store->setInt("i", 3);
        store->setFloat("f", 0.5f);
        store->setString("s", "x");
        store->setFloat("f", std::numeric_limits<float>::quiet_NaN());
        EXPECT_EQ(store->getInt("i"), 3);
        EXPECT_EQ(store->getFloat("f"), 0.5f);
        EXPECT_EQ(store->getString("s"), "x");
        store->deleteKey("i");
        EXPECT_FALSE(store->hasKey("i"));
        EXPECT_EQ(log.lines.size(), 2u) << "the refused number is logged like with a file";

        std::set<fs::path> after;
        for (const auto& entry : fs::recursive_directory_iterator(dir.path())) after.insert(entry.path());
        EXPECT_EQ(after, before);
    }
}

// ---------------------------------------------------------------------------------------------
// Crashes and failures while running.

// Waits for a child process; kills it first if the test leaves early.
struct ChildProcess {
    pid_t pid = -1;
    ~ChildProcess() {
        if (pid > 0) {
            ::kill(pid, SIGKILL);
            ::waitpid(pid, nullptr, 0);
        }
    }
    int wait() {
        int status = 0;
        ::waitpid(pid, &status, 0);
        pid = -1;
        return status;
    }
};

constexpr int kKilledKeys = 10;
constexpr int kMixedKeys = 3;
constexpr int kRoundsPerChild = 10000;

// Built up by appending: "i" + std::to_string(j) trips a false warning in some compilers.
std::string keyFor(char prefix, int j) {
    std::string key(1, prefix);
    key += std::to_string(j);
    return key;
}

int killedInt(int round, int j) { return round * 100 + j; }
float killedFloat(int round, int j) { return static_cast<float>(round) + static_cast<float>(j) / 128.0f; }
std::string killedString(int round, int j) {
    return std::to_string(round) + "/" + std::to_string(j) + "/" +
           std::string(static_cast<std::size_t>(100 + (round * 37 + j * 11) % 900), char('a' + (round + j) % 26));
}

[[noreturn]] void writeRoundsUntilKilled(const fs::path& file, int firstRound, int reportFd) {
    auto store = tw::openSqliteSettingsStore(file.string(), {});
    for (int round = firstRound; round < firstRound + kRoundsPerChild; ++round) {
        for (int j = 0; j < kKilledKeys; ++j) {
            store->setInt(keyFor('i', j), killedInt(round, j));
            store->setFloat(keyFor('f', j), killedFloat(round, j));
            store->setString(keyFor('s', j), killedString(round, j));
        }
        for (int j = 0; j < kMixedKeys; ++j) {
            if (round % 2 == 0) store->setInt(keyFor('m', j), round);
            else store->setString(keyFor('m', j), std::to_string(round));
        }
        // Every write of this round has returned, so all of it must be on disk now.
        if (::write(reportFd, &round, sizeof round) != static_cast<ssize_t>(sizeof round)) ::_exit(3);
    }
    ::_exit(0);
}

// Reads back what a killed writer left: each key holds one of the values written, from the
// last round it finished or the one it was killed in.
void expectWholeValues(const SettingsStore& store, int lastFinished) {
    const std::set<int> allowed = {lastFinished, lastFinished + 1};
    for (int j = 0; j < kKilledKeys; ++j) {
        SCOPED_TRACE("key " + std::to_string(j));
        const int asInt = store.getInt(keyFor('i', j));
        EXPECT_EQ(asInt % 100, j);
        EXPECT_TRUE(allowed.count(asInt / 100)) << asInt;

        const float asFloat = store.getFloat(keyFor('f', j));
        const int floatRound = static_cast<int>(std::floor(asFloat));
        EXPECT_EQ(asFloat, killedFloat(floatRound, j));
        EXPECT_TRUE(allowed.count(floatRound)) << asFloat;

        const std::string asString = store.getString(keyFor('s', j));
        const int stringRound = std::atoi(asString.c_str());
        EXPECT_EQ(asString, killedString(stringRound, j));
        EXPECT_TRUE(allowed.count(stringRound)) << asString.substr(0, 20);
    }
    for (int j = 0; j < kMixedKeys; ++j) {
        const std::string key = keyFor('m', j);
        ASSERT_TRUE(store.hasKey(key));
        if (store.getString(key).empty()) {
            const int round = store.getInt(key);
            EXPECT_EQ(round % 2, 0) << round;
            EXPECT_TRUE(allowed.count(round)) << round;
        } else {
            const int round = std::atoi(store.getString(key).c_str());
            EXPECT_EQ(store.getString(key), std::to_string(round));
            EXPECT_EQ(round % 2, 1) << round;
            EXPECT_TRUE(allowed.count(round)) << round;
            EXPECT_EQ(store.getInt(key), 0);
        }
    }
}

TEST(SqliteSettingsStore, SurvivesBeingKilledWhileSaving) {
    TempDir dir;
    const fs::path file = dir.path() / "settings.db";
    // Several kills at different moments into a round, each on the file the previous one left.
    const int delaysMs[] = {0, 3, 11, 29};
    for (int attempt = 0; attempt < static_cast<int>(std::size(delaysMs)); ++attempt) {
        SCOPED_TRACE("kill " + std::to_string(attempt));
        const int firstRound = attempt * kRoundsPerChild;
        int fds[2];
        ASSERT_EQ(::pipe(fds), 0);
        ChildProcess child;
        child.pid = ::fork();
        ASSERT_GE(child.pid, 0);
        if (child.pid == 0) {
            ::close(fds[0]);
            writeRoundsUntilKilled(file, firstRound, fds[1]);
        }
        ::close(fds[1]);

        int lastFinished = -1;
        while (lastFinished < firstRound + 1) {
            int round = 0;
            ASSERT_EQ(::read(fds[0], &round, sizeof round), static_cast<ssize_t>(sizeof round))
                << "the writer stopped before it was killed";
            lastFinished = round;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(delaysMs[attempt]));
        ASSERT_EQ(::kill(child.pid, SIGKILL), 0);
        const int status = child.wait();
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << status;
        int round = 0;
        while (::read(fds[0], &round, sizeof round) == static_cast<ssize_t>(sizeof round)) lastFinished = round;
        ::close(fds[0]);

        LogLines log;
        auto store = tw::openSqliteSettingsStore(file.string(), log.sink());
        EXPECT_TRUE(log.lines.empty()) << joined(log.lines);
        EXPECT_TRUE(damagedFiles(dir.path()).empty());
        expectWholeValues(*store, lastFinished);
    }
}

// A file the player cannot write any more (a folder or file that lost its write permission)
// still holds their progress: it is read and played from, and the file is never touched.
TEST(SqliteSettingsStore, ReadOnlyFileOrFolderIsReadAndNeverWritten) {
    struct Case {
        const char* name;
        bool leaveJournal;  // the last run was killed: its saves are still in the -wal file
        bool lockFile;
        bool lockFolder;
    };
    const Case cases[] = {
        {"read-only file", false, true, false},
        {"read-only folder", false, false, true},
        {"read-only folder and file", false, true, true},
        {"read-only folder after a crash", true, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        const fs::path folder = dir.path() / "data";
        const fs::path file = folder / "settings.db";
        {
            ChildProcess writer;
            writer.pid = ::fork();
            ASSERT_GE(writer.pid, 0);
            if (writer.pid == 0) {
                auto store = tw::openSqliteSettingsStore(file.string(), {});
                store->setInt("day", 12);
                store->setFloat("wallet", 730.5f);
                store->setString("name", "Lerato");
                if (c.leaveJournal) ::_exit(0);  // no close, no checkpoint
                store.reset();
                ::_exit(0);
            }
            ASSERT_EQ(writer.wait(), 0);
        }
        ASSERT_EQ(fs::exists(file.string() + "-wal"), c.leaveJournal);
        std::vector<std::pair<fs::path, std::string>> before;
        for (const auto& entry : fs::directory_iterator(folder)) before.emplace_back(entry.path(), readFile(entry.path()));
        for (const auto& [path, bytes] : before)
            if (c.lockFile) fs::permissions(path, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
        if (c.lockFolder) fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                                                      fs::perms::group_exec | fs::perms::others_read |
                                                      fs::perms::others_exec);

        ChildProcess reader;
        reader.pid = ::fork();
        ASSERT_GE(reader.pid, 0);
        if (reader.pid == 0) {
            // Permissions do not hold for the superuser: read as nobody.
            if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) ::_exit(30);
            LogLines log;
            auto store = tw::openSqliteSettingsStore(file.string(), log.sink());
            int result = 0;
            if (store->getInt("day") != 12 || store->getFloat("wallet") != 730.5f || store->getString("name") != "Lerato")
                result = 31;
            else if (!store->readOnly()) result = 32;
            else if (log.lines.size() != 1 || log.lines[0].find("cannot be written") == std::string::npos) result = 33;
            {
                tw::SaveEventScope save(*store);
                store->setInt("day", 13);
                store->deleteKey("name");
            }
            store->deleteAll();
            store->setFloat("wallet", 1.0f);
            if (result == 0 && store->getFloat("wallet") != 1.0f) result = 34;
            if (result == 0 && log.lines.size() != 1) result = 35;
            if (result != 0)
                for (const std::string& line : log.lines) std::fprintf(stderr, "%s\n", line.c_str());
            store.reset();
            ::_exit(result);
        }
        const int status = reader.wait();
        fs::permissions(folder, fs::perms::owner_all);
        for (const auto& [path, bytes] : before) fs::permissions(path, fs::perms::owner_read | fs::perms::owner_write);
        ASSERT_TRUE(WIFEXITED(status)) << status;
        EXPECT_EQ(WEXITSTATUS(status), 0) << "see the result codes in the child above";
        std::size_t count = 0;
        for (const auto& entry : fs::directory_iterator(folder)) {
            ++count;
            bool same = false;
            for (const auto& [path, bytes] : before) same = same || (path == entry.path() && bytes == readFile(path));
            EXPECT_TRUE(same) << entry.path() << " was written or added";
        }
        EXPECT_EQ(count, before.size());
    }
}

// What another connection sees in the file: the values of the save events committed so far.
int committedInt(const fs::path& file, const std::string& key) {
    sqlite3* db = nullptr;
    int value = -1;
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* stmt = nullptr;
        if (sqlite3_prepare_v2(db, "SELECT value FROM settings WHERE key = ?1", -1, &stmt, nullptr) == SQLITE_OK) {
            sqlite3_bind_text(stmt, 1, key.c_str(), -1, SQLITE_TRANSIENT);
            if (sqlite3_step(stmt) == SQLITE_ROW) value = sqlite3_column_int(stmt, 0);
        }
        sqlite3_finalize(stmt);
    }
    sqlite3_close(db);
    return value;
}

// The writes of one save event, nested events included, reach the file at the outermost end
// only, while the game reads them back at once.
TEST(SqliteSettingsStore, NestedSaveEventsCommitOnceAtTheOutermostEnd) {
    TempDir dir;
    const fs::path file = dir.path() / "settings.db";
    LogLines log;
    auto store = tw::openSqliteSettingsStore(file.string(), log.sink());
    store->setInt("day", 1);
    {
        tw::SaveEventScope outer(*store);
        store->setInt("day", 2);
        {
            tw::SaveEventScope inner(*store);
            store->setInt("level", 5);
        }
        EXPECT_EQ(store->getInt("level"), 5);
        EXPECT_EQ(committedInt(file, "day"), 1) << "an inner end must not commit";
        EXPECT_EQ(committedInt(file, "level"), -1);
        store->deleteKey("gone");
    }
    EXPECT_EQ(committedInt(file, "day"), 2);
    EXPECT_EQ(committedInt(file, "level"), 5);
    // Writes outside any event still land one by one.
    store->setInt("day", 3);
    EXPECT_EQ(committedInt(file, "day"), 3);
    EXPECT_TRUE(log.lines.empty()) << joined(log.lines);
}

// A full disk, simulated with a file-size limit in a child process: the write fails inside
// SQLite, is logged, and the value still holds for the rest of the run.
TEST(SqliteSettingsStore, FailedSaveIsLoggedAndHeldForTheRun) {
    TempDir dir;
    const fs::path file = dir.path() / "settings.db";
    const std::string big(512 * 1024, 'z');
    ChildProcess child;
    child.pid = ::fork();
    ASSERT_GE(child.pid, 0);
    if (child.pid == 0) {
        int result = 0;
        {
            LogLines log;
            auto store = tw::openSqliteSettingsStore(file.string(), log.sink());
            store->setInt("before", 1);
            if (!log.lines.empty()) result = 10;
            std::signal(SIGXFSZ, SIG_IGN);
            rlimit limit{};
            ::getrlimit(RLIMIT_FSIZE, &limit);
            limit.rlim_cur = 128 * 1024;
            ::setrlimit(RLIMIT_FSIZE, &limit);
            try {
                store->setString("big", big);
            } catch (...) {
                ::_exit(11);
            }
            if (result == 0 && log.lines.size() != 1) result = 12;
            if (result == 0 && log.lines[0].find("big") == std::string::npos) result = 13;
            if (result == 0 && store->getString("big") != big) result = 14;
            if (result == 0 && store->getInt("before") != 1) result = 15;
        }
        ::_exit(result);
    }
    const int status = child.wait();
    ASSERT_TRUE(WIFEXITED(status)) << status;
    ASSERT_EQ(WEXITSTATUS(status), 0) << "see the result codes in the child above";

    // The failed write left no trace and did not damage the file.
    LogLines log;
    auto store = tw::openSqliteSettingsStore(file.string(), log.sink());
    EXPECT_TRUE(log.lines.empty()) << joined(log.lines);
    EXPECT_EQ(store->getInt("before"), 1);
    EXPECT_FALSE(store->hasKey("big"));
}

TEST(SqliteSettingsStore, KeepsRunningWhenTheFileIsRemoved) {
    TempDir dir;
    const fs::path file = dir.path() / "data" / "settings.db";
    LogLines log;
    auto store = tw::openSqliteSettingsStore(file.string(), log.sink());
    store->setInt("wallet", 100);
    fs::remove_all(dir.path() / "data");
    EXPECT_NO_THROW({
        store->setInt("wallet", 250);
        store->setString("name", "Edwil");
        store->setFloat("volume", 0.25f);
        store->deleteKey("volume");
    });
    EXPECT_EQ(store->getInt("wallet"), 250);
    EXPECT_EQ(store->getString("name"), "Edwil");
    EXPECT_FALSE(store->hasKey("volume"));
    EXPECT_NO_THROW(store->deleteAll());
    EXPECT_FALSE(store->hasKey("wallet"));
}

// Another connection holding the write lock for a moment (a second copy of the game starting,
// a backup tool) must not make a save fail: the save is held and written once the lock is gone,
// here when the store closes, without a word in the log.
TEST(SqliteSettingsStore, ABriefLockNeitherFailsASaveNorIsLogged) {
    TempDir dir;
    const fs::path file = dir.path() / "settings.db";
    LogLines log;
    auto store = tw::openSqliteSettingsStore(file.string(), log.sink());
    store->setInt("wallet", 1);

    std::atomic<bool> locked{false};
    std::atomic<int> lockResult{SQLITE_OK};
    std::thread holder([&] {
        sqlite3* db = nullptr;
        sqlite3_open(file.c_str(), &db);
        lockResult = sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
        locked = true;
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
        sqlite3_close(db);
    });
    while (!locked) std::this_thread::yield();
    store->setInt("wallet", 2);
    holder.join();
    ASSERT_EQ(lockResult, SQLITE_OK);

    EXPECT_TRUE(log.lines.empty()) << joined(log.lines);
    store.reset();
    EXPECT_EQ(tw::openSqliteSettingsStore(file.string(), log.sink())->getInt("wallet"), 2);
}

// Another program keeping the file locked (a sync tool, a second copy of the game) once made
// every save wait two seconds and then drop its values: the frame froze each time and the
// progress was lost. Now a save does not wait: its values are held and written, all together
// and in one transaction with the saves after them, once the lock is gone.
TEST(SqliteSettingsStore, ALockedFileHoldsSavesBackWithoutWaitingAndWritesThemOnceFree) {
    TempDir dir;
    const fs::path file = dir.path() / "settings.db";
    LogLines log;
    auto store = tw::openSqliteSettingsStore(file.string(), log.sink());
    store->setInt("wallet", 1);

    std::atomic<bool> locked{false}, release{false};
    std::atomic<int> lockResult{SQLITE_OK};
    std::thread holder([&] {
        sqlite3* db = nullptr;
        sqlite3_open(file.c_str(), &db);
        lockResult = sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
        locked = true;
        // Held until the saves below are done: a save that waited for it would wait in vain.
        while (!release) std::this_thread::sleep_for(std::chrono::milliseconds(5));
        sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
        sqlite3_close(db);
    });
    while (!locked) std::this_thread::yield();
    ASSERT_EQ(lockResult, SQLITE_OK);
    {
        tw::SaveEventScope report(*store);
        store->setInt("day", 5);
        store->setInt("level", 2);
    }
    store->setInt("wallet", 2);
    store->deleteKey("level");
    // The game reads its own values; the file still holds the last state it was given.
    EXPECT_EQ(store->getInt("day"), 5);
    EXPECT_EQ(store->getInt("wallet"), 2);
    EXPECT_EQ(committedInt(file, "wallet"), 1);
    EXPECT_EQ(committedInt(file, "day"), -1);
    EXPECT_FALSE(store->retryHeldBackSaves()) << "written through another program's lock";
    release = true;
    holder.join();

    // Once free, the next retry writes all of it.
    std::this_thread::sleep_for(std::chrono::milliseconds(600));
    EXPECT_TRUE(store->retryHeldBackSaves());
    EXPECT_EQ(committedInt(file, "day"), 5);
    EXPECT_EQ(committedInt(file, "wallet"), 2);
    EXPECT_EQ(committedInt(file, "level"), -1);
    EXPECT_FALSE(store->savesHeldBack());
    EXPECT_FALSE(store->retryHeldBackSaves()) << "nothing left to write";
    EXPECT_TRUE(log.lines.empty()) << "a lock let go of within two seconds is not worth a word: " << joined(log.lines);

    // A lock still there when the game closes is waited for then, with nothing left to draw.
    std::atomic<bool> lockedAgain{false};
    std::thread brief([&] {
        sqlite3* db = nullptr;
        sqlite3_open(file.c_str(), &db);
        sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
        lockedAgain = true;
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
        sqlite3_close(db);
    });
    while (!lockedAgain) std::this_thread::yield();
    store->setInt("wallet", 3);
    store.reset();
    brief.join();
    EXPECT_EQ(committedInt(file, "wallet"), 3);
}

// A disk that fills up fails every save. The game plays on from memory; the file keeps every
// save event it already had, whole; the player is told (savesHeldBack); and once there is room
// again the held values are written with the next retry.
TEST(SqliteSettingsStore, AFullDiskHoldsSavesBackAndLosesNothingAlreadyStored) {
    TempDir dir;
    const fs::path file = dir.path() / "settings.db";
    LogLines log;
    int hookCalls = 0;
    auto store = tw::withWriteHook(tw::openSqliteSettingsStore(file.string(), log.sink()), [&] { ++hookCalls; });
    {
        tw::SaveEventScope report(*store);
        store->setInt("day", 3);
        store->setInt("level", 2);
    }
    const std::string big(256 * 1024, 'z');
    tw::failStoreWritesAsFullAfter(0);
    {
        tw::SaveEventScope report(*store);
        store->setInt("day", 4);
        store->setInt("level", 3);
        store->setString("notes", big);
    }
    store->setInt("wallet", 9);
    EXPECT_TRUE(store->savesHeldBack());
    EXPECT_FALSE(store->readOnly()) << "the file is still the place to save to";
    EXPECT_EQ(store->getInt("day"), 4);
    EXPECT_EQ(store->getString("notes"), big);
    ASSERT_FALSE(log.lines.empty());
    EXPECT_NE(log.lines[0].find("'day'"), std::string::npos) << log.lines[0];
    EXPECT_LE(log.lines.size(), 2u) << joined(log.lines);
    {
        // What is in the file: the earlier event, whole, and a sound file.
        auto reader = tw::openSqliteSettingsStore(file.string(), {});
        EXPECT_EQ(reader->getInt("day"), 3);
        EXPECT_EQ(reader->getInt("level"), 2);
        EXPECT_FALSE(reader->hasKey("wallet"));
        EXPECT_FALSE(reader->hasKey("notes"));
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(600));
    EXPECT_FALSE(store->retryHeldBackSaves()) << "a full disk took the write";

    tw::failStoreWritesAsFullAfter(-1);
    const int callsBefore = hookCalls;
    std::this_thread::sleep_for(std::chrono::milliseconds(600));
    EXPECT_TRUE(store->retryHeldBackSaves());
    EXPECT_EQ(hookCalls, callsBefore + 1) << "the write hook runs for what a retry wrote";
    EXPECT_FALSE(store->savesHeldBack());
    EXPECT_NE(log.lines.back().find("now saved"), std::string::npos) << joined(log.lines);
    store.reset();
    auto reopened = tw::openSqliteSettingsStore(file.string(), {});
    EXPECT_EQ(reopened->getInt("day"), 4);
    EXPECT_EQ(reopened->getInt("level"), 3);
    EXPECT_EQ(reopened->getInt("wallet"), 9);
    EXPECT_EQ(reopened->getString("notes"), big);
}

}  // namespace

// The browser build copies the database files away in the write hook, the way the persistent
// storage sync does: every kind of change must already be in the files when the hook runs,
// and reads must not run it.
TEST(SqliteSettingsStore, WriteHookRunsOnceAfterEachChangeIsInTheFiles) {
    TempDir dir;
    const fs::path live = dir.path() / "live";
    const fs::path copy = dir.path() / "copy";
    fs::create_directories(live);
    int calls = 0;
    auto copyFiles = [&] {
        ++calls;
        fs::remove_all(copy);
        fs::create_directories(copy);
        for (auto& e : fs::directory_iterator(live)) fs::copy_file(e.path(), copy / e.path().filename());
    };
    auto store = tw::withWriteHook(tw::openSqliteSettingsStore((live / "settings.db").string(), {}), copyFiles);
    auto copied = [&] { return tw::openSqliteSettingsStore((copy / "settings.db").string(), {}); };

    struct Step {
        const char* what;
        std::function<void()> change;
        std::function<bool(SettingsStore&)> seen;
    };
    const std::vector<Step> steps = {
        {"setInt", [&] { store->setInt("Money", 137); }, [](SettingsStore& s) { return s.getInt("Money") == 137; }},
        {"setFloat", [&] { store->setFloat("Volume", 0.5f); }, [](SettingsStore& s) { return s.getFloat("Volume") == 0.5f; }},
        {"setString", [&] { store->setString("Lang", "hi"); }, [](SettingsStore& s) { return s.getString("Lang") == "hi"; }},
        {"deleteKey", [&] { store->deleteKey("Money"); }, [](SettingsStore& s) { return !s.hasKey("Money") && s.hasKey("Lang"); }},
        {"deleteAll", [&] { store->deleteAll(); }, [](SettingsStore& s) { return !s.hasKey("Lang") && !s.hasKey("Volume"); }},
    };
    for (size_t i = 0; i < steps.size(); ++i) {
        steps[i].change();
        EXPECT_EQ(calls, static_cast<int>(i + 1)) << steps[i].what;
        EXPECT_TRUE(steps[i].seen(*copied())) << steps[i].what << " was not in the files when the hook ran";
    }
    // A save event's writes reach the files together at its outermost end: one hook call there.
    {
        tw::SaveEventScope outer(*store);
        store->setInt("Money", 250);
        {
            tw::SaveEventScope inner(*store);
            store->setInt("Day", 4);
        }
        store->setString("Lang", "tr");
        EXPECT_EQ(calls, static_cast<int>(steps.size())) << "the hook ran inside a save event";
    }
    EXPECT_EQ(calls, static_cast<int>(steps.size()) + 1);
    {
        auto s = copied();
        EXPECT_EQ(s->getInt("Money"), 250);
        EXPECT_EQ(s->getInt("Day"), 4);
        EXPECT_EQ(s->getString("Lang"), "tr");
    }
    {
        tw::SaveEventScope empty(*store);
    }
    EXPECT_EQ(calls, static_cast<int>(steps.size()) + 1) << "a save event without writes ran the hook";

    store->setInt("Day", 3);
    const int before = calls;
    EXPECT_EQ(store->getInt("Day"), 3);
    EXPECT_TRUE(store->hasKey("Day"));
    EXPECT_EQ(store->getString("Lang"), "tr");
    EXPECT_EQ(calls, before);
}
