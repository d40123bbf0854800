#pragma once
#include <string>

#include "vtl/ServiceManager.h"

namespace vtl {

// "FileService": the host's folders for the files the module writes.
class FileService : public Service {
public:
    // Folder of the host's log files (the tracking channel among them).
    virtual std::string getLogDir() = 0;
    // Folder of the per-game text logs and their recovery files.
    virtual std::string getGameLogDir() = 0;
};

}  // namespace vtl
