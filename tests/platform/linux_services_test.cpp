// The Linux services, on a scratch folder.
#include <gtest/gtest.h>

#include <gmock/gmock.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <grp.h>
#include <signal.h>
#include <sstream>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/linux/ini_registry.h"
#include "platform/linux/linux_file_system.h"
#include "platform/linux/linux_shell.h"
#include "platform/linux/xdg_desktop_integration.h"

namespace quorvel {
namespace {

// Gives each test a new, empty folder of its own, so that checks for leftovers such as rmdir or
// is_empty see only what that test made.
class LinuxServicesTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // mkdtemp writes the chosen name over the X's in place, so the pattern has to be a
        // writable array and not a pointer to a literal.
        char pattern[] = "/tmp/quorvel-linux-XXXXXX";
        // The trailing slash lets the tests append a file name directly.
        folder = std::string(::mkdtemp(pattern)) + "/";
    }
    // Reads the bytes through a plain stream and not through the class under test, so a write is
    // checked independently of ReadFile. A missing file gives an empty string, just as an empty
    // file does.
    std::string Read(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    std::string folder;
};

TEST_F(LinuxServicesTest, AtomicWriteReplacesTheFileAndLeavesNoTemporary) {
    LinuxFileSystem fs;
    std::string error;
    // Each hex escape ends at the t or the dot, which are no hex digits, so it stands for the
    // single byte E9.
    std::string path = folder + "\xe9t\xe9.gro"; // Windows-1252 name, UTF-8 on disk
    ASSERT_TRUE(fs.WriteFileAtomic(path, "a\r\n", error)) << error;
    // The second save meets an existing file, which is the replacing case; the first one only
    // creates it.
    ASSERT_TRUE(fs.WriteFileAtomic(path, "b\r\n", error)) << error;
    // This literal spells the name in UTF-8, two bytes for each accented letter, so reading
    // through it proves that the name was converted on its way to the disk.
    EXPECT_EQ(Read(folder + "été.gro"), "b\r\n");
    EXPECT_EQ(*fs.ReadFile(path, error), "b\r\n");
    EXPECT_TRUE(fs.Exists(path));
    EXPECT_TRUE(fs.Remove(path));
    EXPECT_FALSE(fs.Exists(path));
    // rmdir succeeds only on an empty folder, so a forgotten temporary would make it fail.
    EXPECT_EQ(::rmdir(folder.c_str()), 0); // nothing else was left behind
}

TEST_F(LinuxServicesTest, EntryNamesListTheFolderInWindows1252AndNothingForAMissingFolder) {
    LinuxFileSystem fs;
    std::string error;
    ASSERT_TRUE(fs.WriteFileAtomic(folder + "annul1.anl", "a\r\n", error)) << error;
    ASSERT_TRUE(fs.WriteFileAtomic(folder + "\xe9t\xe9.gro", "b\r\n", error)) << error;
    ASSERT_EQ(::mkdir((folder + "sub").c_str(), 0755), 0);
    auto names = fs.EntryNames(folder);
    ASSERT_TRUE(names);
    // A folder lists its entries in no set order. std::string compares bytes as unsigned, so the
    // name that begins with E9 sorts after "sub".
    std::sort(names->begin(), names->end());
    // The subfolder is listed beside the files, and the accented name comes back in the same bytes
    // it was saved under.
    EXPECT_EQ(*names, (std::vector<std::string>{"annul1.anl", "sub", "\xe9t\xe9.gro"}));
    // A missing folder gives no list at all, which a caller can tell from the empty list of an
    // empty folder.
    EXPECT_FALSE(fs.EntryNames(folder + "missing/"));
    fs.Remove(folder + "annul1.anl");
    fs.Remove(folder + "\xe9t\xe9.gro");
    ::rmdir((folder + "sub").c_str());
    ::rmdir(folder.c_str());
}

TEST_F(LinuxServicesTest, SavingThroughASymbolicLinkReplacesTheLinkedFileAndKeepsTheLink) {
    LinuxFileSystem fs;
    std::string error;
    ASSERT_EQ(::mkdir((folder + "real").c_str(), 0755), 0);
    ASSERT_TRUE(fs.WriteFileAtomic(folder + "real/p.gro", "old\r\n", error)) << error;
    // A relative target counts from the folder that holds the link, not from the working folder of
    // the process.
    ASSERT_EQ(::symlink("real/p.gro", (folder + "link.gro").c_str()), 0); // relative
    // This makes two links to follow: chain.gro leads by an absolute path to link.gro, which leads
    // by a relative one to real/p.gro.
    ASSERT_EQ(::symlink((folder + "link.gro").c_str(), (folder + "chain.gro").c_str()), 0);
    ASSERT_TRUE(fs.WriteFileAtomic(folder + "chain.gro", "new\r\n", error)) << error;
    struct stat st {};
    // lstat describes the link itself where stat would follow it. Had the save renamed its new
    // file over chain.gro, S_ISLNK would be false here.
    ASSERT_EQ(::lstat((folder + "chain.gro").c_str(), &st), 0);
    EXPECT_TRUE(S_ISLNK(st.st_mode));
    ASSERT_EQ(::lstat((folder + "link.gro").c_str(), &st), 0);
    EXPECT_TRUE(S_ISLNK(st.st_mode));
    EXPECT_EQ(Read(folder + "real/p.gro"), "new\r\n");
    // A link to a file not made yet: the save makes it where the link points.
    ASSERT_EQ(::symlink("real/later.gro", (folder + "later.gro").c_str()), 0);
    ASSERT_TRUE(fs.WriteFileAtomic(folder + "later.gro", "x", error)) << error;
    EXPECT_EQ(Read(folder + "real/later.gro"), "x");
    // A loop of links names no file: the save fails and says why.
    ASSERT_EQ(::symlink("b.gro", (folder + "a.gro").c_str()), 0);
    // Now a.gro leads to b.gro and b.gro back to a.gro, so following them never arrives at a file.
    ASSERT_EQ(::symlink("a.gro", (folder + "b.gro").c_str()), 0);
    EXPECT_FALSE(fs.WriteFileAtomic(folder + "a.gro", "x", error));
    EXPECT_FALSE(error.empty());
    // The refused save must also leave the link in place and not put an ordinary file there.
    ASSERT_EQ(::lstat((folder + "a.gro").c_str(), &st), 0);
    EXPECT_TRUE(S_ISLNK(st.st_mode));
}

// A process that has ended, by its id.
pid_t EndedProcess() {
    // An ended child keeps its id until its parent collects it, and a signal 0 sent to it would
    // still succeed. The wait below therefore has to come before the id is handed out as that of
    // an ended process.
    pid_t child = ::fork();
    // _exit leaves at once, without running exit handlers or flushing the output buffers copied
    // from the parent, which would print their text twice.
    if (child == 0) ::_exit(0);
    ::waitpid(child, nullptr, 0);
    return child;
}

// Sets the access and modification times of a file back by the given number of seconds, so that a
// test needs no waiting for a file to age.
void MakeOld(const std::string& path, int seconds) {
    struct timespec times[2];
    ::clock_gettime(CLOCK_REALTIME, &times[0]);
    times[0].tv_sec -= seconds;
    // The first entry is the access time, the second the modification time; both get the same
    // value.
    times[1] = times[0];
    ::utimensat(AT_FDCWD, path.c_str(), times, 0);
}

// A save removes the temporaries of saves of the same file that never reached
// their rename, once no running program can be writing them: those that name
// a process that has ended, and those of earlier versions, which name none,
// once they are a few minutes old.
TEST_F(LinuxServicesTest, ASaveRemovesOnlyTheTemporariesNoRunningProgramIsWriting) {
    LinuxFileSystem fs;
    std::string error;
    const std::string path = folder + "p.gro";
    const std::string ended = std::to_string(EndedProcess());
    // The parent of the test is another process that is still running, so a temporary with its id
    // may still be in use.
    const std::string running = std::to_string(::getppid());
    // The first name carries the id of an ended process. The other two have exactly six characters
    // after ".tmp" and no id, so their age decides.
    const std::string gone[] = {"p.gro.tmp" + ended + "-Ab12Cd", "p.gro.tmpAb12Cd",
                                "p.gro.tmpzzzzzz"};
    // Each name misses one condition: the process is running, the file is only a minute old,
    // nothing follows ".tmp", seven characters stand where six belong (with and without an id),
    // the file belongs to q.gro, or it is no temporary.
    const std::string kept[] = {"p.gro.tmp" + running + "-Ab12Cd",
                                "p.gro.tmpfresh1",
                                "p.gro.tmp",
                                "p.gro.tmpAb12Cde",
                                "p.gro.tmp" + ended + "-Ab12Cde",
                                "q.gro.tmpAb12Cd",
                                "q.gro.tmp" + ended + "-Ab12Cd",
                                "p.gro.bak"};
    auto leave = [&](const std::string& name) {
        // The unnamed stream closes at the end of this statement. It must do so before MakeOld
        // runs, because a later write would set the modification time to now again.
        std::ofstream(folder + name) << "x";
        // Everything is made 11 minutes old (660 seconds) except the fresh one at 60 seconds, so
        // age cannot be what saves the other kept files.
        MakeOld(folder + name, name == "p.gro.tmpfresh1" ? 60 : 11 * 60);
    };
    std::for_each(std::begin(gone), std::end(gone), leave);
    std::for_each(std::begin(kept), std::end(kept), leave);
    // This one save does the cleaning; the test calls nothing else to remove the files.
    ASSERT_TRUE(fs.WriteFileAtomic(path, "saved", error)) << error;
    EXPECT_EQ(Read(path), "saved");
    for (const std::string& name : gone)
        EXPECT_FALSE(fs.Exists(folder + name)) << name;
    for (const std::string& name : kept)
        EXPECT_TRUE(fs.Exists(folder + name)) << name;
}

// Two programs share the recent-files list, the settings and the registry
// file, and may save the same project in turn: neither save ever fails, and
// the file always holds one of them whole.
TEST_F(LinuxServicesTest, TwoProgramsSavingTheSameFileInTurnNeverFail) {
    const std::string path = folder + "Fichier.txt";
    // Forks a program that saves 300 times. The parent gets the child's id back at once; the child
    // never returns from here but leaves through _exit, or it would run the rest of the test a
    // second time.
    auto saver = [&](char mark, char other) {
        pid_t child = ::fork();
        if (child != 0) return child;
        LinuxFileSystem fs;
        // The text is one letter repeated 4000 times, so a file cut short or mixed from both
        // savers equals neither expected text.
        const std::string text(4000, mark);
        for (int i = 0; i < 300; ++i) {
            std::string error;
            if (!fs.WriteFileAtomic(path, text, error)) {
                // A failed expectation in the child would stay in the child's memory. It reports
                // on the error stream instead, and its exit code tells the parent.
                std::fprintf(stderr, "save %d of %c failed: %s\n", i, mark, error.c_str());
                ::_exit(1);
            }
            auto bytes = fs.ReadFile(path, error);
            // Between this program's save and its read the other may have replaced the file, so
            // both whole texts are right and anything else is not.
            if (!bytes || (*bytes != text && *bytes != std::string(4000, other))) {
                std::fprintf(stderr, "the file is not whole after save %d of %c\n", i, mark);
                ::_exit(1);
            }
        }
        ::_exit(0);
    };
    // Both children are started before either is waited for, so that their loops can overlap.
    const pid_t a = saver('a', 'b'), b = saver('b', 'a');
    for (pid_t child : {a, b}) {
        int status = -1;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        // A child ended by a signal has no exit code, so WIFEXITED is tested before the code is
        // looked at.
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "saver " << child;
    }
    std::filesystem::remove(path);
    // With the saved file gone, the folder can only hold temporaries.
    EXPECT_TRUE(std::filesystem::is_empty(folder)); // no temporary left behind
}

// One file for the permission tests: how it is made, and whether a save onto it has to succeed.
struct PlantedFile {
    std::string name;
    // Permission bits only, without the file type, because it is compared with a mode masked by
    // 07777.
    mode_t mode;
    uid_t owner;
    bool mayWrite; // for the user who saves
};

// Makes the files with the text "old". The text is written first because a mode such as 0444 would
// stop an ordinary user from opening the file for writing afterwards.
void Plant(const std::string& folder, const std::vector<PlantedFile>& files) {
    for (const PlantedFile& file : files) {
        const std::string path = folder + file.name;
        std::ofstream(path) << "old";
        ::chmod(path.c_str(), file.mode);
        // Only root may give a file away, so a list planted by an ordinary user has to name that
        // user as the owner.
        if (file.owner != ::geteuid()) {
            // The owner's number serves as the group too, which takes the file out of the group of
            // the process that made it.
            EXPECT_EQ(::lchown(path.c_str(), file.owner, file.owner), 0);
        }
    }
}

// Saves new text onto each file and says what went wrong: a file the user
// may not write must keep its bytes and its mode, and the save must give the
// reason a read-only folder gives, leaving no temporary behind.
std::vector<std::string> ProtectionFaults(const std::string& folder,
                                          const std::vector<PlantedFile>& files) {
    LinuxFileSystem fs;
    // The faults are gathered as text and not raised as expectations, so that a child process can
    // send them to the test through a pipe.
    std::vector<std::string> faults;
    for (const PlantedFile& file : files) {
        const std::string path = folder + file.name;
        std::string error;
        const bool saved = fs.WriteFileAtomic(path, "new", error);
        struct stat st {};
        ::stat(path.c_str(), &st);
        std::ifstream in(path);
        std::string now;
        in >> now;
        // A file of mode 0444 must give saved false, the text "old", mode 0444 and the text of
        // EACCES; one of mode 0644 that may be written must give saved true, "new" and still 0644.
        // The mask drops the type bits, so 0100444 becomes 0444.
        if (saved != file.mayWrite || now != (file.mayWrite ? "new" : "old") ||
            (st.st_mode & 07777) != file.mode || (!file.mayWrite && error != std::strerror(EACCES)))
            faults.push_back(file.name + (saved ? " saved" : " refused (" + error + ")") +
                             ", holds " + now);
    }
    // The folder is searched after all the saves, since a refused one may leave a temporary just
    // as a successful one may.
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        if (entry.path().filename().string().find(".tmp") != std::string::npos)
            faults.push_back("left " + entry.path().filename().string());
    return faults;
}

// A user who took the write permission off a file (mode 444) protected it:
// the save refuses to replace it, as it would in a read-only folder. Root,
// whom the system lets write anything, is held to the permissions of its
// class: the owner's on its own files, the others' on another user's.
TEST_F(LinuxServicesTest, AFileTheUserMayNotWriteIsNeverReplaced) {
    const uid_t me = ::geteuid(), other = 65534;
    std::vector<PlantedFile> files = {{"p.gro", 0444, me, false},
                                      {"pic.c", 0555, me, false},
                                      {"repertoire.txt", 0400, me, false},
                                      {"Fichier.txt", 0644, me, true},
                                      {"registry.ini", 0600, me, true}};
    // Files of another user can only be made by root. On them the last digit of the mode counts:
    // 0644 gives others reading alone, so the save is refused, while 0666 lets them write.
    if (me == 0)
        files.insert(files.end(),
                     {{"theirs.gro", 0644, other, false}, {"shared.gro", 0666, other, true}});
    Plant(folder, files);
    // The link has permissions of its own that say nothing about its target, so the save has to
    // judge p.gro, the file it would replace.
    ASSERT_EQ(::symlink("p.gro", (folder + "link.gro").c_str()), 0);
    EXPECT_THAT(ProtectionFaults(folder, files), ::testing::IsEmpty());
    std::string error;
    EXPECT_FALSE(LinuxFileSystem().WriteFileAtomic(folder + "link.gro", "new", error));
    EXPECT_EQ(Read(folder + "p.gro"), "old");
    EXPECT_TRUE(std::filesystem::is_symlink(folder + "link.gro"));
    // The registry saves to a protected file as well, and has to pass the refusal on to its
    // caller.
    IniRegistry registry(folder + "p.gro");
    // The last argument allows a missing key to be added, so the failure comes from the file and
    // not from the key.
    EXPECT_FALSE(registry.WriteString(RegistryRoot::CurrentUser, "K", "v", "1", true));
    EXPECT_EQ(Read(folder + "p.gro"), "old");
    if (me != 0) return; // the run above was an ordinary user's

    // Root proves the same for an ordinary user, in a folder of that user's,
    // where a file of root's is not the user's to write either.
    const std::string own = folder + "user/";
    // mkdtemp makes the folder with mode 0700, through which the other user could not reach the
    // folder inside it.
    ASSERT_EQ(::chmod(folder.c_str(), 0755), 0);
    ASSERT_EQ(::mkdir(own.c_str(), 0755), 0);
    ASSERT_EQ(::chown(own.c_str(), other, other), 0);
    // The user owns the folder and so could rename a new file over root.gro; the save has to
    // refuse because of the file's own mode.
    const std::vector<PlantedFile> userFiles = {{"p.gro", 0444, other, false},
                                                {"pic.c", 0644, other, true},
                                                {"root.gro", 0644, 0, false},
                                                {"shared.gro", 0666, 0, true}};
    // Planted before the fork, while the process is still root, because the other user could not
    // make files that belong to root.
    Plant(own, userFiles);
    int pipeEnds[2];
    ASSERT_EQ(::pipe(pipeEnds), 0);
    pid_t child = ::fork();
    if (child == 0) {
        ::close(pipeEnds[0]);
        // The order matters: once setuid has given up root, the process may no longer change its
        // groups. The exit code 2 marks a failure to become the user.
        if (::setgroups(0, nullptr) != 0 || ::setgid(other) != 0 || ::setuid(other) != 0)
            ::_exit(2);
        // One line for each fault; an empty report means that every file behaved as its entry
        // says.
        std::string report;
        for (const std::string& fault : ProtectionFaults(own, userFiles))
            report += fault + "\n";
        (void)!::write(pipeEnds[1], report.data(), report.size());
        ::_exit(0);
    }
    ::close(pipeEnds[1]);
    // The parent has closed its own writing end, so read returns 0 when the child ends. With that
    // end open the loop would wait forever.
    std::string report;
    char chunk[256];
    // The pipe is emptied before the child is waited for, since a child blocked on a full pipe
    // would never end.
    for (ssize_t n; (n = ::read(pipeEnds[0], chunk, sizeof chunk)) > 0;)
        report.append(chunk, static_cast<std::size_t>(n));
    ::close(pipeEnds[0]);
    int status = -1;
    ::waitpid(child, &status, 0);
    // An empty report alone proves nothing: a child that could not change its user also writes
    // none, but it exits with 2.
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    EXPECT_EQ(report, "");
}

TEST_F(LinuxServicesTest, ARegistryValueAlreadyStoredLeavesTheFileAlone) {
    const std::string path = folder + "registry.ini";
    IniRegistry reg(path);
    // The inode number tells whether the path still leads to the same file, even when the contents
    // are equal.
    auto inode = [&] {
        struct stat st {};
        ::stat(path.c_str(), &st);
        return st.st_ino;
    };
    const std::string key = "\\SOFTWARE\\BREVAN-Wifi\\";
    ASSERT_TRUE(reg.WriteString(RegistryRoot::LocalMachine, key, "end_msp", "true", true));
    const auto written = inode();
    // The value is already there, so the call succeeds without a save.
    EXPECT_TRUE(reg.WriteString(RegistryRoot::LocalMachine, key, "end_msp", "true", false));
    EXPECT_EQ(inode(), written); // every save renames a new file into place
    EXPECT_TRUE(reg.WriteString(RegistryRoot::LocalMachine, key, "end_msp", "false", false));
    // The new file exists beside the old one until the rename, so the two cannot share an inode
    // number.
    EXPECT_NE(inode(), written);
    EXPECT_EQ(*reg.ReadString(RegistryRoot::LocalMachine, key, "end_msp"), "false");
    // The last argument is false, so a key that is not there makes the write fail instead of being
    // added.
    EXPECT_FALSE(reg.WriteString(RegistryRoot::LocalMachine, "\\NONE\\", "end_msp", "", false));
}

TEST_F(LinuxServicesTest, FailuresComeWithAReason) {
    LinuxFileSystem fs;
    std::string error;
    EXPECT_FALSE(fs.ReadFile(folder + "missing", error).has_value());
    EXPECT_FALSE(error.empty());
    // Cleared so that the next failure has to supply its own reason.
    error.clear();
    // A save does not make missing folders on the way to its file.
    EXPECT_FALSE(fs.WriteFileAtomic(folder + "no/such/folder/f", "x", error));
    EXPECT_FALSE(error.empty());
    EXPECT_FALSE(fs.ReadFile(folder, error).has_value()); // a folder is not a file
}

TEST_F(LinuxServicesTest, RegistryKeepsKeysAndValuesAcrossInstances) {
    // The test does not make the cfg folder; the first successful write has to. The inner block
    // ends the first instance, so the second can know the values only from the file.
    std::string path = folder + "cfg/registry.ini";
    {
        IniRegistry reg(path);
        // A registry whose file does not exist yet is simply empty.
        EXPECT_FALSE(reg.KeyExists(RegistryRoot::CurrentUser, "\\IC-Prog\\Settings\\"));
        EXPECT_FALSE(reg.WriteString(RegistryRoot::CurrentUser, "\\IC-Prog\\Settings\\", "Language",
                                     "2", false));
        EXPECT_TRUE(reg.WriteString(RegistryRoot::ClassesRoot, ".gro\\shell\\open\\command", "",
                                    "/q/quorvel %1", true));
        // An equals sign and a line break inside a value would upset a format of one name=value
        // per line if they were stored as they are, so both have to survive the round trip.
        EXPECT_TRUE(reg.WriteString(RegistryRoot::LocalMachine, "\\SOFTWARE\\BREVAN-Wifi\\", "map",
                                    "a=b\nc", true));
    }
    IniRegistry reg(path);
    // The key was written with a backslash at both ends and is found without them.
    EXPECT_TRUE(reg.KeyExists(RegistryRoot::LocalMachine, "SOFTWARE\\BREVAN-Wifi"));
    EXPECT_EQ(*reg.ReadString(RegistryRoot::ClassesRoot, ".gro\\shell\\open\\command", ""),
              "/q/quorvel %1");
    EXPECT_EQ(*reg.ReadString(RegistryRoot::LocalMachine, "\\SOFTWARE\\BREVAN-Wifi\\", "map"),
              "a=b\nc");
    // The .gro key was written under ClassesRoot; the same name under another root has no value.
    EXPECT_FALSE(reg.ReadString(RegistryRoot::CurrentUser, ".gro", "").has_value());
}

// A user or another program may annotate the registry file: a write changes
// its own value line or adds one, and leaves every other line as it stands.
TEST_F(LinuxServicesTest, RegistryWritesKeepEveryLineTheyDoNotChange) {
    const std::string path = folder + "registry.ini";
    // Holds a sample of each line to be kept: both comment signs, a blank line, values that are
    // not written to, and a line without an equals sign.
    const std::string kept = "; set by hand, do not remove\r\n"
                             "\r\n"
                             "[HKEY_LOCAL_MACHINE\\SOFTWARE\\BREVAN-Wifi]\r\n"
                             "# the companion's values\r\n"
                             "toggle_msp=false\r\n"
                             "end_msp=false\r\n"
                             "a line of its own\r\n"
                             "[HKEY_CURRENT_USER\\IC-Prog\\Settings]\r\n"
                             "Language=0\r\n"
                             "; the end\r\n";
    std::ofstream(path, std::ios::binary) << kept;
    IniRegistry reg(path);
    const std::string wifi = "\\SOFTWARE\\BREVAN-Wifi\\";
    ASSERT_TRUE(reg.WriteString(RegistryRoot::LocalMachine, wifi, "end_msp", "true", false));
    // This name is new to the section, so its line goes in after the last value, end_msp, and
    // before the line that is no value.
    ASSERT_TRUE(reg.WriteString(RegistryRoot::LocalMachine, wifi, "map", "1;2", false));
    ASSERT_TRUE(reg.WriteString(RegistryRoot::CurrentUser, "\\IC-Prog\\Settings\\", "Language", "2",
                                false));
    // The section does not exist yet and is added at the end of the file, below the closing
    // comment.
    ASSERT_TRUE(reg.WriteString(RegistryRoot::ClassesRoot, ".gro", "", "QUORVEL", true));
    // The kept lines keep their text and order, but the file is written with plain line feeds
    // where it had CR LF. The value with the empty name is stored under @.
    EXPECT_EQ(Read(path), "; set by hand, do not remove\n"
                          "\n"
                          "[HKEY_LOCAL_MACHINE\\SOFTWARE\\BREVAN-Wifi]\n"
                          "# the companion's values\n"
                          "toggle_msp=false\n"
                          "end_msp=true\n"
                          "map=1;2\n"
                          "a line of its own\n"
                          "[HKEY_CURRENT_USER\\IC-Prog\\Settings]\n"
                          "Language=2\n"
                          "; the end\n"
                          "[HKEY_CLASSES_ROOT\\.gro]\n"
                          "@=QUORVEL\n");
    EXPECT_EQ(*reg.ReadString(RegistryRoot::LocalMachine, wifi, "toggle_msp"), "false");
    // The line stays in the file, but without an equals sign it is not a value and cannot be read
    // as one.
    EXPECT_FALSE(reg.ReadString(RegistryRoot::LocalMachine, wifi, "a line of its own"));
}

TEST_F(LinuxServicesTest, DesktopEntryQuotesTheProgramPath) {
    // %f, which the desktop replaces by the file to open, stands outside the quotes that hold a
    // path with spaces together.
    EXPECT_EQ(XdgDesktopIntegration::ExecLine("/opt/my quorvel/quorvel"),
              "\"/opt/my quorvel/quorvel\" %f");
    // A quote or dollar sign gets two backslashes in the file: reading the entry as a string turns
    // the two into one, and that one escapes the character within the quotes.
    EXPECT_EQ(XdgDesktopIntegration::ExecLine("/a\"b$c"), "\"/a\\\\\"b\\\\$c\" %f");
    // The data folder does not exist yet, so registering has to make it and the folders below it.
    XdgDesktopIntegration desktop(folder + "data");
    desktop.RegisterProjectFileType("/opt/q/quorvel", "QUORVEL 1.18-");
    std::string entry = Read(folder + "data/applications/quorvel.desktop");
    EXPECT_NE(entry.find("Exec=\"/opt/q/quorvel\" %f\n"), std::string::npos);
    EXPECT_NE(entry.find("MimeType=application/x-quorvel-project;"), std::string::npos);
    std::string mime = Read(folder + "data/mime/packages/quorvel.xml");
    EXPECT_NE(mime.find("<glob pattern=\"*.gro\"/>"), std::string::npos);

    // The next start finds the same files and writes none of them.
    struct stat before {
    }, after{};
    ASSERT_EQ(::stat((folder + "data/applications/quorvel.desktop").c_str(), &before), 0);
    desktop.RegisterProjectFileType("/opt/q/quorvel", "QUORVEL 1.18-");
    ASSERT_EQ(::stat((folder + "data/applications/quorvel.desktop").c_str(), &after), 0);
    // A file replaced by a rename would have another inode number.
    EXPECT_EQ(after.st_ino, before.st_ino);
    // A program that has moved must get its entry rewritten, so an existing file alone is no
    // reason to skip the write.
    desktop.RegisterProjectFileType("/opt/other/quorvel", "QUORVEL 1.18-");
    EXPECT_NE(Read(folder + "data/applications/quorvel.desktop").find("/opt/other/quorvel"),
              std::string::npos);
}

TEST_F(LinuxServicesTest, RenameMovesAFileOverAnother) {
    LinuxFileSystem fs;
    std::string error;
    ASSERT_TRUE(fs.WriteFileAtomic(folder + "a", "new", error));
    ASSERT_TRUE(fs.WriteFileAtomic(folder + "b", "old", error));
    EXPECT_TRUE(fs.Rename(folder + "a", folder + "b", error)) << error;
    EXPECT_FALSE(fs.Exists(folder + "a"));
    EXPECT_EQ(Read(folder + "b"), "new");
    // The first rename took "a" away, so this one has no source and must fail with a reason.
    EXPECT_FALSE(fs.Rename(folder + "a", folder + "c", error));
    EXPECT_FALSE(error.empty());
}

TEST_F(LinuxServicesTest, ProgramsStartWithAnArgumentVector) {
    LinuxShell shell;
    StartFailure error;
    // A command shell would split this at the semicolon and make a file called "ran"; passed on as
    // one word, it is a single odd file name.
    std::string marker = folder + "ran; touch injected";
    // The argument reaches the program as one word; nothing interprets it.
    ASSERT_TRUE(shell.StartProgram("/usr/bin/touch", {marker}, error)) << error.ErrorNumber;
    // The start does not promise that the program has finished, so the test looks for the file up
    // to 100 times, 10 ms apart, for about a second.
    for (int i = 0; i < 100 && ::access(marker.c_str(), F_OK) != 0; ++i)
        ::usleep(10000);
    EXPECT_EQ(::access(marker.c_str(), F_OK), 0);
    // The short name would exist only if something had cut the argument at the semicolon.
    EXPECT_NE(::access((folder + "ran").c_str(), F_OK), 0);
    EXPECT_FALSE(shell.StartProgram(folder + "missing-program", {}, error));
    EXPECT_EQ(error.Program, folder + "missing-program");
}

} // namespace
} // namespace quorvel
