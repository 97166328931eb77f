/*
 * Checks how FileUtils turns names into full paths, reads files and picks its writable directory.
 * The object under test is a process-wide singleton, and some tests also change environment
 * variables or the current directory, so each change has to be undone before the next test. Files
 * are laid out in a scratch directory first, then the root and search paths are pointed at it, and
 * only then are names resolved.
 */
#include "engine/FileUtils.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>

#include "ScratchDir.h"

namespace {

// The singleton outlives every test: put back what a test changes.
class FileUtilsTest : public ::testing::Test
{
protected:
    // Saves the root and search paths before the test body runs, for TearDown() to set again.
    void SetUp() override
    {
        m_root = files()->getResourceRoot();
        m_searchPaths = files()->getSearchPaths();
    }
    void TearDown() override
    {
        files()->setResourceRoot(m_root);
        files()->setSearchPaths(m_searchPaths);
        // One test chooses a directory inside its own scratch directory, a path that must not stay
        // behind for later tests.
        files()->setWritablePath("");
    }
    static engine::FileUtils* files() { return engine::FileUtils::getInstance(); }

    ScratchDir m_dir;
private:
    std::string m_root;
    std::vector<std::string> m_searchPaths;
};

// Sets or unsets an environment variable for one scope.
class EnvVar
{
public:
    // Keeps the name as a bare pointer for the destructor, so the string must outlive the object;
    // the literals used below do. A null value unsets the variable, whereas "" sets it to an empty
    // string.
    EnvVar(const char* name, const char* value) : m_name(name)
    {
        // The old value is copied because the storage getenv() points to may be changed by the
        // setenv() or unsetenv() that follows.
        if (const char* old = std::getenv(name))
            m_old = old;
        if (value)
            setenv(name, value, 1);
        else
            unsetenv(name);
    }
    ~EnvVar()
    {
        // The optional tells a variable that was empty from one that was not set, so each goes
        // back to exactly what it was.
        if (m_old)
            setenv(m_name, m_old->c_str(), 1);
        else
            unsetenv(m_name);
    }
private:
    const char* m_name;
    std::optional<std::string> m_old;
};

} // namespace

TEST_F(FileUtilsTest, SearchPathsAreTriedInOrderThenTheRoot)
{
    const std::string root = m_dir.Path();
    m_dir.Write("hd/x.png", "hd");
    m_dir.Write("sd/x.png", "sd");
    m_dir.Write("sd/y.png", "sd");
    m_dir.Write("x.png", "root");
    m_dir.Write("Data/z.csv", "root");
    ScratchDir elsewhere;
    const std::string outside = elsewhere.Write("w.png", "outside");

    files()->setResourceRoot(root + "/");
    // The root and "sd/" end in a slash and "hd" does not; the expected paths have one slash at
    // each joint either way.
    files()->setSearchPaths({"hd", "sd/", elsewhere.Path()});

    // An empty expected path means the name is not found, and the loop derives the isFileExist()
    // answer from it.
    struct Case { const char* name; std::string expected; };
    const Case cases[] = {
        {"x.png", root + "/hd/x.png"},       // first search path wins
        {"y.png", root + "/sd/y.png"},       // a later one when the first lacks it
        {"Data/z.csv", root + "/Data/z.csv"},   // then the root itself
        {"w.png", outside},                  // an absolute search path stands alone
        {"missing.png", ""},
        {"hd", ""},                          // a directory is no file
        {"", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(files()->fullPathForFilename(c.name), c.expected);
        EXPECT_EQ(files()->isFileExist(c.name), !c.expected.empty());
    }

    // An absolute name is taken as it stands: it gives the sd copy although hd comes first in the
    // search order.
    EXPECT_EQ(files()->fullPathForFilename(root + "/sd/x.png"), root + "/sd/x.png");
    EXPECT_EQ(files()->fullPathForFilename(root + "/sd/none.png"), "");

    // With true the path goes to the front. "sd/" was already in the list, so the count stays at
    // three and x.png now comes from sd instead of hd.
    files()->addSearchPath("sd/", true);
    files()->addSearchPath("sd/", true);   // a repeat moves, it is not tried twice
    EXPECT_EQ(files()->getSearchPaths().size(), 3u);
    EXPECT_EQ(files()->fullPathForFilename("x.png"), root + "/sd/x.png");
}

TEST_F(FileUtilsTest, ReadsWholeFilesByteForByte)
{
    // The length is given because the text holds a zero byte, at which a plain literal would end.
    // The 29 bytes also include CR LF pairs and bytes above 0x7f, which any text conversion would
    // alter.
    const std::string bytes("Level,UpMoney\r\n1,\"2\"\r\n\0\xff\x80 end", 29);
    m_dir.Write("Data/table.csv", bytes);
    files()->setResourceRoot(m_dir.Path());
    files()->setSearchPaths({});

    const std::vector<uint8_t> data = files()->getDataFromFile("Data/table.csv");
    EXPECT_EQ(std::string(data.begin(), data.end()), bytes);
    EXPECT_EQ(files()->getStringFromFile("Data/table.csv"), bytes);

    // An empty file exists but reads as no data, the same as a missing one, so only isFileExist()
    // tells the two apart.
    m_dir.Write("empty.txt", "");
    EXPECT_TRUE(files()->isFileExist("empty.txt"));
    EXPECT_TRUE(files()->getDataFromFile("empty.txt").empty());
    EXPECT_TRUE(files()->getDataFromFile("Data/none.csv").empty());
    EXPECT_EQ(files()->getStringFromFile("Data"), "");
}

TEST_F(FileUtilsTest, WritableDirectoryFollowsTheEnvironmentAndIsMadeOnDemand)
{
    const std::string base = m_dir.Path();
    struct Case { const char* writable; const char* xdg; const char* home; std::string expected; };
    const std::string w = base + "/w/deep";
    const std::string x = base + "/xdg";
    const std::string h = base + "/home";
    // The order of preference is HB_WRITABLE_DIR, then XDG_DATA_HOME, then HOME. The first is used
    // as given, while the other two get a subdirectory added. The first case needs two new levels,
    // "w" and "deep".
    const Case cases[] = {
        {w.c_str(), x.c_str(), h.c_str(), w + "/"},
        {nullptr, x.c_str(), h.c_str(), x + "/hearthbrew/"},
        {"", "", h.c_str(), h + "/.local/share/hearthbrew/"},   // empty counts as unset
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        EnvVar writable("HB_WRITABLE_DIR", c.writable);
        EnvVar xdg("XDG_DATA_HOME", c.xdg);
        EnvVar home("HOME", c.home);
        // The call itself creates the directory, so it has to come before the check that the
        // directory exists.
        EXPECT_EQ(files()->getWritablePath(), c.expected);
        EXPECT_TRUE(std::filesystem::is_directory(c.expected));
    }

    // A path set by hand is created as well, and gets the closing slash the caller left out.
    files()->setWritablePath(base + "/chosen");
    EXPECT_EQ(files()->getWritablePath(), base + "/chosen/");
    EXPECT_TRUE(std::filesystem::is_directory(base + "/chosen"));
}

TEST_F(FileUtilsTest, RelativeRootGivesFullPathsThatResolveToThemselves)
{
    m_dir.Write("pics/a.png", "png");
    // The current directory belongs to the whole process. It is put back before the checks, and
    // there is no ASSERT in between that could leave the test early.
    const std::filesystem::path cwd = std::filesystem::current_path();
    std::filesystem::current_path(m_dir.Path());
    files()->setResourceRoot("pics");
    files()->setSearchPaths({});
    // If the relative root were joined a second time, the next lookup would go to pics/pics/a.png,
    // which does not exist.
    const std::string full = files()->fullPathForFilename("a.png");
    // A loader resolves a name, then reads through the full path: one root, not two.
    const std::string again = files()->fullPathForFilename(full);
    const std::string bytes = files()->getStringFromFile(full);
    std::filesystem::current_path(cwd);
    EXPECT_EQ(again, full);
    EXPECT_EQ(bytes, "png");
}
