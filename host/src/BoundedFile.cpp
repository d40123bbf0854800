#include "vtl/BoundedFile.h"

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vtl {

FileRead readBoundedFile(const std::string& path, size_t maxBytes, std::string& out, std::string& why) {
    out.clear();
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        why = std::strerror(errno);
        return errno == ENOENT ? FileRead::Missing : FileRead::Failed;
    }
    const std::string tooLarge = "larger than " + std::to_string(maxBytes) + " bytes";
    struct stat st {};
    FileRead result = FileRead::Done;
    if (::fstat(fd, &st) != 0) {
        result = FileRead::Failed;
        why = std::strerror(errno);
    } else if (!S_ISREG(st.st_mode)) {
        result = FileRead::Failed;
        why = "not a plain file";
    } else if (static_cast<unsigned long long>(st.st_size) > maxBytes) {
        result = FileRead::TooLarge;
        why = tooLarge;
    }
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
            why = tooLarge;
        } else {
            out.append(buffer, static_cast<size_t>(n));
        }
    }
    ::close(fd);
    return result;
}

}  // namespace vtl
