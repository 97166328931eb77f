#include "engine/SettingsStore.h"

#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <limits>
#include <map>
#include <mutex>
#include <sqlite3.h>
#include <sys/file.h>
#include <system_error>
#include <unistd.h>

#include "engine/Log.h"
#include "engine/StringUtils.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

constexpr const char* kBool = "bool";
constexpr const char* kInt = "int";
constexpr const char* kFloat = "float";
constexpr const char* kDouble = "double";
constexpr const char* kString = "string";

bool IsMemoryPath(const std::string& path)
{
    return path.empty() || path == ":memory:";
}

// One row as SQLite gave it back; the declared type only shapes the text form.
struct Stored
{
    enum class Kind { Integer, Real, Text, Null };
    Kind kind = Kind::Null;
    std::string type;
    long long integer = 0;
    double real = 0.0;
    std::string text;

    bool isFloatType() const { return type == kFloat || type == kDouble; }
};

bool ToDouble(const Stored& s, double* out)
{
    switch (s.kind) {
    case Stored::Kind::Integer: *out = double(s.integer); return true;
    case Stored::Kind::Real: *out = s.real; return true;
    case Stored::Kind::Text: return ParseNumber(s.text, out);
    case Stored::Kind::Null:
        // SQLite keeps a NaN as NULL.
        if (!s.isFloatType())
            return false;
        *out = std::numeric_limits<double>::quiet_NaN();
        return true;
    }
    return false;
}

bool ToInt(const Stored& s, int* out)
{
    if (s.kind == Stored::Kind::Integer) {
        const long long v = s.integer;
        *out = v > std::numeric_limits<int>::max()   ? std::numeric_limits<int>::max()
               : v < std::numeric_limits<int>::min() ? std::numeric_limits<int>::min()
                                                      : int(v);
        return true;
    }
    double d = 0.0;
    if (!ToDouble(s, &d) || std::isnan(d))
        return false;
    *out = ClampToInt(d);
    return true;
}

bool ToBool(const Stored& s, bool* out)
{
    if (s.kind == Stored::Kind::Text) {
        if (EqualsNoCase(s.text, "true") || EqualsNoCase(s.text, "yes")) { *out = true; return true; }
        if (s.text.empty() || EqualsNoCase(s.text, "false") || EqualsNoCase(s.text, "no")) {
            *out = false;
            return true;
        }
    }
    double d = 0.0;
    if (!ToDouble(s, &d))
        return false;
    *out = d != 0.0;
    return true;
}

std::string ToText(const Stored& s)
{
    switch (s.kind) {
    case Stored::Kind::Integer:
        if (s.type == kBool)
            return s.integer != 0 ? "true" : "false";
        return std::to_string(s.integer);
    case Stored::Kind::Real:
        return s.type == kFloat ? ShortestText(float(s.real)) : ShortestText(s.real);
    case Stored::Kind::Text:
        return s.text;
    case Stored::Kind::Null:
        return s.isFloatType() ? "nan" : "";
    }
    return "";
}

// Real corruption: only this moves a file aside. A file the player may not read
// or write is sound and stays where it is.
bool IsDamage(int rc)
{
    const int primary = rc & 0xff;
    return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB ||
           rc == SQLITE_IOERR_SHORT_READ;
}

bool Exists(const std::string& path)
{
    std::error_code ec;
    return fs::symlink_status(path, ec).type() != fs::file_type::not_found && !ec;
}

// What keeps a sound file from being used, in the player's words.
std::string AccessProblem(const std::string& path)
{
    if (Exists(path)) {
        if (access(path.c_str(), R_OK) != 0)
            return std::string("the file cannot be read (") + std::strerror(errno) + ")";
        if (access(path.c_str(), W_OK) != 0)
            return std::string("the file cannot be written (") + std::strerror(errno) + ")";
    }
    std::string folder = fs::path(path).parent_path().string();
    if (folder.empty())
        folder = ".";
    if (access(folder.c_str(), W_OK) != 0)
        return "its folder " + folder + " cannot be written (" + std::strerror(errno) + ")";
    return "";
}

// "file:" URI of a path, for opening it read-only.
std::string FileUri(const std::string& path, const char* query)
{
    static const char kHex[] = "0123456789ABCDEF";
    std::string uri = "file:";
    for (unsigned char c : fs::absolute(path).string()) {
        if (std::isalnum(c) || c == '/' || c == '-' || c == '_' || c == '.' || c == '~') {
            uri += char(c);
        } else {
            uri += '%';
            uri += kHex[c >> 4];
            uri += kHex[c & 15];
        }
    }
    return uri + "?" + query;
}

// One store file belongs to one process at a time: a second game on the same
// save would wait on every write. Stores of one process share the lock.
class FileLock
{
public:
    // False when another process holds it; true also when no lock file can be
    // made (a read-only folder: nothing can be written there anyway).
    static bool Acquire(const std::string& path)
    {
        std::lock_guard<std::mutex> guard(Mutex());
        Held& held = Table()[Key(path)];
        if (held.users > 0) {
            ++held.users;
            return true;
        }
        const int fd = open((path + "-lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
        if (fd >= 0 && flock(fd, LOCK_EX | LOCK_NB) != 0) {
            const bool busy = errno == EWOULDBLOCK;
            close(fd);
            if (busy) {
                Table().erase(Key(path));
                return false;
            }
            held.fd = -1;
        } else {
            held.fd = fd;
        }
        held.users = 1;
        return true;
    }

    static void Release(const std::string& path)
    {
        std::lock_guard<std::mutex> guard(Mutex());
        auto it = Table().find(Key(path));
        if (it == Table().end() || --it->second.users > 0)
            return;
        if (it->second.fd >= 0)
            close(it->second.fd);   // the lock goes with it
        Table().erase(it);
    }

private:
    struct Held { int fd = -1; int users = 0; };
    static std::string Key(const std::string& path)
    {
        std::error_code ec;
        return fs::absolute(path, ec).lexically_normal().string();
    }
    // Never destroyed: the process's own store closes during static destruction.
    static std::map<std::string, Held>& Table()
    {
        static auto* table = new std::map<std::string, Held>();
        return *table;
    }
    static std::mutex& Mutex()
    {
        static auto* mutex = new std::mutex();
        return *mutex;
    }
};

void BindText(sqlite3_stmt* stmt, int index, const std::string& text)
{
    // Keys and values go in as bound parameters, never as SQL text. Not copied:
    // Run clears the bindings before the text goes out of scope.
    sqlite3_bind_text(stmt, index, text.data(), int(text.size()), SQLITE_STATIC);
}

} // namespace

struct SettingsStore::Impl
{
    std::string path;
    bool memory = false;
    sqlite3* db = nullptr;
    sqlite3_stmt* get = nullptr;
    sqlite3_stmt* set = nullptr;
    sqlite3_stmt* has = nullptr;
    sqlite3_stmt* erase = nullptr;
    sqlite3_stmt* clear = nullptr;
    sqlite3_stmt* dump = nullptr;
    std::string lastError;
    bool locked = false;          // this process holds the file's lock
    bool inUseElsewhere = false;
    int batchDepth = 0;

    ~Impl()
    {
        Close();
        Unlock();
    }

    void Unlock()
    {
        if (locked)
            FileLock::Release(path);
        locked = false;
    }

    void Close()
    {
        for (sqlite3_stmt** stmt : {&get, &set, &has, &erase, &clear, &dump}) {
            sqlite3_finalize(*stmt);
            *stmt = nullptr;
        }
        if (db)
            sqlite3_close_v2(db);
        db = nullptr;
    }

    int Fail(int rc, const std::string& why = "")
    {
        lastError = !why.empty() ? why : db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
        Close();
        return rc;
    }

    int Exec(const char* sql)
    {
        return sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
    }

    // Opens and checks the file (or memory); SQLITE_OK or the first error, closed again.
    int Open(bool inMemory)
    {
        Close();
        memory = inMemory;
        if (!memory) {
            const fs::path parent = fs::path(path).parent_path();
            std::error_code ec;
            if (!parent.empty())
                fs::create_directories(parent, ec);
        }
        const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
        // A memory store may attach a saved file by its URI; a file path is taken as it is.
        int rc = sqlite3_open_v2(memory ? ":memory:" : path.c_str(), &db,
                                 memory ? flags | SQLITE_OPEN_URI : flags, nullptr);
        if (rc != SQLITE_OK)
            return Fail(rc);
        sqlite3_extended_result_codes(db, 1);
        sqlite3_busy_timeout(db, 5000);

        if (!memory) {
            // WAL with a full sync on commit: a set is on disk when it returns.
            if ((rc = Exec("PRAGMA journal_mode=WAL")) != SQLITE_OK ||
                (rc = Exec("PRAGMA synchronous=FULL")) != SQLITE_OK)
                return Fail(rc);
        }
        rc = Exec("CREATE TABLE IF NOT EXISTS kv ("
                  "key TEXT PRIMARY KEY NOT NULL, type TEXT NOT NULL, value)");
        if (rc != SQLITE_OK)
            return Fail(rc);
        std::string verdict;
        if (!memory && (rc = QuickCheck(&verdict)) != SQLITE_OK)
            return Fail(rc, verdict);

        const std::pair<sqlite3_stmt**, const char*> statements[] = {
            {&get, "SELECT type, value FROM kv WHERE key = ?1"},
            {&set, "INSERT OR REPLACE INTO kv (key, type, value) VALUES (?1, ?2, ?3)"},
            {&has, "SELECT 1 FROM kv WHERE key = ?1"},
            {&erase, "DELETE FROM kv WHERE key = ?1"},
            {&clear, "DELETE FROM kv"},
            {&dump, "SELECT key, type, value FROM kv ORDER BY key"},
        };
        for (const auto& statement : statements) {
            rc = sqlite3_prepare_v2(db, statement.second, -1, statement.first, nullptr);
            if (rc != SQLITE_OK)
                return Fail(rc);
        }
        return SQLITE_OK;
    }

    // A truncated file can open and even read its schema; walking every page finds it.
    // *why gets what the check found, or SQLite's message when it could not run.
    int QuickCheck(std::string* why)
    {
        sqlite3_stmt* stmt = nullptr;
        int rc = sqlite3_prepare_v2(db, "PRAGMA quick_check(1)", -1, &stmt, nullptr);
        if (rc == SQLITE_OK) {
            rc = sqlite3_step(stmt);
            if (rc == SQLITE_ROW) {
                const unsigned char* text = sqlite3_column_text(stmt, 0);
                const std::string verdict = text ? reinterpret_cast<const char*>(text) : "no verdict";
                rc = verdict == "ok" ? SQLITE_OK : SQLITE_CORRUPT;
                if (rc != SQLITE_OK)
                    *why = "integrity check: " + verdict;
            } else if (rc != SQLITE_DONE) {
                *why = sqlite3_errmsg(db);
            }
        } else {
            *why = sqlite3_errmsg(db);
        }
        sqlite3_finalize(stmt);
        for (char& c : *why)
            if (c == '\n' || c == '\r')
                c = ' ';
        return rc == SQLITE_DONE ? SQLITE_CORRUPT : rc;
    }

    // Opens the store. A damaged file is moved aside for a fresh one; a sound file
    // that cannot be used (no permission, read-only, in use) stays untouched while
    // the store lives in memory for this run, from what could be read of it.
    void OpenOrRecover()
    {
        if (IsMemoryPath(path)) {
            if (Open(true) != SQLITE_OK)
                Log("settings store: cannot open in memory: %s", lastError.c_str());
            return;
        }
        if (!FileLock::Acquire(path)) {
            inUseElsewhere = true;
            Open(true);
            Log("settings store %s is in use by another process; keeping settings in memory and the "
                "file as it is", path.c_str());
            return;
        }
        locked = true;
        const int rc = Open(false);
        if (rc == SQLITE_OK && sqlite3_db_readonly(db, "main") != 1)
            return;
        if (rc != SQLITE_OK && IsDamage(rc) && Exists(path)) {
            Recover(lastError);
            return;
        }
        std::string why = AccessProblem(path);
        if (why.empty())
            why = rc == SQLITE_OK ? "the file cannot be written" : lastError;
        KeepInMemory(why);
    }

    // The file stays as it is; the settings saved in it, where they can be read,
    // are this run's starting point.
    void KeepInMemory(const std::string& why)
    {
        Close();
        Unlock();
        bool copied = false;
        if (Open(true) == SQLITE_OK && Exists(path)) {
            // A folder that cannot be written holds no -shm file: read the file as it stands.
            for (const char* query : {"mode=ro", "immutable=1"}) {
                const std::string attach = "ATTACH DATABASE '" + FileUri(path, query) + "' AS saved";
                if (Exec(attach.c_str()) != SQLITE_OK)
                    continue;
                copied = Exec("INSERT OR REPLACE INTO kv (key, type, value) "
                              "SELECT key, type, value FROM saved.kv") == SQLITE_OK;
                Exec("DETACH DATABASE saved");
                if (copied)
                    break;
            }
        }
        Log("settings store %s cannot be used: %s; keeping the file as it is and this run's settings "
            "in memory, %s",
            path.c_str(), why.c_str(), copied ? "starting from the saved ones" : "starting empty");
    }

    void Recover(const std::string& why)
    {
        Close();
        std::string aside;
        for (int n = 1; aside.empty() && n < 10000; ++n) {
            const std::string candidate = path + ".damaged-" + std::to_string(n);
            if (!Exists(candidate) && !Exists(candidate + "-wal"))
                aside = candidate;
        }
        std::error_code ec;
        if (!aside.empty())
            fs::rename(path, aside, ec);
        if (aside.empty() || ec) {
            Open(true);
            Log("settings store %s is damaged (%s) and cannot be moved aside (%s); keeping settings "
                "in memory", path.c_str(), why.c_str(), ec ? ec.message().c_str() : "no free name");
            return;
        }
        // The old log belongs to the old file: replayed into a new one it would corrupt it.
        if (Exists(path + "-wal"))
            fs::rename(path + "-wal", aside + "-wal", ec);
        fs::remove(path + "-shm", ec);

        const int rc = Open(false);
        if (rc != SQLITE_OK) {
            const std::string again = lastError;
            Open(true);
            Log("settings store %s is damaged (%s), moved to %s, but a new one fails too (%s); "
                "keeping settings in memory", path.c_str(), why.c_str(), aside.c_str(), again.c_str());
            return;
        }
        Log("settings store %s is damaged (%s); moved to %s, starting empty", path.c_str(), why.c_str(),
            aside.c_str());
    }

    // Runs one statement to its end; rows go to onRow. A damaged file found here is
    // moved aside and, when retry is set, the statement runs once more on the new store.
    template <typename Bind, typename OnRow>
    bool Run(sqlite3_stmt* Impl::*which, const Bind& bind, const OnRow& onRow, bool retry)
    {
        for (int attempt = 0; attempt < 2; ++attempt) {
            sqlite3_stmt* stmt = this->*which;
            if (!stmt)
                return false;
            bind(stmt);
            int rc;
            while ((rc = sqlite3_step(stmt)) == SQLITE_ROW)
                onRow(stmt);
            const std::string error = rc == SQLITE_DONE ? "" : sqlite3_errmsg(db);
            sqlite3_reset(stmt);
            sqlite3_clear_bindings(stmt);
            if (rc == SQLITE_DONE)
                return true;
            if (!IsDamage(rc) || memory) {
                Log("settings store %s: %s", path.c_str(), error.c_str());
                return false;
            }
            Recover(error);
            // The open batch went with the damaged file; what follows still commits as one.
            if (batchDepth > 0)
                BeginTransaction();
            if (!retry)
                return false;
        }
        return false;
    }

    bool Read(const std::string& key, Stored* out)
    {
        bool found = false;
        Run(
            &Impl::get, [&](sqlite3_stmt* stmt) { BindText(stmt, 1, key); },
            [&](sqlite3_stmt* stmt) {
                found = true;
                const unsigned char* type = sqlite3_column_text(stmt, 0);
                out->type = type ? reinterpret_cast<const char*>(type) : "";
                ReadColumn(stmt, 1, out);
            },
            false);
        return found;
    }

    static void ReadColumn(sqlite3_stmt* stmt, int column, Stored* out)
    {
        switch (sqlite3_column_type(stmt, column)) {
        case SQLITE_INTEGER:
            out->kind = Stored::Kind::Integer;
            out->integer = sqlite3_column_int64(stmt, column);
            break;
        case SQLITE_FLOAT:
            out->kind = Stored::Kind::Real;
            out->real = sqlite3_column_double(stmt, column);
            break;
        case SQLITE_NULL:
            out->kind = Stored::Kind::Null;
            break;
        default: {
            out->kind = Stored::Kind::Text;
            const void* bytes = sqlite3_column_blob(stmt, column);
            const int size = sqlite3_column_bytes(stmt, column);
            out->text.assign(bytes ? static_cast<const char*>(bytes) : "", size_t(size));
            break;
        }
        }
    }

    void BeginTransaction()
    {
        if (db && sqlite3_get_autocommit(db) && Exec("BEGIN") != SQLITE_OK)
            Log("settings store %s: cannot begin a batch: %s", path.c_str(), sqlite3_errmsg(db));
    }

    void BeginBatch()
    {
        if (batchDepth++ == 0)
            BeginTransaction();
    }

    void EndBatch()
    {
        if (batchDepth == 0 || --batchDepth > 0 || !db || sqlite3_get_autocommit(db))
            return;
        if (Exec("COMMIT") == SQLITE_OK)
            return;
        Log("settings store %s: a batch of writes is lost: %s", path.c_str(), sqlite3_errmsg(db));
        if (!sqlite3_get_autocommit(db))
            Exec("ROLLBACK");
    }

    // Inside a batch, a write that an error rolled back opens a new transaction,
    // so the rest of the batch still commits together.
    void KeepBatchOpen()
    {
        if (batchDepth > 0)
            BeginTransaction();
    }

    template <typename BindValue>
    void Write(const std::string& key, const char* type, const BindValue& bindValue)
    {
        KeepBatchOpen();
        Run(
            &Impl::set,
            [&](sqlite3_stmt* stmt) {
                BindText(stmt, 1, key);
                sqlite3_bind_text(stmt, 2, type, -1, SQLITE_STATIC);
                bindValue(stmt);
            },
            [](sqlite3_stmt*) {}, true);
    }
};

SettingsStore::Batch::Batch() : Batch(*SettingsStore::getInstance()) {}

SettingsStore::Batch::Batch(SettingsStore& store) : m_store(store)
{
    m_store.m_impl->BeginBatch();
}

SettingsStore::Batch::~Batch()
{
    m_store.m_impl->EndBatch();
}

bool SettingsStore::inBatch() const
{
    return m_impl->batchDepth > 0;
}

SettingsStore::SettingsStore(const std::string& path)
    : m_impl(std::make_unique<Impl>()), m_path(path)
{
    m_impl->path = path;
    m_impl->OpenOrRecover();
}

SettingsStore::~SettingsStore() = default;

bool SettingsStore::inUseElsewhere() const
{
    return m_impl->inUseElsewhere;
}

namespace {
std::unique_ptr<SettingsStore>& Instance()
{
    static std::unique_ptr<SettingsStore> instance;
    return instance;
}
} // namespace

SettingsStore* SettingsStore::getInstance()
{
    if (!Instance())
        Instance() = std::make_unique<SettingsStore>("");
    return Instance().get();
}

void SettingsStore::setInstance(std::unique_ptr<SettingsStore> store)
{
    Instance() = std::move(store);
}

bool SettingsStore::getBool(const std::string& key, bool defaultValue) const
{
    Stored s;
    bool v = defaultValue;
    return m_impl->Read(key, &s) && ToBool(s, &v) ? v : defaultValue;
}

int SettingsStore::getInt(const std::string& key, int defaultValue) const
{
    Stored s;
    int v = defaultValue;
    return m_impl->Read(key, &s) && ToInt(s, &v) ? v : defaultValue;
}

float SettingsStore::getFloat(const std::string& key, float defaultValue) const
{
    Stored s;
    double v = 0.0;
    return m_impl->Read(key, &s) && ToDouble(s, &v) ? float(v) : defaultValue;
}

double SettingsStore::getDouble(const std::string& key, double defaultValue) const
{
    Stored s;
    double v = 0.0;
    return m_impl->Read(key, &s) && ToDouble(s, &v) ? v : defaultValue;
}

std::string SettingsStore::getString(const std::string& key, const std::string& defaultValue) const
{
    Stored s;
    return m_impl->Read(key, &s) ? ToText(s) : defaultValue;
}

void SettingsStore::setBool(const std::string& key, bool value)
{
    m_impl->Write(key, kBool, [&](sqlite3_stmt* stmt) { sqlite3_bind_int(stmt, 3, value ? 1 : 0); });
}

void SettingsStore::setInt(const std::string& key, int value)
{
    m_impl->Write(key, kInt, [&](sqlite3_stmt* stmt) { sqlite3_bind_int(stmt, 3, value); });
}

void SettingsStore::setFloat(const std::string& key, float value)
{
    m_impl->Write(key, kFloat, [&](sqlite3_stmt* stmt) { sqlite3_bind_double(stmt, 3, double(value)); });
}

void SettingsStore::setDouble(const std::string& key, double value)
{
    m_impl->Write(key, kDouble, [&](sqlite3_stmt* stmt) { sqlite3_bind_double(stmt, 3, value); });
}

void SettingsStore::setString(const std::string& key, const std::string& value)
{
    m_impl->Write(key, kString, [&](sqlite3_stmt* stmt) { BindText(stmt, 3, value); });
}

bool SettingsStore::hasKey(const std::string& key) const
{
    bool found = false;
    m_impl->Run(
        &Impl::has, [&](sqlite3_stmt* stmt) { BindText(stmt, 1, key); },
        [&](sqlite3_stmt*) { found = true; }, false);
    return found;
}

void SettingsStore::remove(const std::string& key)
{
    m_impl->KeepBatchOpen();
    m_impl->Run(
        &Impl::erase, [&](sqlite3_stmt* stmt) { BindText(stmt, 1, key); }, [](sqlite3_stmt*) {},
        true);
}

void SettingsStore::clear()
{
    m_impl->KeepBatchOpen();
    m_impl->Run(
        &Impl::clear, [](sqlite3_stmt*) {}, [](sqlite3_stmt*) {}, true);
}

std::vector<std::pair<std::string, std::string>> SettingsStore::dump() const
{
    std::vector<std::pair<std::string, std::string>> rows;
    m_impl->Run(
        &Impl::dump, [](sqlite3_stmt*) {},
        [&](sqlite3_stmt* stmt) {
            const void* key = sqlite3_column_blob(stmt, 0);
            const int keySize = sqlite3_column_bytes(stmt, 0);
            Stored s;
            const unsigned char* type = sqlite3_column_text(stmt, 1);
            s.type = type ? reinterpret_cast<const char*>(type) : "";
            Impl::ReadColumn(stmt, 2, &s);
            rows.emplace_back(std::string(key ? static_cast<const char*>(key) : "", size_t(keySize)),
                              ToText(s));
        },
        false);
    return rows;
}

} // namespace engine
