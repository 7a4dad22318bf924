/*
 * Tests where the program keeps its data and how that folder is first filled. AppPath picks the
 * folder from ORVANE_HOME, XDG_DATA_HOME or HOME. SeedAppPath copies the chosen entries of an
 * installed share folder without overwriting anything and writes the key file. CataloguePassword
 * takes the password from an environment variable before the key file. EnvGuard and TempDir keep
 * each test's environment and files apart; seeding faults are injected through TheSafeFileState. A
 * failed first seeding must take back what it created, so the next start is again a first start.
 */
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <sstream>

#include "platform/runtime/RuntimeError.h"
#include "platform/runtime/SafeFile.h"
#include "platform/settings/AppPath.h"
#include "platform/settings/CataloguePassword.h"
#include "tests/support/SmallDisk.h"

namespace orv {
namespace {

namespace fs = std::filesystem;

// Sets environment variables for one test and puts the old values back.
class EnvGuard {
public:
    void Set(const char* name, std::optional<std::string> value) {
        // The old value is saved only the first time a name is set, so several Sets on one name
        // still restore what it was before the guard.
        if (!m_saved.count(name)) {
            const char* old = std::getenv(name);
            m_saved[name] = old ? std::optional<std::string>(old) : std::nullopt;
        }
        if (value) ::setenv(name, value->c_str(), 1);
        else ::unsetenv(name);
    }
    ~EnvGuard() {
        for (auto& [name, value] : m_saved) {
            if (value) ::setenv(name.c_str(), value->c_str(), 1);
            else ::unsetenv(name.c_str());
        }
    }

private:
    std::map<std::string, std::optional<std::string>> m_saved;
};

class TempDir {
public:
    TempDir() {
        std::string pattern = (fs::temp_directory_path() / "orvane-settings-XXXXXX").string();
        // mkdtemp fills the XXXXXX in place, hence the writable buffer; without the folder no test
        // can run, so the process aborts.
        if (!::mkdtemp(pattern.data())) std::abort();
        path = pattern;
    }
    ~TempDir() {
        std::error_code ec;
        // Owner permissions are restored first so a test that made something read-only cannot
        // block removal; the error_code overloads keep the destructor from throwing.
        fs::permissions(path, fs::perms::owner_all, fs::perm_options::add, ec);
        fs::remove_all(path, ec);
    }
    fs::path path;
};

void Write(const fs::path& file, const std::string& text) {
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
}

std::string Read(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

TEST(AppPath, ComesFromTheEnvironmentWithOneTrailingSlash) {
    struct Case {
        std::optional<std::string> orvaneHome, xdgDataHome, home;
        std::string expected;
    } cases[] = {
        {"/opt/orvane", "/data", "/home/u", "/opt/orvane/"},
        {"/opt/orvane/", std::nullopt, "/home/u", "/opt/orvane/"},
        {"/", std::nullopt, "/home/u", "/"},
        {"", "/data", "/home/u", "/data/OrvaneTD/"},
        {std::nullopt, "/data/", "/home/u", "/data/OrvaneTD/"},
        {std::nullopt, std::nullopt, "/home/u", "/home/u/.local/share/OrvaneTD/"},
        {std::nullopt, "", "/home/u/", "/home/u/.local/share/OrvaneTD/"},
        {std::nullopt, "relative/data", "/home/u", "/home/u/.local/share/OrvaneTD/"},
    };
    // An ORVANE_HOME that is set and not empty is used as it stands, given one trailing slash.
    // Otherwise an absolute XDG_DATA_HOME gets a subfolder, while an empty or relative one falls
    // back to HOME/.local/share.
    for (const auto& c : cases) {
        // A guard per case puts the environment back after each iteration.
        EnvGuard env;
        env.Set("ORVANE_HOME", c.orvaneHome);
        env.Set("XDG_DATA_HOME", c.xdgDataHome);
        env.Set("HOME", c.home);
        EXPECT_EQ(AppPath(), c.expected) << c.orvaneHome.value_or("(unset)") << " " << c.xdgDataHome.value_or("(unset)");
    }
}

// A share folder as installed, with one file that is not seeded.
class SeedTest : public ::testing::Test {
protected:
    void SetUp() override {
        share = tmp.path / "share";
        app = tmp.path / "home" / "OrvaneTD";
        Write(share / "CalyxExA.mdb", "shipped catalogue");
        Write(share / "Orvel.INI", "[Positions]\r\n");
        Write(share / "UserData" / "WaveBand.lst", "shipped bands");
        Write(share / "UserData" / "WaveLen.lst", "shipped lengths");
        Write(share / "Help" / "pages" / "index.html", "<html></html>");
        Write(share / "NotSeeded.txt", "x");
        keyFile = tmp.path / "src" / "catalogue.key";
        Write(keyFile, "test-key-value-1\r\n");  // a made-up value for the test only
    }
    // The app folder is passed with a trailing slash; ReadOnlyInstallMissingEntriesAndNoKeyFile
    // passes it without one.
    SeedResult Seed() { return SeedAppPath(app.string() + "/", share.string(), entries, keyFile.string()); }

    // What the program asks to be seeded; "NotSeeded.txt" and a name the share lacks are not among
    // them or not copied.
    const std::vector<std::string> entries{"CalyxExA.mdb", "Orvel.INI", "UserData", "Help", "Missing.lst"};

    TempDir tmp;
    fs::path share, app, keyFile;
};

TEST_F(SeedTest, FirstStartCopiesEverySeedEntryAndWritesThePrivateKeyFile) {
    auto seeded = Seed();
    EXPECT_FALSE(seeded.seededBefore);
    const auto& created = seeded.created;
    EXPECT_EQ(Read(app / "CalyxExA.mdb"), "shipped catalogue");
    EXPECT_EQ(Read(app / "Orvel.INI"), "[Positions]\r\n");
    EXPECT_EQ(Read(app / "UserData" / "WaveBand.lst"), "shipped bands");
    EXPECT_EQ(Read(app / "UserData" / "WaveLen.lst"), "shipped lengths");
    EXPECT_EQ(Read(app / "Help" / "pages" / "index.html"), "<html></html>");
    EXPECT_FALSE(fs::exists(app / "NotSeeded.txt"));
    EXPECT_FALSE(fs::exists(app / "Missing.lst"));
    // The key file's CRLF ending is written back as a single newline, and the file is made
    // readable by its owner only.
    EXPECT_EQ(Read(app / "Catalogue.key"), "test-key-value-1\n");
    struct stat st {};
    ASSERT_EQ(::stat((app / "Catalogue.key").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    EXPECT_EQ(created.size(), 10u);  // the folder, 3 subfolders, 5 files and the key

    // The next start copies nothing.
    EXPECT_TRUE(Seed().created.empty());
}

TEST_F(SeedTest, NeverOverwritesTheUsersFiles) {
    Write(app / "Orvel.INI", "[Positions]\r\nOrvane=1\r\n");
    Write(app / "UserData" / "WaveBand.lst", "my bands");
    Write(app / "Catalogue.key", "my-own-key\n");
    const SeedResult seeded = Seed();
    // An existing app folder makes seededBefore true; the entries the user already has are kept,
    // and the missing ones are still copied.
    EXPECT_TRUE(seeded.seededBefore);
    EXPECT_EQ(Read(app / "Orvel.INI"), "[Positions]\r\nOrvane=1\r\n");
    EXPECT_EQ(Read(app / "UserData" / "WaveBand.lst"), "my bands");
    EXPECT_EQ(Read(app / "UserData" / "WaveLen.lst"), "shipped lengths");  // missing ones still come
    EXPECT_EQ(Read(app / "Catalogue.key"), "my-own-key\n");
    EXPECT_EQ(Read(app / "CalyxExA.mdb"), "shipped catalogue");

    // A catalogue the user changed stays as it is, even when the shipped one is newer.
    Write(app / "CalyxExA.mdb", "user's catalogue");
    Write(share / "CalyxExA.mdb", "newer shipped catalogue");
    EXPECT_TRUE(Seed().created.empty());
    EXPECT_EQ(Read(app / "CalyxExA.mdb"), "user's catalogue");
}

// A missing Help folder and a missing key file are skipped without an error.
TEST_F(SeedTest, ReadOnlyInstallMissingEntriesAndNoKeyFile) {
    fs::remove_all(share / "Help");
    fs::permissions(share / "CalyxExA.mdb", fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    SeedAppPath(app.string(), share.string(), entries, (tmp.path / "no-such.key").string());
    EXPECT_FALSE(fs::exists(app / "Help"));
    EXPECT_FALSE(fs::exists(app / "Catalogue.key"));
    // The copy of a read-only shipped file can be written by its owner.
    EXPECT_TRUE((fs::status(app / "CalyxExA.mdb").permissions() & fs::perms::owner_write) != fs::perms::none);
    std::ofstream(app / "CalyxExA.mdb", std::ios::app) << "+";
    EXPECT_EQ(Read(app / "CalyxExA.mdb"), "shipped catalogue+");
}

TEST_F(SeedTest, AFolderThatCannotBeCreatedIsReportedByName) {
    // A file where a folder must go makes the seeding raise error 75, with the path in the
    // description.
    Write(tmp.path / "blocked", "a file where the folder should go");
    try {
        SeedAppPath((tmp.path / "blocked" / "OrvaneTD").string(), share.string(), entries, keyFile.string());
        FAIL() << "no error";
    } catch (const RuntimeError& e) {
        EXPECT_EQ(e.Number(), 75);
        EXPECT_NE(e.Description().find("blocked/OrvaneTD"), std::string::npos) << e.Description();
    }
}

TEST_F(SeedTest, AFullDiskLeavesNothingHalfWrittenAndNamesTheCause) {
    struct Case {
        const char* what;
        std::uintmax_t budget;  // bytes the disk still takes
        std::string failingFile;
    };
    // The budgets follow the sizes of the texts SetUp writes and the copying order: catalogue,
    // settings file, the two lists, the help page, then the key. For example, 17+13+13+15 covers
    // the first four files, so 2 more bytes fall short of the 13-byte help page.
    const Case cases[] = {
        {"the catalogue does not fit", 5, "CalyxExA.mdb"},
        // The catalogue (17 bytes), the settings file (13), the two lists (13 + 15), then 2 more.
        {"the help page does not fit", 17 + 13 + 13 + 15 + 2, "index.html"},
        {"the key file does not fit", 17 + 13 + 13 + 15 + 13 + 3, "Catalogue.key"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The fault is set before each case and cleared after it, so the final Seed runs with a
        // normal disk.
        TheSafeFileState().faultError = ENOSPC;
        TheSafeFileState().faultBudget = c.budget;
        try {
            Seed();
            ADD_FAILURE() << "no error";
        } catch (const RuntimeError& e) {
            EXPECT_EQ(e.Number(), 75);
            EXPECT_NE(e.Description().find(c.failingFile + "\": No space left on device"), std::string::npos)
                << e.Description();
        }
        TheSafeFileState() = {};
        EXPECT_FALSE(fs::exists(app)) << "what the seeding made is taken back";
    }
    // Once the disk has room, the next start is a first start again.
    const SeedResult seeded = Seed();
    EXPECT_FALSE(seeded.seededBefore);
    EXPECT_EQ(Read(app / "CalyxExA.mdb"), "shipped catalogue");
}

TEST_F(SeedTest, AFirstStartOnASmallRealDiskFailsThenSucceedsWhenItIsEnlarged) {
    // A real 40 KiB tmpfs cannot hold the 64 KiB catalogue. The failed seeding leaves the disk
    // empty, the app folder included, and after enlarging it the seeding counts as a first start.
    testing_support::SmallDisk disk(40 * 1024);
    if (!disk.Mounted()) GTEST_SKIP() << "no privilege to mount a tmpfs";
    Write(share / "CalyxExA.mdb", std::string(64 * 1024, 'c'));
    app = disk.Folder() / "OrvaneTD";
    try {
        Seed();
        ADD_FAILURE() << "no error";
    } catch (const RuntimeError& e) {
        EXPECT_NE(e.Description().find("CalyxExA.mdb\": No space left on device"), std::string::npos)
            << e.Description();
    }
    EXPECT_TRUE(fs::is_empty(disk.Folder()));
    ASSERT_TRUE(disk.Resize(1024 * 1024));
    EXPECT_FALSE(Seed().seededBefore);
    EXPECT_EQ(fs::file_size(app / "CalyxExA.mdb"), 64u * 1024u);
}

TEST_F(SeedTest, ASeedingAfterTheFirstStartSaysWhatItCopied) {
    Seed();
    fs::remove(app / "CalyxExA.mdb");
    fs::remove_all(app / "Help");
    const SeedResult seeded = Seed();
    EXPECT_TRUE(seeded.seededBefore);
    const std::vector<std::string> expected{(app / "CalyxExA.mdb").string(), (app / "Help").string(),
                                            (app / "Help" / "pages").string(),
                                            (app / "Help" / "pages" / "index.html").string()};
    // created lists only what this run made, as full paths, with each folder before its contents.
    EXPECT_EQ(seeded.created, expected);
}

TEST(CataloguePassword, EnvironmentFirstThenTheKeyFile) {
    TempDir tmp;
    std::string app = tmp.path.string() + "/";
    EnvGuard env;
    // The variable is unset first so the key file is the only source.
    env.Set(kCataloguePasswordVariable, std::nullopt);

    // Neither: the message names the key file and the variable.
    try {
        CataloguePassword(app);
        FAIL() << "no error";
    } catch (const RuntimeError& e) {
        EXPECT_EQ(e.Number(), 75);
        EXPECT_NE(e.Description().find(app + "Catalogue.key"), std::string::npos);
        EXPECT_NE(e.Description().find(kCataloguePasswordVariable), std::string::npos);
    }
    Write(tmp.path / "Catalogue.key", "\n");
    // Only the first line counts; a first line that is empty gives no password and raises.
    EXPECT_THROW(CataloguePassword(app), RuntimeError);  // an empty line is no password

    // The CR before the line break is stripped and the second line is ignored.
    Write(tmp.path / "Catalogue.key", "from-file-value\r\nsecond line\n");
    EXPECT_EQ(CataloguePassword(app), "from-file-value");
    EXPECT_EQ(CataloguePassword(tmp.path.string()), "from-file-value");  // without the slash too
    // An empty variable is ignored in favour of the key file; a variable that is not empty wins.
    env.Set(kCataloguePasswordVariable, "");
    EXPECT_EQ(CataloguePassword(app), "from-file-value");
    env.Set(kCataloguePasswordVariable, "from-env-value");
    EXPECT_EQ(CataloguePassword(app), "from-env-value");

    // Without an argument the key file is looked for in AppPath.
    ResetCataloguePassword();
    env.Set("ORVANE_HOME", tmp.path.string());
    EXPECT_EQ(CataloguePassword(), "from-file-value");
}

TEST(CataloguePassword, TheVariableLeavesTheEnvironmentOnceRead) {
    TempDir tmp;
    Write(tmp.path / "Catalogue.key", "from-file-value\n");
    EnvGuard env;
    env.Set(kCataloguePasswordVariable, "from-env-value");
    ResetCataloguePassword();
    // The variable is set again after ResetCataloguePassword, so the read below finds it in the
    // environment.
    env.Set(kCataloguePasswordVariable, "from-env-value");

    EXPECT_EQ(CataloguePassword(tmp.path.string()), "from-env-value");
    // Reading the variable removes it from the environment but keeps its value for this process.
    EXPECT_EQ(std::getenv(kCataloguePasswordVariable), nullptr);
    // A program started from here does not inherit it...
    EXPECT_EQ(std::system("test -z \"${ORVANE_CATALOGUE_PASSWORD+set}\""), 0);
    // ...while this process keeps using it, ahead of the key file.
    EXPECT_EQ(CataloguePassword(tmp.path.string()), "from-env-value");

    // Taken at the start of the program, before any read.
    ResetCataloguePassword();
    env.Set(kCataloguePasswordVariable, "early-value");
    // Taking the variable up front removes it at once; its value is then used ahead of the key
    // file.
    TakeCataloguePasswordVariable();
    EXPECT_EQ(std::getenv(kCataloguePasswordVariable), nullptr);
    EXPECT_EQ(CataloguePassword(tmp.path.string()), "early-value");
    // Cleared so that no later test sees this value.
    ResetCataloguePassword();
}

}  // namespace
}  // namespace orv
