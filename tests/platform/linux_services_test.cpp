// The Linux services, on a scratch folder.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/linux/ini_registry.h"
#include "platform/linux/linux_file_system.h"
#include "platform/linux/linux_shell.h"
#include "platform/linux/xdg_desktop_integration.h"

namespace quorvel {
namespace {

class LinuxServicesTest : public ::testing::Test {
  protected:
    void SetUp() override {
        char pattern[] = "/tmp/quorvel-linux-XXXXXX";
        folder = std::string(::mkdtemp(pattern)) + "/";
    }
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
    std::string path = folder + "\xe9t\xe9.gro"; // Windows-1252 name, UTF-8 on disk
    ASSERT_TRUE(fs.WriteFileAtomic(path, "a\r\n", error)) << error;
    ASSERT_TRUE(fs.WriteFileAtomic(path, "b\r\n", error)) << error;
    EXPECT_EQ(Read(folder + "été.gro"), "b\r\n");
    EXPECT_EQ(*fs.ReadFile(path, error), "b\r\n");
    EXPECT_TRUE(fs.Exists(path));
    EXPECT_TRUE(fs.Remove(path));
    EXPECT_FALSE(fs.Exists(path));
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
    std::sort(names->begin(), names->end());
    EXPECT_EQ(*names, (std::vector<std::string>{"annul1.anl", "sub", "\xe9t\xe9.gro"}));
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
    ASSERT_EQ(::symlink("real/p.gro", (folder + "link.gro").c_str()), 0); // relative
    ASSERT_EQ(::symlink((folder + "link.gro").c_str(), (folder + "chain.gro").c_str()), 0);
    ASSERT_TRUE(fs.WriteFileAtomic(folder + "chain.gro", "new\r\n", error)) << error;
    struct stat st {};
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
    ASSERT_EQ(::symlink("a.gro", (folder + "b.gro").c_str()), 0);
    EXPECT_FALSE(fs.WriteFileAtomic(folder + "a.gro", "x", error));
    EXPECT_FALSE(error.empty());
    ASSERT_EQ(::lstat((folder + "a.gro").c_str(), &st), 0);
    EXPECT_TRUE(S_ISLNK(st.st_mode));
}

TEST_F(LinuxServicesTest, ASaveRemovesTheTemporariesAKilledSaveOfTheSameFileLeft) {
    LinuxFileSystem fs;
    std::string error;
    const std::string path = folder + "p.gro";
    for (const char* name : {"p.gro.tmpAb12Cd", "p.gro.tmpzzzzzz", "p.gro.tmp", "p.gro.tmpAb12Cde",
                             "q.gro.tmpAb12Cd", "p.gro.bak"})
        std::ofstream(folder + name) << "x";
    ASSERT_TRUE(fs.WriteFileAtomic(path, "saved", error)) << error;
    EXPECT_EQ(Read(path), "saved");
    for (const char* gone : {"p.gro.tmpAb12Cd", "p.gro.tmpzzzzzz"})
        EXPECT_FALSE(fs.Exists(folder + gone)) << gone;
    for (const char* kept : {"p.gro.tmp", "p.gro.tmpAb12Cde", "q.gro.tmpAb12Cd", "p.gro.bak"})
        EXPECT_TRUE(fs.Exists(folder + kept)) << kept;
}

TEST_F(LinuxServicesTest, ARegistryValueAlreadyStoredLeavesTheFileAlone) {
    const std::string path = folder + "registry.ini";
    IniRegistry reg(path);
    auto inode = [&] {
        struct stat st {};
        ::stat(path.c_str(), &st);
        return st.st_ino;
    };
    const std::string key = "\\SOFTWARE\\BREVAN-Wifi\\";
    ASSERT_TRUE(reg.WriteString(RegistryRoot::LocalMachine, key, "end_msp", "true", true));
    const auto written = inode();
    EXPECT_TRUE(reg.WriteString(RegistryRoot::LocalMachine, key, "end_msp", "true", false));
    EXPECT_EQ(inode(), written); // every save renames a new file into place
    EXPECT_TRUE(reg.WriteString(RegistryRoot::LocalMachine, key, "end_msp", "false", false));
    EXPECT_NE(inode(), written);
    EXPECT_EQ(*reg.ReadString(RegistryRoot::LocalMachine, key, "end_msp"), "false");
    EXPECT_FALSE(reg.WriteString(RegistryRoot::LocalMachine, "\\NONE\\", "end_msp", "", false));
}

TEST_F(LinuxServicesTest, FailuresComeWithAReason) {
    LinuxFileSystem fs;
    std::string error;
    EXPECT_FALSE(fs.ReadFile(folder + "missing", error).has_value());
    EXPECT_FALSE(error.empty());
    error.clear();
    EXPECT_FALSE(fs.WriteFileAtomic(folder + "no/such/folder/f", "x", error));
    EXPECT_FALSE(error.empty());
    EXPECT_FALSE(fs.ReadFile(folder, error).has_value()); // a folder is not a file
}

TEST_F(LinuxServicesTest, RegistryKeepsKeysAndValuesAcrossInstances) {
    std::string path = folder + "cfg/registry.ini";
    {
        IniRegistry reg(path);
        EXPECT_FALSE(reg.KeyExists(RegistryRoot::CurrentUser, "\\IC-Prog\\Settings\\"));
        EXPECT_FALSE(reg.WriteString(RegistryRoot::CurrentUser, "\\IC-Prog\\Settings\\", "Language",
                                     "2", false));
        EXPECT_TRUE(reg.WriteString(RegistryRoot::ClassesRoot, ".gro\\shell\\open\\command", "",
                                    "/q/quorvel %1", true));
        EXPECT_TRUE(reg.WriteString(RegistryRoot::LocalMachine, "\\SOFTWARE\\BREVAN-Wifi\\", "map",
                                    "a=b\nc", true));
    }
    IniRegistry reg(path);
    EXPECT_TRUE(reg.KeyExists(RegistryRoot::LocalMachine, "SOFTWARE\\BREVAN-Wifi"));
    EXPECT_EQ(*reg.ReadString(RegistryRoot::ClassesRoot, ".gro\\shell\\open\\command", ""),
              "/q/quorvel %1");
    EXPECT_EQ(*reg.ReadString(RegistryRoot::LocalMachine, "\\SOFTWARE\\BREVAN-Wifi\\", "map"),
              "a=b\nc");
    EXPECT_FALSE(reg.ReadString(RegistryRoot::CurrentUser, ".gro", "").has_value());
}

TEST_F(LinuxServicesTest, DesktopEntryQuotesTheProgramPath) {
    EXPECT_EQ(XdgDesktopIntegration::ExecLine("/opt/my quorvel/quorvel"),
              "\"/opt/my quorvel/quorvel\" %f");
    EXPECT_EQ(XdgDesktopIntegration::ExecLine("/a\"b$c"), "\"/a\\\\\"b\\\\$c\" %f");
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
    EXPECT_EQ(after.st_ino, before.st_ino);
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
    EXPECT_FALSE(fs.Rename(folder + "a", folder + "c", error));
    EXPECT_FALSE(error.empty());
}

TEST_F(LinuxServicesTest, ProgramsStartWithAnArgumentVector) {
    LinuxShell shell;
    StartFailure error;
    std::string marker = folder + "ran; touch injected";
    // The argument reaches the program as one word; nothing interprets it.
    ASSERT_TRUE(shell.StartProgram("/usr/bin/touch", {marker}, error)) << error.ErrorNumber;
    for (int i = 0; i < 100 && ::access(marker.c_str(), F_OK) != 0; ++i)
        ::usleep(10000);
    EXPECT_EQ(::access(marker.c_str(), F_OK), 0);
    EXPECT_NE(::access((folder + "ran").c_str(), F_OK), 0);
    EXPECT_FALSE(shell.StartProgram(folder + "missing-program", {}, error));
    EXPECT_EQ(error.Program, folder + "missing-program");
}

} // namespace
} // namespace quorvel
