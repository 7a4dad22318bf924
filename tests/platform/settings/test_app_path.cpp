#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <sstream>

#include "platform/runtime/RuntimeError.h"
#include "platform/settings/AppPath.h"
#include "platform/settings/CataloguePassword.h"

namespace orv {
namespace {

namespace fs = std::filesystem;

// Sets environment variables for one test and puts the old values back.
class EnvGuard {
public:
    void Set(const char* name, std::optional<std::string> value) {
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
        if (!::mkdtemp(pattern.data())) std::abort();
        path = pattern;
    }
    ~TempDir() {
        std::error_code ec;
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
    for (const auto& c : cases) {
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
        Write(keyFile, "test-key-value-1\r\n");  // a stand-in value for the test only
    }
    std::vector<std::string> Seed() { return SeedAppPath(app.string() + "/", share.string(), entries, keyFile.string()); }

    // What the program asks to be seeded; "NotSeeded.txt" and a name the share lacks are not among
    // them or not copied.
    const std::vector<std::string> entries{"CalyxExA.mdb", "Orvel.INI", "UserData", "Help", "Missing.lst"};

    TempDir tmp;
    fs::path share, app, keyFile;
};

TEST_F(SeedTest, FirstStartCopiesEverySeedEntryAndWritesThePrivateKeyFile) {
    auto created = Seed();
    EXPECT_EQ(Read(app / "CalyxExA.mdb"), "shipped catalogue");
    EXPECT_EQ(Read(app / "Orvel.INI"), "[Positions]\r\n");
    EXPECT_EQ(Read(app / "UserData" / "WaveBand.lst"), "shipped bands");
    EXPECT_EQ(Read(app / "UserData" / "WaveLen.lst"), "shipped lengths");
    EXPECT_EQ(Read(app / "Help" / "pages" / "index.html"), "<html></html>");
    EXPECT_FALSE(fs::exists(app / "NotSeeded.txt"));
    EXPECT_FALSE(fs::exists(app / "Missing.lst"));
    EXPECT_EQ(Read(app / "Catalogue.key"), "test-key-value-1\n");
    struct stat st {};
    ASSERT_EQ(::stat((app / "Catalogue.key").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    EXPECT_EQ(created.size(), 10u);  // the folder, 3 subfolders, 5 files and the key

    // The next start copies nothing.
    EXPECT_TRUE(Seed().empty());
}

TEST_F(SeedTest, NeverOverwritesTheUsersFiles) {
    Write(app / "Orvel.INI", "[Positions]\r\nOrvane=1\r\n");
    Write(app / "UserData" / "WaveBand.lst", "my bands");
    Write(app / "Catalogue.key", "my-own-key\n");
    auto created = Seed();
    EXPECT_EQ(Read(app / "Orvel.INI"), "[Positions]\r\nOrvane=1\r\n");
    EXPECT_EQ(Read(app / "UserData" / "WaveBand.lst"), "my bands");
    EXPECT_EQ(Read(app / "UserData" / "WaveLen.lst"), "shipped lengths");  // missing ones still come
    EXPECT_EQ(Read(app / "Catalogue.key"), "my-own-key\n");
    EXPECT_EQ(Read(app / "CalyxExA.mdb"), "shipped catalogue");

    // A catalogue the user changed stays as it is, even when the shipped one is newer.
    Write(app / "CalyxExA.mdb", "user's catalogue");
    Write(share / "CalyxExA.mdb", "newer shipped catalogue");
    EXPECT_TRUE(Seed().empty());
    EXPECT_EQ(Read(app / "CalyxExA.mdb"), "user's catalogue");
}

TEST_F(SeedTest, ReadOnlyInstallMissingEntriesAndNoKeyFile) {
    fs::remove_all(share / "Help");
    fs::permissions(share / "CalyxExA.mdb", fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    auto created = SeedAppPath(app.string(), share.string(), entries, (tmp.path / "no-such.key").string());
    EXPECT_FALSE(fs::exists(app / "Help"));
    EXPECT_FALSE(fs::exists(app / "Catalogue.key"));
    // The copy of a read-only shipped file can be written by its owner.
    EXPECT_TRUE((fs::status(app / "CalyxExA.mdb").permissions() & fs::perms::owner_write) != fs::perms::none);
    std::ofstream(app / "CalyxExA.mdb", std::ios::app) << "+";
    EXPECT_EQ(Read(app / "CalyxExA.mdb"), "shipped catalogue+");
}

TEST_F(SeedTest, AFolderThatCannotBeCreatedIsReportedByName) {
    Write(tmp.path / "blocked", "a file where the folder should go");
    try {
        SeedAppPath((tmp.path / "blocked" / "OrvaneTD").string(), share.string(), entries, keyFile.string());
        FAIL() << "no error";
    } catch (const RuntimeError& e) {
        EXPECT_EQ(e.Number(), 75);
        EXPECT_NE(e.Description().find("blocked/OrvaneTD"), std::string::npos) << e.Description();
    }
}

TEST(CataloguePassword, EnvironmentFirstThenTheKeyFile) {
    TempDir tmp;
    std::string app = tmp.path.string() + "/";
    EnvGuard env;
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
    EXPECT_THROW(CataloguePassword(app), RuntimeError);  // an empty line is no password

    Write(tmp.path / "Catalogue.key", "from-file-value\r\nsecond line\n");
    EXPECT_EQ(CataloguePassword(app), "from-file-value");
    EXPECT_EQ(CataloguePassword(tmp.path.string()), "from-file-value");  // without the slash too
    env.Set(kCataloguePasswordVariable, "");
    EXPECT_EQ(CataloguePassword(app), "from-file-value");
    env.Set(kCataloguePasswordVariable, "from-env-value");
    EXPECT_EQ(CataloguePassword(app), "from-env-value");

    // Without an argument the key file is looked for in AppPath.
    env.Set(kCataloguePasswordVariable, std::nullopt);
    env.Set("ORVANE_HOME", tmp.path.string());
    EXPECT_EQ(CataloguePassword(), "from-file-value");
}

}  // namespace
}  // namespace orv
