#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

struct sqlite3;

namespace engine {

// The key-value store that holds the player's progress: one row per key in an
// SQLite file in WAL mode. Every set outside a batch is durable when it
// returns. A damaged file is moved aside (logged) and the store starts empty;
// a sound file that cannot be used (no permission, read-only, held by another
// process) is left as it is (logged) and the store lives in memory. It never
// crashes the game.
class SettingsStore
{
public:
    // Groups the writes of one player action: while a batch is open, reads see
    // its writes at once, and they all reach the disk together, in one commit
    // and one sync, when it closes. A crash before that loses the whole batch,
    // never a part of it. Batches nest; the outermost one commits. A batch
    // must close before its store goes.
    class Batch
    {
    public:
        Batch();   // on the process's store
        explicit Batch(SettingsStore& store);
        ~Batch();
        Batch(const Batch&) = delete;
        Batch& operator=(const Batch&) = delete;

    private:
        SettingsStore& m_store;
    };

    // path "" or ":memory:" gives an in-memory store (tests).
    explicit SettingsStore(const std::string& path);
    ~SettingsStore();
    SettingsStore(const SettingsStore&) = delete;
    SettingsStore& operator=(const SettingsStore&) = delete;

    // The process's store. Until setInstance is called it is an in-memory store.
    static SettingsStore* getInstance();
    static void setInstance(std::unique_ptr<SettingsStore> store);

    // Each default applies only while the key is absent. A value stored with
    // another type converts (int 12 reads as 12.0f, text "12" as 12, 3.7 as 3);
    // text that is no number reads as the default.
    bool getBool(const std::string& key, bool defaultValue = false) const;
    int getInt(const std::string& key, int defaultValue = 0) const;
    float getFloat(const std::string& key, float defaultValue = 0.0f) const;
    double getDouble(const std::string& key, double defaultValue = 0.0) const;
    std::string getString(const std::string& key, const std::string& defaultValue = "") const;

    void setBool(const std::string& key, bool value);
    void setInt(const std::string& key, int value);
    void setFloat(const std::string& key, float value);
    void setDouble(const std::string& key, double value);
    void setString(const std::string& key, const std::string& value);

    bool hasKey(const std::string& key) const;
    void remove(const std::string& key);
    void clear();

    // Every key with its value as text, sorted by key (for dumps and tests).
    std::vector<std::pair<std::string, std::string>> dump() const;

    const std::string& path() const { return m_path; }
    bool inBatch() const;
    // Another process (a second game) has the file: this store lives in memory.
    bool inUseElsewhere() const;

private:
    struct Impl;
    std::unique_ptr<Impl> m_impl;
    std::string m_path;
};

} // namespace engine
