/*
 * Reads and replaces whole files through POSIX calls. Results come back as a status or bool, with
 * the system's message in an error string. Reading checks the file type on the open descriptor,
 * then copies until end of file. Writing goes through a temporary file that takes the target's
 * name only after its contents have been flushed.
 */
#include "engine/platform/FileIO.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace engine {

namespace {

// Reads errno, so call it right after the failing call, before close or anything else can change
// the value.
std::string describeErrno(const char* what)
{
    return std::string(what) + ": " + std::strerror(errno);
}

bool writeAll(int fd, const std::string& contents, std::string& error)
{
    std::size_t done = 0;
    // write may accept fewer bytes than asked: if 4 of 10 are taken, the next call starts at
    // offset 4. A call interrupted by a signal is repeated.
    while (done < contents.size()) {
        ssize_t n = ::write(fd, contents.data() + done, contents.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            error = describeErrno("write failed");
            return false;
        }
        done += static_cast<std::size_t>(n);
    }
    return true;
}

std::string folderOf(const std::string& path)
{
    std::size_t slash = path.find_last_of('/');
    if (slash == std::string::npos) return ".";
    // For "/save.plist" the part before the slash is empty, so the root is returned explicitly.
    if (slash == 0) return "/";
    return path.substr(0, slash);
}

} // namespace

bool isRegularFile(const std::string& path)
{
    struct stat info;
    return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

ReadStatus readWholeFile(const std::string& path, std::string& contents, std::string& error)
{
    contents.clear();
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        // ENOTDIR means that a component of the path is a file rather than a folder, so nothing
        // can exist there.
        if (errno == ENOENT || errno == ENOTDIR) return ReadStatus::Missing;
        error = describeErrno("cannot open");
        return ReadStatus::Failed;
    }
    struct stat info;
    if (::fstat(fd, &info) != 0) {
        error = describeErrno("fstat failed");
        ::close(fd);
        return ReadStatus::Failed;
    }
    // A folder can be opened read-only, so it gets this far and is reported as Missing here.
    if (!S_ISREG(info.st_mode)) {
        ::close(fd);
        return ReadStatus::Missing;
    }
    // The size is just a reservation; the loop runs until read returns 0, so a file that grows or
    // shrinks meanwhile is still read to its end.
    contents.reserve(static_cast<std::size_t>(info.st_size));
    char buffer[65536];
    for (;;) {
        ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0) {
            if (errno == EINTR) continue;
            error = describeErrno("read failed");
            ::close(fd);
            contents.clear();
            return ReadStatus::Failed;
        }
        if (n == 0) break;
        contents.append(buffer, static_cast<std::size_t>(n));
    }
    ::close(fd);
    return ReadStatus::Ok;
}

bool writeFileAtomically(const std::string& path, const std::string& contents, std::string& error)
{
    std::string temporary = path + kTemporaryFileInfix + "XXXXXX";
    // mkstemp replaces the six X characters in place, so from here on the string holds the real
    // name that rename and unlink need.
    int fd = ::mkstemp(temporary.data());
    if (fd < 0) {
        error = describeErrno("cannot create a temporary file");
        return false;
    }
    bool ok = writeAll(fd, contents, error);
    // mkstemp creates the file readable and writable by its owner alone; this lets others read the
    // result.
    if (ok && ::fchmod(fd, 0644) != 0) {
        error = describeErrno("fchmod failed");
        ok = false;
    }
    // The data must reach the disk before the rename, or a crash could leave the new name on
    // incomplete contents.
    if (ok && ::fsync(fd) != 0) {
        error = describeErrno("fsync failed");
        ok = false;
    }
    // The descriptor is closed on failure too, but a close error is reported only if no earlier
    // step failed, which keeps the first cause.
    if (::close(fd) != 0 && ok) {
        error = describeErrno("close failed");
        ok = false;
    }
    if (ok && ::rename(temporary.c_str(), path.c_str()) != 0) {
        error = describeErrno("rename failed");
        ok = false;
    }
    if (!ok) {
        ::unlink(temporary.c_str());
        return false;
    }
    // The rename is durable only once the folder's entry is on disk.
    int folder = ::open(folderOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder >= 0) {
        ::fsync(folder);
        ::close(folder);
    }
    return true;
}

} // namespace engine
