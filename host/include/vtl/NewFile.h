#pragma once
#include <functional>
#include <string>

namespace vtl {

// A file this process makes itself in a log folder. It is created in one
// step and only when nothing at all is at its name: an existing file, a
// symbolic link (even one that leads nowhere), a FIFO or a folder is never
// opened, followed or truncated. Writes go straight to the file.
//
// A file that cannot be made where its folder is (Failed), or whose text
// cannot be written in whole (a full disk), is told to the write-failure
// handler once, for the host to know that its records are incomplete.
class NewFile {
public:
    NewFile() = default;
    ~NewFile() { close(); }
    NewFile(const NewFile&) = delete;
    NewFile& operator=(const NewFile&) = delete;

    enum Result { Created, NameTaken, Failed };
    // Closes what is open, then creates `path`. NameTaken: something is at
    // the name already; Failed: it cannot be made there (no folder, no right).
    Result create(const std::string& path);
    bool isOpen() const { return fd_ >= 0; }
    // The file open, or the name last tried.
    const std::string& path() const { return path_; }
    // The whole text; false (and the file stays open) when it could not be
    // written.
    bool write(const std::string& text);
    void close();

private:
    void tellFailure(const char* what, int error);

    int fd_ = -1;
    std::string path_;
    bool failureTold_ = false;
};

// Told, from the thread that wrote, the path of a file that failed and why
// ("cannot be written: No space left on device"). It must not write to a
// log: the log may be the file that failed. Null: nobody is told.
using WriteFailureHandler = std::function<void(const std::string& path, const std::string& why)>;
void setWriteFailureHandler(WriteFailureHandler handler);

// Creates the first free one of DIR/STEM EXT, DIR/STEM_recover EXT,
// DIR/STEM_recover1 EXT, DIR/STEM_recover2 EXT ... (anything at a name
// passes on to the next). False when the file cannot be made in the folder
// or no name is free; the file's path() then names the last name tried.
bool createRecoverFile(NewFile& file, const std::string& dir, const std::string& stem,
                       const std::string& ext);

// The name of the recover file `n` of a stem: 0 is the stem's own name,
// 1 "_recover", n > 1 "_recover<n-1>".
std::string recoverFileName(const std::string& dir, const std::string& stem, const std::string& ext,
                            int n);

// The file createRecoverFile made last for a stem: the last of the names
// above, taken one after another, that is a regular file. Empty when none is.
std::string newestRecoverFile(const std::string& dir, const std::string& stem, const std::string& ext);

}  // namespace vtl
