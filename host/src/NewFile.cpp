/*
 * Creates files at names nothing holds yet, writes text to them, and finds the names of recover
 * files. createRecoverFile tries the names of recoverFileName in order until one is not taken, and
 * newestRecoverFile walks the same order to find the last regular file. Failures go to one
 * process-wide handler guarded by a mutex, at most one for a call of create and the writes that
 * follow it.
 */
#include "vtl/NewFile.h"

#include <cerrno>
#include <cstring>
#include <mutex>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "vtl/Text.h"

namespace vtl {

namespace {
// More recover files of one name than any folder should hold.
constexpr int kMaxRecoverNames = 10000;

std::mutex g_handlerMutex;
WriteFailureHandler g_handler;
}  // namespace

void setWriteFailureHandler(WriteFailureHandler handler) {
    std::lock_guard<std::mutex> lock(g_handlerMutex);
    g_handler = std::move(handler);
}

void NewFile::tellFailure(const char* what, int error) {
    // The flag is set even when no handler is installed, so one installed later does not hear of
    // an earlier failure of this file.
    if (failureTold_) return;
    failureTold_ = true;
    // The handler runs with the mutex held, so it must not call setWriteFailureHandler itself.
    std::lock_guard<std::mutex> lock(g_handlerMutex);
    if (g_handler) g_handler(path_, std::string(what) + ": " + std::strerror(error));
}

NewFile::Result NewFile::create(const std::string& path) {
    // Closing the former file and clearing the flag below let one NewFile be used for name after
    // name, as createRecoverFile does.
    close();
    path_ = path;
    failureTold_ = false;
    // O_EXCL fails on any entry at the name, a link included, without
    // following it; a FIFO is never opened, so it cannot block.
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0) {
        // A taken name is an expected answer and not a failure: the handler is not told, and the
        // caller can go on to the next name.
        if (errno == EEXIST || errno == ELOOP) return NameTaken;
        tellFailure("cannot be made", errno);
        return Failed;
    }
    fd_ = fd;
    return Created;
}

bool NewFile::write(const std::string& text) {
    if (fd_ < 0) return false;
    const char* data = text.data();
    size_t left = text.size();
    while (left > 0) {
        const ssize_t written = ::write(fd_, data, left);
        if (written < 0) {
            if (errno == EINTR) continue;
            tellFailure("cannot be written", errno);
            return false;
        }
        // One call may take fewer bytes than asked: if 4 of 10 are written, data moves on by 4 and
        // 6 are left for the next round. After a failure the bytes already written stay in the
        // file.
        data += written;
        left -= static_cast<size_t>(written);
    }
    return true;
}

void NewFile::close() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
}

std::string recoverFileName(const std::string& dir, const std::string& stem, const std::string& ext,
                            int n) {
    std::string name = stem;
    // With stem "a" and extension ".txt", n = 0 gives a.txt, 1 gives a_recover.txt, 2 gives
    // a_recover1.txt and 3 gives a_recover2.txt.
    if (n >= 1) name += "_recover";
    if (n >= 2) name += std::to_string(n - 1);
    return composeFullFileName(dir, name + ext);
}

bool createRecoverFile(NewFile& file, const std::string& dir, const std::string& stem,
                       const std::string& ext) {
    for (int n = 0; n < kMaxRecoverNames; ++n) {
        const NewFile::Result result = file.create(recoverFileName(dir, stem, ext, n));
        // Success and a real failure both end the search; another name is tried only after
        // NameTaken.
        if (result != NewFile::NameTaken) return result == NewFile::Created;
    }
    return false;
}

// The names are taken in turn, so the first free one ends the run of them.
std::string newestRecoverFile(const std::string& dir, const std::string& stem, const std::string& ext) {
    std::string newest;
    for (int n = 0; n < kMaxRecoverNames; ++n) {
        const std::string name = recoverFileName(dir, stem, ext, n);
        struct stat info {};
        if (::lstat(name.c_str(), &info) != 0) break;
        // lstat reports a link itself, so a link or a folder keeps its place in the run of names
        // but is not returned.
        if (S_ISREG(info.st_mode)) newest = name;
    }
    return newest;
}

}  // namespace vtl
