/*
 * Tests a key-value settings store kept in an SQLite file: typed reads, batches, and how it treats
 * files that are damaged, unusable or held by another process. Many tests write through one store
 * and read through a second one on the same path, which shows that the data reached the file.
 * Tests that need a killed, unprivileged or rival process fork a child and learn the outcome from
 * its exit status or a pipe, since a failed EXPECT in a child would not reach the parent. A
 * TestLog is set up before the step whose message it should catch.
 */
#include "engine/SettingsStore.h"

#include <gtest/gtest.h>

#include <grp.h>
#include <pwd.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <climits>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <string>

#include "ScratchDir.h"
#include "support/TestLog.h"

using engine::SettingsStore;

namespace {

// Runs body in a child process that leaves with _exit: no destructor closes the store.
int RunInChild(const std::function<void()>& body)
{
    const pid_t pid = fork();
    if (pid == 0) {
        body();
        // Locals of body are destroyed by now. Leaving here keeps the child from returning into
        // the test, where its copy of ScratchDir would delete the directory, and from running the
        // parent's exit handlers.
        _exit(0);
    }
    int status = -1;
    // Waiting here means the child has let go of the file before the caller opens it. The raw
    // status goes back, to be read with WIFEXITED and WIFSIGNALED.
    waitpid(pid, &status, 0);
    return status;
}

// What a child process found, as text: "" when every check held.
class Findings
{
public:
    void Check(bool held, const std::string& what)
    {
        if (!held)
            m_text += what + "\n";
    }
    const std::string& Text() const { return m_text; }

private:
    std::string m_text;
};

// Runs body in a child process as an unprivileged user, since root reads and
// writes whatever a file's mode says: a root parent hands dir to "nobody" and
// the child drops to it. False (and *skipped set) when no such user can be had.
bool RunUnprivileged(const std::string& dir, const std::function<void(Findings&)>& body, std::string* findings,
                     std::string* skipped)
{
    uid_t uid = 65534;
    gid_t gid = 65534;
    if (const passwd* nobody = getpwnam("nobody")) {
        uid = nobody->pw_uid;
        gid = nobody->pw_gid;
    }
    const bool root = geteuid() == 0;
    // Only the folder itself changes owner, so body has to create the files it works on.
    if (root && chown(dir.c_str(), uid, gid) != 0) {
        *skipped = "cannot hand the scratch folder to an unprivileged user";
        return false;
    }
    int pipeFds[2];
    if (pipe(pipeFds) != 0) {
        *skipped = "no pipe";
        return false;
    }
    const pid_t pid = fork();
    if (pid == 0) {
        close(pipeFds[0]);
        std::string text;
        // Groups go first: once setuid has given up root, the process may no longer change them.
        if (root && (setgroups(0, nullptr) != 0 || setgid(gid) != 0 || setuid(uid) != 0)) {
            // The leading byte 1 tells the parent that this is a reason to skip and not a finding.
            // The literal is split because the c of "cannot" would be read as another hex digit of
            // the escape.
            text = "\x01" "cannot drop to an unprivileged user";
        } else {
            Findings found;
            body(found);
            text = found.Text();
        }
        ssize_t unused = write(pipeFds[1], text.data(), text.size());
        (void)unused;
        _exit(0);
    }
    // While the parent holds a write end, read would never report the end of the data.
    close(pipeFds[1]);
    std::string text;
    char buffer[512];
    ssize_t n;
    // Read to the end before waiting: a child with more text than the pipe holds could not finish
    // until someone reads it.
    while ((n = read(pipeFds[0], buffer, sizeof buffer)) > 0)
        text.append(buffer, size_t(n));
    close(pipeFds[0]);
    int status = -1;
    waitpid(pid, &status, 0);
    if (!text.empty() && text[0] == '\x01') {
        *skipped = text.substr(1);
        return false;
    }
    *findings = WIFEXITED(status) ? text : "the child did not finish";
    return true;
}

// A real store file with enough rows to span many pages.
std::string HealthyStoreBytes(const ScratchDir& dir)
{
    const std::string path = dir.File("healthy.sqlite");
    {
        // The inner scope closes the store before Read, so the bytes are those of a finished file.
        SettingsStore store(path);
        // 300 values of 150 bytes are 45000 bytes, more than ten pages of 4096, so a test can cut
        // or blank one page and leave others whole.
        for (int i = 0; i < 300; ++i)
            store.setString("Save_Teach_Data_" + std::to_string(i), std::string(150, char('a' + i % 26)));
    }
    return ScratchDir::Read(path);
}

} // namespace

TEST(SettingsStore, DefaultsApplyOnlyWhileTheKeyIsAbsent)
{
    SettingsStore store(":memory:");
    EXPECT_EQ(store.getInt("Game_Money_Save_Num", 900), 900);
    EXPECT_TRUE(store.getBool("Save_Game_Begin_Cg", true));
    EXPECT_FALSE(store.hasKey("Game_Money_Save_Num"));

    // Stored values that look like "nothing" must not be mistaken for absence.
    store.setInt("Game_Money_Save_Num", 0);
    store.setBool("Save_Game_Begin_Cg", false);
    store.setFloat("Game_Sound_Volume", 0.0f);
    store.setDouble("Total", 0.0);
    store.setString("String_Use_Id", "");
    // The defaults differ from the stored values here, so getting one back would show.
    EXPECT_EQ(store.getInt("Game_Money_Save_Num", 900), 0);
    EXPECT_FALSE(store.getBool("Save_Game_Begin_Cg", true));
    EXPECT_EQ(store.getFloat("Game_Sound_Volume", 0.8f), 0.0f);
    EXPECT_EQ(store.getDouble("Total", 5.0), 0.0);
    EXPECT_EQ(store.getString("String_Use_Id", "Null"), "");

    // Full range and exact bits survive.
    store.setInt("Min", INT_MIN);
    store.setInt("Max", INT_MAX);
    store.setFloat("Tenth", 0.1f);
    store.setDouble("Third", 1.0 / 3.0);
    // The length of 15 is given because a plain literal would end at the NUL, after 10 characters.
    const std::string text("line\nwith \0 nul", 15);
    store.setString("Text", text);
    EXPECT_EQ(store.getInt("Min"), INT_MIN);
    EXPECT_EQ(store.getInt("Max"), INT_MAX);
    EXPECT_EQ(store.getFloat("Tenth"), 0.1f);
    EXPECT_EQ(store.getDouble("Third"), 1.0 / 3.0);
    EXPECT_EQ(store.getString("Text"), text);

    store.setInt("Game_Money_Save_Num", 5);
    store.setInt("Game_Money_Save_Num", 6);   // overwrite, not a second row
    EXPECT_EQ(store.getInt("Game_Money_Save_Num", 900), 6);
    store.remove("Game_Money_Save_Num");
    EXPECT_EQ(store.getInt("Game_Money_Save_Num", 900), 900);
    store.clear();
    EXPECT_TRUE(store.dump().empty());
    EXPECT_EQ(store.getString("String_Use_Id", "Null"), "Null");
}

TEST(SettingsStore, ReadingAnotherTypeConverts)
{
    // Text that is no number reads as the caller's default.
    const int kNoInt = -777;
    // Neither default equals a value expected from a conversion below, so a returned default
    // cannot pass for one.
    const float kNoFloat = -1.0f;
    // Default stands for text that is neither true nor false: getBool then returns what the caller
    // passed.
    enum class Flag { No, Yes, Default };
    struct Case
    {
        const char* what;
        std::function<void(SettingsStore&)> write;
        int asInt;
        float asFloat;
        Flag asBool;
        const char* asString;
    };
    // Fractions are cut towards zero, 0.8 to 0 and -2.75 to -2, and values out of range stop at
    // the limit: 1e300 gives INT_MAX as an int and infinity as a float. As a bool, 0.8 is still
    // true.
    const Case cases[] = {
        {"int", [](SettingsStore& s) { s.setInt("k", 12); }, 12, 12.0f, Flag::Yes, "12"},
        {"bool", [](SettingsStore& s) { s.setBool("k", true); }, 1, 1.0f, Flag::Yes, "true"},
        {"float", [](SettingsStore& s) { s.setFloat("k", 0.8f); }, 0, 0.8f, Flag::Yes, "0.8"},
        {"double", [](SettingsStore& s) { s.setDouble("k", -2.75); }, -2, -2.75f, Flag::Yes, "-2.75"},
        {"huge double", [](SettingsStore& s) { s.setDouble("k", 1e300); }, INT_MAX, INFINITY, Flag::Yes, "1e+300"},
        {"numeric text", [](SettingsStore& s) { s.setString("k", "12"); }, 12, 12.0f, Flag::Yes, "12"},
        {"padded text", [](SettingsStore& s) { s.setString("k", " 3.5 "); }, 3, 3.5f, Flag::Yes, " 3.5 "},
        {"zero text", [](SettingsStore& s) { s.setString("k", "0"); }, 0, 0.0f, Flag::No, "0"},
        {"word text", [](SettingsStore& s) { s.setString("k", "False"); }, kNoInt, kNoFloat, Flag::No, "False"},
        {"other text", [](SettingsStore& s) { s.setString("k", "12 coins"); }, kNoInt, kNoFloat, Flag::Default,
         "12 coins"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SettingsStore store("");
        c.write(store);
        EXPECT_EQ(store.getInt("k", kNoInt), c.asInt);
        EXPECT_EQ(store.getFloat("k", kNoFloat), c.asFloat);
        // Asking with both defaults separates a stored answer from an echoed one: "False" must
        // give false even with true passed, while "12 coins" follows the argument.
        for (const bool fallback : {false, true})
            EXPECT_EQ(store.getBool("k", fallback), c.asBool == Flag::Default ? fallback : c.asBool == Flag::Yes);
        EXPECT_EQ(store.getString("k", "default"), c.asString);
    }
}

TEST(SettingsStore, KeysAreDataNeverSql)
{
    // Keys that would break a shortcut: quotes for SQL built by pasting, %d for format strings, %
    // and _ for LIKE, the empty key, and a NUL inside. "a" and "a\0b" are both here because a key
    // cut at its NUL would share the row of "a".
    const std::string keys[] = {
        "x'); DROP TABLE kv;--%d%s",
        "\" OR 1=1 --",
        "100%_%",
        "Sava_Task_Scene_Plan_%d_%d",
        "",
        std::string("a\0b", 3),
        "a",
        "ключ 鍵",
    };
    ScratchDir dir;
    const std::string path = dir.File("save.sqlite");
    {
        SettingsStore store(path);
        store.setInt("Sentinel", 99);
        for (size_t i = 0; i < std::size(keys); ++i)
            store.setString(keys[i], "value " + std::to_string(i));
    }
    SettingsStore store(path);
    EXPECT_EQ(store.getInt("Sentinel"), 99);
    for (size_t i = 0; i < std::size(keys); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(store.getString(keys[i]), "value " + std::to_string(i));
    }
    EXPECT_FALSE(store.hasKey("x"));
    EXPECT_EQ(store.dump().size(), std::size(keys) + 1);
    store.remove("100%_%");   // a LIKE pattern would take more than one row
    EXPECT_EQ(store.dump().size(), std::size(keys));
}

TEST(SettingsStore, DumpListsEveryKeySortedWithItsText)
{
    SettingsStore store("");
    store.setString("e_string", "hi there");
    store.setBool("a_bool", true);
    store.setDouble("d_double", 0.1);
    store.setInt("b_int", -5);
    store.setFloat("c_float", 0.8f);
    store.setBool("B_upper", false);
    // Order is by byte, not alphabet, so B_upper comes before a_bool. The float reads 0.8, not the
    // longer digits it has when widened to double.
    const std::vector<std::pair<std::string, std::string>> expected = {
        {"B_upper", "false"}, {"a_bool", "true"}, {"b_int", "-5"},
        {"c_float", "0.8"}, {"d_double", "0.1"}, {"e_string", "hi there"},
    };
    EXPECT_EQ(store.dump(), expected);
}

TEST(SettingsStore, WhatOneProcessWritesTheNextReads)
{
    ScratchDir dir;
    const std::string path = dir.File("progress/save.sqlite");   // folder made on demand
    const int status = RunInChild([&] {
        SettingsStore store(path);
        store.setInt("Data_Play_Level", 7);
        store.setBool("Kitchen_Save_One", true);
        store.setFloat("Game_Music_Volume", 0.5f);
        store.setString("String_Use_Id", "player-1");
    });
    ASSERT_TRUE(WIFEXITED(status));

    SettingsStore store(path);
    EXPECT_EQ(store.getInt("Data_Play_Level"), 7);
    EXPECT_TRUE(store.getBool("Kitchen_Save_One"));
    EXPECT_EQ(store.getFloat("Game_Music_Volume"), 0.5f);
    EXPECT_EQ(store.getString("String_Use_Id"), "player-1");
}

TEST(SettingsStore, ASetSurvivesAKillRightAfterItReturns)
{
    ScratchDir dir;
    const std::string path = dir.File("save.sqlite");
    const int status = RunInChild([&] {
        SettingsStore store(path);
        for (int level = 1; level <= 20; ++level)
            store.setInt("Game_Scene_1_Level", level);
        // SIGKILL cannot be caught, so the store's destructor does not run and only what each set
        // had already put in place is left.
        raise(SIGKILL);
    });
    ASSERT_TRUE(WIFSIGNALED(status));
    ASSERT_EQ(WTERMSIG(status), SIGKILL);

    SettingsStore store(path);
    EXPECT_EQ(store.getInt("Game_Scene_1_Level"), 20);
}

TEST(SettingsStore, ABatchIsSeenAtOnceByItsStoreAndByOthersOnlyWhenItCloses)
{
    ScratchDir dir;
    const std::string path = dir.File("save.sqlite");
    SettingsStore store(path);
    SettingsStore other(path);   // another reader of the same file
    store.setInt("Game_Money_Save_Num", 900);
    {
        // The batch lasts as long as this object; leaving the scope commits it.
        SettingsStore::Batch batch(store);
        EXPECT_TRUE(store.inBatch());
        store.setInt("Game_Money_Save_Num", 1250);
        store.setInt("Game_Scene_1_Level", 7);
        {
            SettingsStore::Batch inner(store);   // a helper's own batch joins the open one
            store.setBool("Kitchen_Save_One", true);
            // A remove and a set within the batch stay hidden as well: other goes on reading 900
            // and does not find the key missing.
            store.remove("Game_Money_Save_Num");
            store.setInt("Game_Money_Save_Num", 1300);
        }
        // Closing the inner batch commits nothing; only the outer one does.
        EXPECT_TRUE(store.inBatch());
        EXPECT_EQ(store.getInt("Game_Money_Save_Num"), 1300);
        EXPECT_TRUE(store.getBool("Kitchen_Save_One"));
        EXPECT_EQ(other.getInt("Game_Money_Save_Num"), 900);
        EXPECT_FALSE(other.hasKey("Game_Scene_1_Level"));
        EXPECT_FALSE(other.hasKey("Kitchen_Save_One"));
    }
    EXPECT_FALSE(store.inBatch());
    EXPECT_EQ(other.getInt("Game_Money_Save_Num"), 1300);
    EXPECT_EQ(other.getInt("Game_Scene_1_Level"), 7);
    EXPECT_TRUE(other.getBool("Kitchen_Save_One"));

    // The next single write is durable on its own again.
    store.setInt("Data_Play_Level", 2);
    EXPECT_EQ(other.getInt("Data_Play_Level"), 2);
}

TEST(SettingsStore, AnInMemoryStoreBatchesToo)
{
    SettingsStore store(":memory:");
    {
        SettingsStore::Batch batch(store);
        store.setInt("Data_Play_Level", 3);
        EXPECT_EQ(store.getInt("Data_Play_Level"), 3);
    }
    EXPECT_EQ(store.getInt("Data_Play_Level"), 3);
}

TEST(SettingsStore, KilledAtRandomMomentsItKeepsEveryCommittedBatchWholeAndNoneHalfWritten)
{
    // A writer that commits batch after batch, each setting every slot and
    // "Batch_Last" to its number, with a single write after each; it reports
    // each number once both have returned. It is killed at a random moment,
    // then started again on the same file, many times.
    constexpr int kSlots = 12;
    constexpr int kKills = 40;
    ScratchDir dir;
    const std::string path = dir.File("save.sqlite");
    std::mt19937 random(20261231);
    std::uniform_int_distribution<int> delayUs(0, 15000);
    int confirmed = 0;   // the last number a writer reported
    int stored = 0;      // the last batch found on disk
    for (int round = 0; round < kKills; ++round) {
        SCOPED_TRACE(round);
        int fds[2];
        ASSERT_EQ(pipe(fds), 0);
        // The store opened later in the round is closed before the next fork, so no child inherits
        // an open one.
        const pid_t pid = fork();
        if (pid == 0) {
            close(fds[0]);
            SettingsStore store(path);
            // Goes on from the last batch on disk, so numbers keep rising from round to round.
            for (int n = store.getInt("Batch_Last", 0) + 1;; ++n) {
                {
                    SettingsStore::Batch batch(store);
                    for (int slot = 0; slot < kSlots; ++slot)
                        store.setInt("Batch_Slot_" + std::to_string(slot), n);
                    store.setInt("Batch_Last", n);
                }
                store.setInt("Single_Last", n);
                // Sent only after both writes returned, so a number in the pipe is a promise that
                // its data is kept. A write this small goes into a pipe whole, so the parent never
                // gets half a number.
                if (write(fds[1], &n, sizeof n) != sizeof n)
                    _exit(1);
            }
        }
        // Otherwise the loop that empties the pipe would wait for ever after the writer's death.
        close(fds[1]);
        // Killed at a random moment after its first batch of this round, so
        // every round gets on however busy the disk is.
        int first = 0;
        ASSERT_EQ(read(fds[0], &first, sizeof first), ssize_t(sizeof first));
        confirmed = first;
        usleep(useconds_t(delayUs(random)));
        kill(pid, SIGKILL);
        int status = -1;
        waitpid(pid, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status));
        // Numbers sent before the kill are still in the pipe. The last of them is what the store
        // must have kept.
        for (int n; read(fds[0], &n, sizeof n) == sizeof n;)
            confirmed = n;
        close(fds[0]);

        SettingsStore store(path);
        const int last = store.getInt("Batch_Last", 0);
        // With 57 reported, 57 and 58 are both right: the writer may die after committing 58 and
        // before reporting it. 56 would be a lost batch, and 59 cannot have been started.
        EXPECT_GE(last, std::max(confirmed, stored));        // nothing committed is lost
        EXPECT_LE(last, std::max(confirmed, stored) + 1);    // at most the batch in flight got in
        // A batch cut in two would leave some slots at last and others at the number before it.
        for (int slot = 0; slot < kSlots; ++slot)
            ASSERT_EQ(store.getInt("Batch_Slot_" + std::to_string(slot), 0), last) << "slot " << slot;
        // May be above confirmed, when the kill came between this write and its report, or one
        // below last, when it came just after the batch.
        EXPECT_GE(store.getInt("Single_Last", 0), confirmed);
        stored = last;
    }
}

TEST(SettingsStore, DamagedFileIsMovedAsideAndTheStoreStartsEmpty)
{
    ScratchDir dir;
    const std::string healthy = HealthyStoreBytes(dir);
    ASSERT_GT(healthy.size(), 16384u);
    std::string garbage;
    while (garbage.size() < 5000)
        garbage += "Game_Money_Save_Num=900;";

    struct Case { const char* what; std::string bytes; };
    // An SQLite file starts with a header of 100 bytes: one case stops inside it, one blanks it,
    // and two cuts keep it but lose pages it counts.
    const Case cases[] = {
        {"garbage", garbage},
        {"cut in half", healthy.substr(0, healthy.size() / 2)},
        {"first page only", healthy.substr(0, 4096)},
        {"header cut short", healthy.substr(0, 60)},
        {"zeroed header", std::string(100, '\0') + healthy.substr(100)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string path = dir.Write(std::string("save-") + c.what + ".sqlite", c.bytes);
        // The name with number 1 is taken, so the store has to pick the next one and leave this
        // file alone.
        dir.Write(std::string("save-") + c.what + ".sqlite.damaged-1", "an older one");
        {
            TestLog log;
            SettingsStore store(path);
            EXPECT_TRUE(store.dump().empty());
            EXPECT_EQ(store.getInt("Save_Teach_Data_1", 3), 3);
            EXPECT_EQ(log.Lines().size(), 1u);
            EXPECT_TRUE(log.Contains("damaged"));
            // SQLite's text for success is "not an error", which would show up if the code were
            // reset before the message was built.
            EXPECT_FALSE(log.Contains("not an error"));   // the reason itself, not a blank
            store.setInt("Game_Money_Save_Num", 900);
        }
        EXPECT_EQ(ScratchDir::Read(path + ".damaged-1"), "an older one");
        EXPECT_EQ(ScratchDir::Read(path + ".damaged-2"), c.bytes);
        SettingsStore reopened(path);   // the fresh file is a sound store
        EXPECT_EQ(reopened.getInt("Game_Money_Save_Num"), 900);
    }
}

TEST(SettingsStore, DamageFoundByALaterQueryIsMovedAsideToo)
{
    ScratchDir dir;
    const std::string path = dir.File("save.sqlite");
    // A temporary store: it is closed at the end of the statement, so the file is complete and
    // sound when the next line opens it.
    SettingsStore(path).setInt("Game_Money_Save_Num", 900);
    SettingsStore store(path);

    // Another program replaces the file while the game has it open, so the
    // damage shows only when the next query goes back to the file.
    const std::string garbage(4096, 'g');
    // Truncates the file in place, so the open store's handle now leads to the garbage and not to
    // the old data.
    std::ofstream(path, std::ios::binary | std::ios::trunc) << garbage;

    TestLog log;
    EXPECT_EQ(store.getInt("Game_Money_Save_Num", -1), -1);
    EXPECT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(ScratchDir::Read(path + ".damaged-1"), garbage);

    store.setInt("Data_Play_Level", 2);
    EXPECT_EQ(store.getInt("Data_Play_Level"), 2);
    EXPECT_EQ(SettingsStore(path).getInt("Data_Play_Level"), 2);
}

TEST(SettingsStore, ProcessStoreIsInMemoryUntilOneIsSet)
{
    SettingsStore* first = SettingsStore::getInstance();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(SettingsStore::getInstance(), first);

    ScratchDir dir;
    const std::string path = dir.File("save.sqlite");
    SettingsStore::setInstance(std::make_unique<SettingsStore>(path));
    SettingsStore::getInstance()->setInt("Game_Gem_Save_Num", 4);
    EXPECT_EQ(SettingsStore::getInstance()->path(), path);

    // Also lets go of the file before dir removes it, and leaves later tests an instance without a
    // file.
    SettingsStore::setInstance(nullptr);
    EXPECT_TRUE(SettingsStore::getInstance()->path().empty());
    EXPECT_FALSE(SettingsStore::getInstance()->hasKey("Game_Gem_Save_Num"));
    EXPECT_EQ(SettingsStore(path).getInt("Game_Gem_Save_Num"), 4);
    EXPECT_FALSE(std::filesystem::exists(":memory:"));
}

TEST(SettingsStore, IntegrityFaultNamesWhatTheCheckFound)
{
    ScratchDir dir;
    const std::string healthy = HealthyStoreBytes(dir);
    // A page of the table zeroed: the file opens, and only the walk over every page finds it.
    const size_t page = 4096;
    ASSERT_GT(healthy.size(), 6 * page);
    // SQLite counts pages from 1, so page 5 is bytes 16384 to 20479. Header and first page stay
    // intact, which is why opening succeeds.
    const std::string path =
        dir.Write("page5.sqlite", healthy.substr(0, 4 * page) + std::string(page, '\0') + healthy.substr(5 * page));
    TestLog log;
    SettingsStore store(path);
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_TRUE(log.Contains("damaged (integrity check: ")) << log.Lines()[0];
    EXPECT_TRUE(log.Contains("Page 5")) << log.Lines()[0];
}

TEST(SettingsStore, ASoundFileThePlayerCannotUseStaysWhereItIs)
{
    ScratchDir dir;
    std::string findings, skipped;
    const bool ran = RunUnprivileged(dir.Path(), [&](Findings& check) {
        struct Case { const char* what; const char* folder; mode_t fileMode; mode_t folderMode; bool readable;
                      const char* says; };
        // In the last case the file itself may be written, but SQLite also has to create its
        // journal beside it, which the folder mode 0555 forbids.
        const Case cases[] = {
            {"a save the player cannot read", "unreadable", 0000, 0755, false, "the file cannot be read"},
            {"a read-only save", "readonly", 0444, 0755, true, "the file cannot be written"},
            {"a save in a read-only folder", "lockedfolder", 0644, 0555, true, "cannot be written"},
        };
        for (const Case& c : cases) {
            const std::string where = std::string(c.what) + ": ";
            const std::string folder = dir.File(c.folder);
            const std::string path = folder + "/save.sqlite";
            SettingsStore(path).setInt("Game_Money_Save_Num", 900);
            // Taken before the modes change, as the first case cannot be read afterwards.
            const std::string before = ScratchDir::Read(path);
            chmod(path.c_str(), c.fileMode);
            chmod(folder.c_str(), c.folderMode);
            {
                TestLog log;
                SettingsStore store(path);
                // An unreadable save gives the default -1; a readable one still gives 900 although
                // it cannot be written.
                check.Check(store.getInt("Game_Money_Save_Num", -1) == (c.readable ? 900 : -1),
                            where + "the saved coins read " + std::to_string(store.getInt("Game_Money_Save_Num", -1)));
                store.setInt("Game_Money_Save_Num", 5);
                store.setInt("Data_Play_Level", 3);
                check.Check(store.getInt("Game_Money_Save_Num") == 5, where + "this run's coins are kept in memory");
                check.Check(log.Lines().size() == 1u, where + "one log line, got " + std::to_string(log.Lines().size()));
                check.Check(log.Contains(c.says) && log.Contains("keeping the file as it is"),
                            where + "the log says what is wrong: " + (log.Lines().empty() ? "" : log.Lines()[0]));
            }
            // The modes go back first, so that the checks below can read the file and ScratchDir
            // can later delete the folder.
            chmod(folder.c_str(), 0755);
            chmod(path.c_str(), 0644);
            check.Check(!std::filesystem::exists(path + ".damaged-1"), where + "nothing is moved aside");
            check.Check(ScratchDir::Read(path) == before, where + "the file is unchanged");
            SettingsStore again(path);
            check.Check(again.getInt("Game_Money_Save_Num") == 900 && !again.hasKey("Data_Play_Level"),
                        where + "the next start finds the progress as it was");
        }
    }, &findings, &skipped);
    if (!ran)
        GTEST_SKIP() << skipped;
    EXPECT_EQ(findings, "");
}

TEST(SettingsStore, ASecondProcessOnTheSameFileIsToldAndLeavesItAlone)
{
    ScratchDir dir;
    const std::string path = dir.File("save.sqlite");
    // One pipe for each direction, used only as signals: the child says it holds the store, the
    // parent says it may go on.
    int toChild[2], fromChild[2];
    ASSERT_EQ(pipe(toChild), 0);
    ASSERT_EQ(pipe(fromChild), 0);
    const pid_t pid = fork();
    if (pid == 0) {
        // The first game: it holds the store until told to go.
        SettingsStore store(path);
        store.setInt("Game_Money_Save_Num", 900);
        char c = 'r';
        ssize_t unused = write(fromChild[1], &c, 1);
        unused = read(toChild[0], &c, 1);
        // Written after the parent's attempt, to show that the first process was not disturbed.
        store.setInt("Data_Play_Level", 4);
        (void)unused;
        _exit(0);
    }
    char c = 0;
    ASSERT_EQ(read(fromChild[0], &c, 1), 1);
    {
        TestLog log;
        SettingsStore second(path);
        EXPECT_TRUE(second.inUseElsewhere());
        EXPECT_TRUE(log.Contains("in use by another process"));
        second.setInt("Game_Money_Save_Num", 1);   // into memory, at once
        EXPECT_EQ(second.getInt("Game_Money_Save_Num"), 1);
    }
    ASSERT_EQ(write(toChild[1], "g", 1), 1);
    int status = -1;
    waitpid(pid, &status, 0);
    ASSERT_TRUE(WIFEXITED(status));
    for (int fd : {toChild[0], toChild[1], fromChild[0], fromChild[1]})
        close(fd);

    SettingsStore store(path);   // the first game has gone: the file is free again
    EXPECT_FALSE(store.inUseElsewhere());
    // 900 and not 1: what the second store was given stayed in its memory.
    EXPECT_EQ(store.getInt("Game_Money_Save_Num"), 900);
    EXPECT_EQ(store.getInt("Data_Play_Level"), 4);
    SettingsStore sameProcess(path);   // stores of one process share the file
    EXPECT_FALSE(sameProcess.inUseElsewhere());
}
