/*
 * Fills each closed descriptor from 0 to 2 with /dev/null, going upwards because open() hands out
 * the lowest free number. It has to run before other files are opened.
 */
#include "StandardDescriptors.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace devhost {

bool openClosedStandardDescriptors(StandardDescriptors& found, std::string& why) {
    for (int fd = STDIN_FILENO; fd <= STDERR_FILENO; ++fd) {
        if (fcntl(fd, F_GETFD) != -1 || errno != EBADF) continue;
        // The lowest free descriptor is this one: every lower one is open.
        const int opened = open("/dev/null", fd == STDIN_FILENO ? O_RDONLY : O_WRONLY);
        // Any other number means this descriptor is still closed, so the stray one is given back
        // and the call fails.
        if (opened != fd) {
            const std::string cause = opened < 0 ? std::strerror(errno) : "it was given descriptor " + std::to_string(opened);
            if (opened >= 0) close(opened);
            why = "cannot open /dev/null in place of the closed descriptor " + std::to_string(fd) + ": " + cause;
            return false;
        }
        if (fd == STDOUT_FILENO) found.outputClosed = true;
    }
    return true;
}

}  // namespace devhost
