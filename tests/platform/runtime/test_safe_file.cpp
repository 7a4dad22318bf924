/*
 * Tests the writing that replaces a file whole through a temporary file beside it. It covers
 * WriteFileSafely, CopyFileSafely and SafeFileWriter's Write then Commit, failures reported
 * through FileWriteStatus and ReportWriteFailureOnce, and the removal of temporaries that ended
 * processes left behind. It also checks the signal handlers that are in place while a temporary
 * exists. Faults are injected through TheSafeFileState's faultError and faultBudget; some tests
 * mount a small tmpfs through SmallDisk or fork a child that is killed mid-write. Every fixture
 * test starts and ends with that shared state reset and its folder removed, so an injected fault
 * cannot leak into the next test.
 */
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "platform/runtime/SafeFile.h"
#include "tests/platform/runtime/NoProcess.h"
#include "tests/support/SmallDisk.h"
#include "tests/support/TestEnvironment.h"

namespace orv {
namespace {

namespace fs = std::filesystem;

std::string Read(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

void Write(const fs::path& p, const std::string& text) { std::ofstream(p, std::ios::binary) << text; }

// The mask keeps the permission and special bits so file-type bits do not disturb comparisons with
// values like 0640; a failed stat leaves st zeroed, giving 0.
mode_t ModeOf(const fs::path& p) {
    struct stat st {};
    ::stat(p.c_str(), &st);
    return st.st_mode & 07777;
}

// The names in a folder, so that a test sees that no temporary file stays behind.
std::vector<std::string> Names(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(folder)) names.push_back(e.path().filename().string());
    // Sorted so that comparisons do not depend on the order the directory lists its entries in.
    std::sort(names.begin(), names.end());
    return names;
}

class SafeFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        TheSafeFileState() = {};
        // One folder per test name keeps tests apart; it is removed first in case an earlier run
        // left it behind.
        folder = fs::path(testing_support::IsolationFolder()) /
                 ("safe-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::remove_all(folder);
        fs::create_directories(folder);
    }
    void TearDown() override {
        TheSafeFileState() = {};
        fs::remove_all(folder);
    }
    fs::path folder;
};

TEST_F(SafeFileTest, ReplacesTheFileWholeAndKeepsItsMode) {
    const fs::path file = folder / "Orvel.INI";
    Write(file, "old");
    ::chmod(file.c_str(), 0640);
    const FileWriteStatus status = WriteFileSafely(file, "new content");
    EXPECT_TRUE(status.Ok()) << status.Message();
    EXPECT_EQ(Read(file), "new content");
    EXPECT_EQ(ModeOf(file), 0640u);
    EXPECT_EQ(Names(folder), std::vector<std::string>{"Orvel.INI"});

    // A new file gets the mode asked for, less the umask.
    const mode_t mask = ::umask(022);
    EXPECT_TRUE(WriteFileSafely(folder / "Catalogue.key", "k\n", {0600, false}).Ok());
    EXPECT_TRUE(WriteFileSafely(folder / "plain", "p").Ok());
    ::umask(mask);
    EXPECT_EQ(ModeOf(folder / "Catalogue.key"), 0600u);
    EXPECT_EQ(ModeOf(folder / "plain"), 0644u);
}

TEST_F(SafeFileTest, WritesThroughASymbolicLinkAndKeepsTheLink) {
    fs::create_directories(folder / "real");
    Write(folder / "real" / "WaveBand.lst", "old");
    ::chmod((folder / "real" / "WaveBand.lst").c_str(), 0600);
    // A chain of two links, the inner one relative to folder. The write must follow both and
    // replace the file in real/, leave both links as links, and keep the target's 0600.
    fs::create_symlink("real/WaveBand.lst", folder / "relative-link");
    fs::create_symlink(folder / "relative-link", folder / "link-to-link");

    ASSERT_TRUE(WriteFileSafely(folder / "link-to-link", "new").Ok());
    EXPECT_TRUE(fs::is_symlink(folder / "link-to-link"));
    EXPECT_TRUE(fs::is_symlink(folder / "relative-link"));
    EXPECT_EQ(Read(folder / "real" / "WaveBand.lst"), "new");
    EXPECT_EQ(ModeOf(folder / "real" / "WaveBand.lst"), 0600u);
    // The temporary was made beside the real target, not beside the link, and none remains there.
    EXPECT_EQ(Names(folder / "real"), std::vector<std::string>{"WaveBand.lst"});
}

TEST_F(SafeFileTest, ARefusedWriteLeavesTheOldFileAndNoTemporaryFile) {
    struct Case {
        const char* what;
        std::function<void(const fs::path&)> prepare;
        bool readOnly;
        int error;
    };
    // readOnly separates a refusal by permissions, which has errorNumber 0, from an injected
    // ENOSPC. faultBudget is the number of bytes written before the fault strikes: 3 in one case,
    // none in the other.
    const std::vector<Case> cases{
        {"read-only file", [](const fs::path& f) { ::chmod(f.c_str(), 0444); }, true, 0},
        {"disk full after 3 bytes",
         [](const fs::path&) {
             TheSafeFileState().faultError = ENOSPC;
             TheSafeFileState().faultBudget = 3;
         },
         false, ENOSPC},
        {"disk full at once",
         [](const fs::path&) {
             TheSafeFileState().faultError = ENOSPC;
             TheSafeFileState().faultBudget = 0;
         },
         false, ENOSPC},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The state is reset and the file rewritten for each case, since prepare leaves a fault
        // set or a mode changed.
        TheSafeFileState() = {};
        const fs::path file = folder / "HistoryLog.TXT";
        fs::remove(file);
        Write(file, "the user's log");
        c.prepare(file);
        const FileWriteStatus status = WriteFileSafely(file, "a longer replacement text");
        EXPECT_FALSE(status.Ok());
        EXPECT_EQ(status.readOnly, c.readOnly);
        EXPECT_EQ(status.errorNumber, c.error);
        EXPECT_EQ(Read(file), "the user's log");
        EXPECT_EQ(Names(folder), std::vector<std::string>{"HistoryLog.TXT"});
        // The message names the full path and the cause, either the read-only refusal or the
        // system's text for ENOSPC.
        EXPECT_NE(status.Message().find(file.string()), std::string::npos) << status.Message();
        EXPECT_NE(status.Message().find(c.readOnly ? "read-only" : "No space left on device"), std::string::npos)
            << status.Message();
        ::chmod(file.c_str(), 0644);
    }
}

TEST_F(SafeFileTest, CopyKeepsAnExistingFileAndReportsAMissingSource) {
    Write(folder / "shipped.mdb", std::string(200000, 'x'));
    ASSERT_TRUE(CopyFileSafely(folder / "shipped.mdb", folder / "copy.mdb", {0666, true}).Ok());
    EXPECT_EQ(Read(folder / "copy.mdb"), std::string(200000, 'x'));

    Write(folder / "mine.mdb", "user glasses");
    // With these options a destination that already exists is refused with EEXIST and keeps its
    // content.
    const FileWriteStatus kept = CopyFileSafely(folder / "shipped.mdb", folder / "mine.mdb", {0666, true});
    EXPECT_EQ(kept.errorNumber, EEXIST);
    EXPECT_EQ(Read(folder / "mine.mdb"), "user glasses");

    const FileWriteStatus missing = CopyFileSafely(folder / "none.mdb", folder / "new.mdb", {0666, true});
    EXPECT_EQ(missing.errorNumber, ENOENT);
    // A missing source leaves no new.mdb and no temporary behind.
    EXPECT_EQ(Names(folder), (std::vector<std::string>{"copy.mdb", "mine.mdb", "shipped.mdb"}));
}

TEST_F(SafeFileTest, AFullRealDiskKeepsTheOldFile) {
    // A real 40 KiB tmpfs cannot hold the 64 KiB write. After it is enlarged to 256 KiB the same
    // write succeeds, so the failed attempt left nothing behind that takes up the room.
    testing_support::SmallDisk disk(40 * 1024);
    if (!disk.Mounted()) GTEST_SKIP() << "no privilege to mount a tmpfs";
    const fs::path file = disk.Folder() / "GlassLog.TXT";
    Write(file, "the user's log");
    const FileWriteStatus status = WriteFileSafely(file, std::string(64 * 1024, 'g'));
    EXPECT_EQ(status.errorNumber, ENOSPC);
    EXPECT_EQ(Read(file), "the user's log");
    EXPECT_EQ(Names(disk.Folder()), std::vector<std::string>{"GlassLog.TXT"});
    ASSERT_TRUE(disk.Resize(256 * 1024));
    EXPECT_TRUE(WriteFileSafely(file, std::string(64 * 1024, 'g')).Ok());
}

// Three failures on "a" give one message and the success on "b" gives none. The ENOSPC on "c"
// concerns another file and is told too, so told holds exactly two.
TEST_F(SafeFileTest, EachFileIsReportedOnceInARun) {
    std::vector<std::string> told;
    TheSafeFileState().reporter = [&](const FileWriteStatus& s) { told.push_back(s.Message()); };
    Write(folder / "a", "a");
    ::chmod((folder / "a").c_str(), 0444);
    for (int i = 0; i < 3; ++i) ReportWriteFailureOnce(WriteFileSafely(folder / "a", "x"));
    ReportWriteFailureOnce(WriteFileSafely(folder / "b", "x"));  // a success tells nothing
    TheSafeFileState().faultError = ENOSPC;
    ReportWriteFailureOnce(WriteFileSafely(folder / "c", "x"));
    ASSERT_EQ(told.size(), 2u);
    EXPECT_NE(told[0].find("read-only"), std::string::npos);
    EXPECT_NE(told[1].find("No space left"), std::string::npos);
}

TEST_F(SafeFileTest, StaleTemporaryFilesOfEndedWritersAreRemovedAndLiveOnesKept) {
    const std::string dead = std::to_string(NumberOfNoProcess());
    const std::string self = std::to_string(::getpid());
    // NumberOfNoProcess must name a process that does not exist, or the dead writer's files would
    // count as live.
    ASSERT_NE(::kill(NumberOfNoProcess(), 0), 0);
    fs::create_directories(folder / "UserData");
    Write(folder / "Orvel.INI", "[Orvel]\r\n");

    // A writer of this process is at work: its temporary file stays, and so does the pattern's
    // file of another running process (process 1 always runs).
    SafeFileWriter live(folder / "Orvel.INI");
    // Write without Commit leaves the live writer's temporary file in the folder.
    ASSERT_TRUE(live.Write("[Orvel]\r\nWavMid=0\r\n"));
    std::vector<std::string> names = Names(folder);
    ASSERT_EQ(names.size(), 3u);  // the writer's, Orvel.INI, UserData
    // Names are sorted, and the temporary's leading "." sorts before the capital letters of the
    // other two names, so it is names[0].
    const std::string liveName = names[0];
    // The temporary's name is ".", the file's name, ".tmp", the writing process's number, "-", and
    // a suffix.
    ASSERT_EQ(liveName.rfind(".Orvel.INI.tmp" + self + "-", 0), 0u) << liveName;

    // What killed writers left: the live writer's name under an ended process, beside the file
    // and in a subfolder.
    std::string killed = liveName;
    // The same name with the ended process's number imitates what a killed writer leaves.
    killed.replace(killed.find(self), self.size(), dead);
    // The copy in UserData shows that the sweep also goes into subfolders.
    const std::vector<fs::path> stale = {folder / killed, folder / "UserData" / (".WaveBand.lst.tmp" + dead + "-12")};
    for (const fs::path& p : stale) Write(p, "half a file");
    // Other names, a folder and a link of the pattern: left alone.
    const std::vector<std::string> kept = {".Orvel.INI.tmp1-0",
                                           "Orvel.INI.tmp" + dead + "-0",
                                           ".Orvel.INI.tmp" + dead + "-",
                                           ".Orvel.INI.tmp" + dead + "-0.bak",
                                           ".tmp" + dead + "-0",
                                           ".Orvel.INI.tmp" + dead + "x-0",
                                           ".notes.tmp"};
    for (const std::string& name : kept) Write(folder / name, "not ours to remove");
    // A folder and a link that match the pattern are left alone; only the two stale regular files
    // are expected back.
    fs::create_directory(folder / (".cache.tmp" + dead + "-0"));
    fs::create_symlink(folder / "Orvel.INI", folder / (".link.tmp" + dead + "-0"));

    std::vector<fs::path> removed = RemoveStaleTemporaryFiles(folder);
    // stale is already in sorted order, since "." sorts before "U", so the sorted result can be
    // compared with it directly.
    std::sort(removed.begin(), removed.end());
    EXPECT_EQ(removed, stale);
    // symlink_status checks that the entry itself is gone, without following it.
    for (const fs::path& p : stale) EXPECT_FALSE(fs::exists(fs::symlink_status(p))) << p;
    for (const std::string& name : kept) EXPECT_TRUE(fs::exists(folder / name)) << name;
    EXPECT_TRUE(fs::is_directory(folder / (".cache.tmp" + dead + "-0")));
    EXPECT_TRUE(fs::is_symlink(folder / (".link.tmp" + dead + "-0")));
    EXPECT_TRUE(fs::exists(folder / liveName));
    // The sweep kept this process's temporary, so its Commit still works.
    EXPECT_TRUE(live.Commit().Ok()) << "the live writer finishes its file";
    EXPECT_EQ(Read(folder / "Orvel.INI"), "[Orvel]\r\nWavMid=0\r\n");
    // A folder that does not exist gives an empty list rather than an error.
    EXPECT_TRUE(RemoveStaleTemporaryFiles(folder / "gone").empty());
}

// A writer killed by a signal: the child process writes part of a file, tells the parent, and
// waits to be signalled. Returns how the child ended (waitpid's status).
int KilledWriter(const fs::path& file, int signal, bool childHandlesIt) {
    // The pipe makes the parent send the signal only after the child has written, so the temporary
    // file exists when the signal arrives.
    int ready[2];
    if (::pipe(ready) != 0) return -1;
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(ready[0]);
        // No core file is left behind by the signalled child.
        const struct rlimit noCore { 0, 0 };
        ::setrlimit(RLIMIT_CORE, &noCore);
        // Set from a signal handler, hence volatile sig_atomic_t. It is static so the captureless
        // lambda can reach it and convert to a handler pointer.
        static volatile sig_atomic_t asked = 0;
        if (childHandlesIt) {
            struct sigaction quit {};
            quit.sa_handler = [](int) { asked = 1; };
            ::sigaction(signal, &quit, nullptr);
        }
        SafeFileWriter writer(file);
        // 1 MiB goes into the temporary; exit codes 3 and 4 tell the parent where the child
        // stopped when it ends without the signal.
        if (!writer.Write(std::string(1 << 20, 'x'))) ::_exit(3);
        if (::write(ready[1], "w", 1) != 1) ::_exit(4);
        while (!asked) ::pause();
        // The program's own handler asked it to stop: it finishes the file first.
        ::_exit(writer.Commit().Ok() ? 0 : 5);
    }
    ::close(ready[1]);
    char byte = 0;
    // If the child ended before writing, no signal is sent; waitpid still reaps it and returns its
    // status.
    const bool wrote = ::read(ready[0], &byte, 1) == 1;
    ::close(ready[0]);
    if (wrote) ::kill(child, signal);
    int status = 0;
    ::waitpid(child, &status, 0);
    return status;
}

TEST_F(SafeFileTest, ASignalThatEndsTheProgramRemovesTheTemporaryFileFirst) {
    // Both standard and real-time signals are included; each kills a fresh child over the same
    // "old" file.
    const int signals[] = {SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGUSR1, SIGALRM, SIGRTMIN + 3};
    for (const int signal : signals) {
        Write(folder / "cat.AGF", "old");
        const int status = KilledWriter(folder / "cat.AGF", signal, false);
        ASSERT_TRUE(WIFSIGNALED(status)) << "signal " << signal << " status " << status;
        EXPECT_EQ(WTERMSIG(status), signal) << "the process ends as the signal would have ended it";
        // After each kill only the old file remains with its old content: the temporary was
        // removed before the process ended.
        EXPECT_EQ(Names(folder), std::vector<std::string>{"cat.AGF"}) << "signal " << signal;
        EXPECT_EQ(Read(folder / "cat.AGF"), "old");
    }
    // A signal the program handles itself keeps its handler: the program finishes the file.
    const int status = KilledWriter(folder / "cat.AGF", SIGTERM, true);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_EQ(Names(folder), std::vector<std::string>{"cat.AGF"});
    EXPECT_EQ(Read(folder / "cat.AGF").size(), std::size_t{1} << 20);
}

TEST_F(SafeFileTest, SignalHandlingIsAsBeforeOnceNoTemporaryFileIsLeft) {
    // The program's own handler for SIGUSR1 and an ignored SIGPIPE must survive the writers;
    // SIGINT must start at its default.
    struct sigaction own {};
    own.sa_handler = [](int) {};
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    struct sigaction usr1Before {};
    struct sigaction pipeBefore {};
    struct sigaction intBefore {};
    ::sigaction(SIGUSR1, &own, &usr1Before);
    ::sigaction(SIGPIPE, &ignore, &pipeBefore);
    ::sigaction(SIGINT, nullptr, &intBefore);
    ASSERT_EQ(intBefore.sa_handler, SIG_DFL);
    const auto handler = [](int signal) {
        struct sigaction now {};
        ::sigaction(signal, nullptr, &now);
        return now.sa_handler;
    };
    {
        // Two writers share the installed handlers; the first one's commit must not restore them
        // while the second's temporary still exists.
        SafeFileWriter first(folder / "a");
        SafeFileWriter second(folder / "b");
        EXPECT_NE(handler(SIGINT), SIG_DFL) << "a fatal signal removes the files first";
        EXPECT_EQ(handler(SIGUSR1), own.sa_handler) << "the program's handler stays";
        EXPECT_EQ(handler(SIGPIPE), SIG_IGN);
        EXPECT_TRUE(first.Write("a") && first.Commit().Ok());
        EXPECT_NE(handler(SIGINT), SIG_DFL) << "the second file is still being written";
    }
    // Once the second writer ends without Commit, the handlers are as before. Only "a" remains, so
    // an uncommitted writer's temporary was removed.
    EXPECT_EQ(handler(SIGINT), SIG_DFL);
    EXPECT_EQ(handler(SIGUSR1), own.sa_handler);
    EXPECT_EQ(handler(SIGPIPE), SIG_IGN);
    EXPECT_EQ(Names(folder), std::vector<std::string>{"a"});
    ::sigaction(SIGUSR1, &usr1Before, nullptr);
    ::sigaction(SIGPIPE, &pipeBefore, nullptr);
}

}  // namespace
}  // namespace orv
