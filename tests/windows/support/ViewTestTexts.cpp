/*
 * Writes a string table in which a text names its own id, and lets a test replace single infos.
 * ViewTexts puts the table in a temporary folder and points the "mahjong" module at it.
 */
#include "ViewTestTexts.h"

#include "vtl/Host.h"

namespace windowstest {

std::string plainTestStrings(std::initializer_list<std::pair<int, int>> ranges) {
    std::string table;
    for (const auto& range : ranges)
        for (int id = range.first; id <= range.second; ++id)
            table += std::to_string(id) + "\tT" + std::to_string(id) + "\n";
    return table;
}

std::string viewTestStrings() {
    // Ids left out of these ranges, such as 164 and 210 to 212, carry placeholders and are added
    // below.
    std::string table = plainTestStrings({{1, 3}, {150, 163}, {170, 170}, {173, 174}, {190, 209},
                                          {213, 213}, {300, 318}, {708, 711}});
    table += "164\t try %1\n";
    table += "171\t%1@%2\n";
    table += "210\tbase %1 round %2\n";
    table += "211\tante %1\n";
    table += "212\tbase %1 ante %2\n";
    table += "214\t%1 by %2\n";
    table += "215\t%1 out\n";
    return table;
}

ViewTexts::ViewTexts(ModuleFolders& folders, const std::string& instead) {
    if (!instead.empty()) {
        folders.setFolder("mahjong", instead);
        return;
    }
    folder_.write("strings.txt", viewTestStrings());
    folders.setFolder("mahjong", folder_.path());
}

// The base is fetched before `this` is installed; afterwards the lookup would find this object
// itself. Nested overrides must end in reverse order.
InfoOverride::InfoOverride() : base_(vtl::invokeAs<vtl::InfoManager>(vtl::kInfoManager)) {
    vtl::installHostObject(vtl::kInfoManager, this);
}

InfoOverride::~InfoOverride() { vtl::installHostObject(vtl::kInfoManager, base_); }

vtl::Info* InfoOverride::getInfo(const std::string& name, int flag) {
    auto it = overrides_.find(name);
    // A stored null counts as found, which hides the base's info.
    if (it != overrides_.end()) return it->second;
    return base_ ? base_->getInfo(name, flag) : nullptr;
}

}  // namespace windowstest
