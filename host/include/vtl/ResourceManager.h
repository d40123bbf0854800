#pragma once
#include <cstdint>
#include <string>

#include "vtl/Host.h"
#include "vtl/SafeReferenced.h"

namespace vtl {

// The resource folder and string table of one module.
class ModuleResource : public SafeReferenced {
public:
    // Full path of a file of the folder ("sound/x.wav" names a sub-folder);
    // "" when the file is missing.
    virtual std::wstring getFilePath(const std::wstring& name) = 0;
    virtual std::string getFilePathA(const std::string& name) = 0;
    // Full path of a text file (XML tables), "" when missing.
    virtual std::wstring getTextFilePath(const std::wstring& name) = 0;
    // The module's text of that id; "" for an unknown id.
    virtual std::wstring getText(int32_t id) = 0;
};

// Host object 0x1949; always there.
class ResourceManager : public HostObject {
public:
    // The resources of the module ("mahjong", "lobby") with flag 1, or null
    // when the host has none for it.
    virtual SafePtr<ModuleResource> getModuleResource(const std::string& module, int flag) = 0;
};

}  // namespace vtl
