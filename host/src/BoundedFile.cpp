#include "vtl/BoundedFile.h"

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vtl {

namespace {

// Why a file that is no plain file is not read: what it is.
std::string notPlain(mode_t mode) {
    if (S_ISDIR(mode)) return "a folder, not a plain file";
    if (S_ISFIFO(mode)) return "a FIFO, not a plain file";
    if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device, not a plain file";
    if (S_ISSOCK(mode)) return "a socket, not a plain file";
    return "not a plain file";
}

std::string tooLarge(size_t maxBytes) { return "larger than " + std::to_string(maxBytes) + " bytes"; }

// Done when the file the status describes may be read.
FileRead admit(const struct stat& st, size_t maxBytes, std::string& why) {
    if (!S_ISREG(st.st_mode)) {
        why = notPlain(st.st_mode);
        return FileRead::Failed;
    }
    if (static_cast<unsigned long long>(st.st_size) > maxBytes) {
        why = tooLarge(maxBytes);
        return FileRead::TooLarge;
    }
    return FileRead::Done;
}

// The call that just failed, as errno tells it.
FileRead failed(std::string& why) {
    why = std::strerror(errno);
    return errno == ENOENT ? FileRead::Missing : FileRead::Failed;
}

}  // namespace

FileRead readBoundedFile(const std::string& path, size_t maxBytes, std::string& out, std::string& why) {
    out.clear();
    // Looked at before it is opened, so that no device is opened at all; the
    // open never waits (on a FIFO), and what was opened is looked at again,
    // in case the name was given to another file in between.
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) return failed(why);
    FileRead result = admit(st, maxBytes, why);
    if (result != FileRead::Done) return result;
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) return failed(why);
    result = ::fstat(fd, &st) != 0 ? failed(why) : admit(st, maxBytes, why);
    char buffer[65536];
    while (result == FileRead::Done) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            result = FileRead::Failed;
            why = std::strerror(errno);
        } else if (n == 0) {
            break;
        } else if (out.size() + static_cast<size_t>(n) > maxBytes) {
            result = FileRead::TooLarge;  // it grew while being read
            why = tooLarge(maxBytes);
        } else {
            out.append(buffer, static_cast<size_t>(n));
        }
    }
    ::close(fd);
    return result;
}

}  // namespace vtl
