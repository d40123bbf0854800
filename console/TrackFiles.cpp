#include "console/TrackFiles.h"

#include <cerrno>
#include <cstdlib>
#include <filesystem>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <wx/filename.h>
#include <wx/stdpaths.h>

#include "vtl/Log.h"
#include "vtl/NewFile.h"
#include "vtl/SafeFileName.h"
#include "vtl/Text.h"
#include "vtl/ToolkitPath.h"

namespace {

// The whole of a regular file, read without following a link and without
// blocking on a FIFO.
bool readRegularFile(const std::string& path, std::string& contents) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return false;
    struct stat info {};
    bool ok = ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode);
    char buffer[8192];
    while (ok) {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) {
            ok = got == 0;
            break;
        }
        contents.append(buffer, static_cast<size_t>(got));
    }
    ::close(fd);
    return ok;
}

// An earlier report at the name is replaced; whatever else is there stays.
void removeEarlierReport(const std::string& path) {
    struct stat info {};
    if (::lstat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode)) ::unlink(path.c_str());
}

// The toolkit reads the desktop from the user-dirs file under HOME (or
// XDG_CONFIG_HOME) and falls back to HOME itself, an empty one taken for the
// root folder. An empty or relative HOME names no folder of the user's; an
// unset one the toolkit asks of the password database.
bool homeNamesAFolder() {
    const char* home = std::getenv("HOME");
    return !home || home[0] == '/';
}

// Whatever the toolkit answers, only an absolute path below the root is a
// desktop: never the file system's root, never a folder of the working one.
bool isDesktopPath(const std::string& path) {
    const std::filesystem::path desktop(path);
    return desktop.is_absolute() && desktop.lexically_normal() != desktop.root_path();
}

}  // namespace

std::string trackFileStem(const std::string& userName) { return "track_" + vtl::safeFileName(userName); }

bool findDesktopFolder(std::string& folder) {
    if (!homeNamesAFolder()) return false;
    const wxString desktop = wxStandardPaths::Get().GetUserDir(wxStandardPaths::Dir_Desktop);
    const std::string path = vtl::pathFromToolkit(desktop);
    if (!isDesktopPath(path)) return false;
    if (!wxFileName::DirExists(desktop) && !wxFileName::Mkdir(desktop, wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL))
        return false;
    folder = path;
    return true;
}

bool copyTrackLog(const std::string& source, const std::string& folder, const std::string& stem,
                  std::string& target) {
    std::string contents;
    if (!readRegularFile(source, contents)) {
        VTL_LOG(vtl::kLogError) << "Cannot read the tracking log " << vtl::escapeForLog(source);
        return false;
    }
    removeEarlierReport(vtl::composeFullFileName(folder, stem + ".txt"));
    vtl::NewFile file;
    if (!vtl::createRecoverFile(file, folder, stem, ".txt") || !file.write(contents)) {
        VTL_LOG(vtl::kLogError) << "Cannot write the tracking report " << vtl::escapeForLog(file.path());
        return false;
    }
    target = file.path();
    return true;
}
