/*
 * Exercises atomic writing and file removal against real file system nodes: regular files,
 * folders, pipes, sockets, devices and links. Each test works in its own folder, made in SetUp and
 * deleted in TearDown. The refusal tests check more than the returned false: the node must keep
 * its type, and for a refused special file no ".part" file may stay beside it.
 */
#include "host/core/Files.h"

#include "support/TestFolder.h"

#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <string>

namespace fs = std::filesystem;
namespace files = host::files;

namespace {

class FilesTest : public ::testing::Test {
protected:
    void SetUp() override { dir_ = vossel::testing::FreshTestFolder("files"); }
    void TearDown() override { fs::remove_all(dir_); }

    fs::path At(const std::string& name) const { return dir_ / name; }

    // Nothing beside the target but what the test made: no part file is left, nothing was renamed over.
    void ExpectNoPartFile(const fs::path& path) const {
        fs::path part = path;
        part += ".part";
        // symlink_status does not follow links, so even a dangling link under the part name would
        // be noticed.
        EXPECT_FALSE(fs::exists(fs::symlink_status(part))) << part;
    }

    fs::path dir_;
};

TEST_F(FilesTest, WriteAtomicReplacesARegularFileOrCreatesOne) {
    // The test never makes "sub" itself, so this write has to create the parent folder too.
    ASSERT_TRUE(files::WriteAtomic(At("sub/a.txt"), "first"));
    ASSERT_TRUE(files::WriteAtomic(At("sub/a.txt"), "second"));
    EXPECT_EQ(files::ReadText(At("sub/a.txt")), "second");
    ExpectNoPartFile(At("sub/a.txt"));
}

TEST_F(FilesTest, WriteAtomicRefusesEveryTargetThatIsNoRegularFile) {
    fs::create_directory(At("folder"));
    ASSERT_EQ(::mkfifo(At("pipe").c_str(), 0600), 0);
    const int sock = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const std::string socketPath = At("socket").string();
    // sun_path is a fixed array; strictly less leaves room for the terminating zero that the copy
    // below includes.
    ASSERT_LT(socketPath.size(), sizeof(address.sun_path));
    std::memcpy(address.sun_path, socketPath.c_str(), socketPath.size() + 1);
    // Binding is what creates the socket node in the folder.
    ASSERT_EQ(::bind(sock, reinterpret_cast<sockaddr*>(&address), sizeof(address)), 0);
    // A private copy of the null device: made where the test may (as root), so no system file is at stake.
    const bool device = ::mknod(At("null").c_str(), S_IFCHR | 0666, ::makedev(1, 3)) == 0;

    for (const char* name : {"folder", "pipe", "socket", "null"}) {
        if (std::string(name) == "null" && !device) {
            continue;  // not allowed to make a device node here
        }
        const fs::file_type before = fs::symlink_status(At(name)).type();
        EXPECT_FALSE(files::WriteAtomic(At(name), "x")) << name;
        // A write that renamed a finished part file over the target would turn the node into a
        // regular file, which this comparison catches.
        EXPECT_EQ(fs::symlink_status(At(name)).type(), before) << name << " was replaced";
        ExpectNoPartFile(At(name));
    }
    ::close(sock);
}

TEST_F(FilesTest, WriteAtomicWritesThroughALinkToARegularFileAndRefusesOtherLinks) {
    ASSERT_TRUE(files::WriteAtomic(At("real.txt"), "old"));
    fs::create_symlink(At("real.txt"), At("link.txt"));
    ASSERT_TRUE(files::WriteAtomic(At("link.txt"), "new"));
    EXPECT_TRUE(fs::is_symlink(At("link.txt"))) << "the link was replaced by a file";
    EXPECT_EQ(files::ReadText(At("real.txt")), "new");

    fs::create_directory(At("folder"));
    fs::create_symlink(At("folder"), At("to-folder"));
    // The target of this link is never created, so writing through it would have to make a new
    // file; the last check proves that none appeared.
    fs::create_symlink(At("missing"), At("dangling"));
    for (const char* name : {"to-folder", "dangling"}) {
        EXPECT_FALSE(files::WriteAtomic(At(name), "x")) << name;
        EXPECT_TRUE(fs::is_symlink(At(name))) << name;
    }
    EXPECT_FALSE(fs::exists(At("missing")));
}

TEST_F(FilesTest, WriteAtomicLeavesAPartNameThatIsNoFileAlone) {
    // A folder occupies the name the temporary file would need. The write must fail without
    // deleting it and without falling back to writing the target directly.
    fs::create_directory(At("a.txt.part"));
    EXPECT_FALSE(files::WriteAtomic(At("a.txt"), "x"));
    EXPECT_TRUE(fs::is_directory(At("a.txt.part")));
    EXPECT_FALSE(fs::exists(At("a.txt")));
}

TEST_F(FilesTest, RemoveFileDeletesFilesAndLinksOnly) {
    ASSERT_TRUE(files::WriteAtomic(At("real.txt"), "kept"));
    fs::create_symlink(At("real.txt"), At("link.txt"));
    fs::create_directory(At("folder"));
    ASSERT_EQ(::mkfifo(At("pipe").c_str(), 0600), 0);

    EXPECT_TRUE(files::RemoveFile(At("link.txt")));
    EXPECT_TRUE(fs::exists(At("real.txt"))) << "removing a link removed what it leads to";
    EXPECT_FALSE(files::RemoveFile(At("folder")));
    EXPECT_FALSE(files::RemoveFile(At("pipe")));
    EXPECT_FALSE(files::RemoveFile(At("missing")));
    EXPECT_TRUE(fs::is_directory(At("folder")));
    // The pipe is only looked up, never opened: opening a FIFO for reading can block until a
    // writer comes.
    EXPECT_TRUE(fs::exists(fs::symlink_status(At("pipe"))));
    EXPECT_TRUE(files::RemoveFile(At("real.txt")));
    EXPECT_FALSE(fs::exists(At("real.txt")));
}

}  // namespace
