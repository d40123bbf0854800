#pragma once
// "GlobalUI": message boxes, pages, addresses and bitmaps. With windows a box
// is a real, modeless dialog; without, it is told on stdout. Either way a box
// with a time-out answers 0 when its seconds have passed on the host clock;
// the first button answers 1, the second 2, closing the box 0. The scenario
// may give the answers of the next boxes beforehand.
#include <deque>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Config.h"
#include "Reporter.h"
#include "vtl/GlobalUI.h"
#include "vtl/ResourceManager.h"

class wxBitmap;

namespace devhost {

class HostGlobalUI : public vtl::GlobalUI {
public:
    HostGlobalUI(const Config& config, const Reporter& reporter, vtl::ResourceManager& resources,
                 bool windows);
    ~HostGlobalUI() override;  // open boxes go without an answer

    void showMessageBox(wxWindow* parent, const std::wstring& text, const std::wstring& caption,
                        int buttons, int seconds, bool flag,
                        vtl::MessageBoxCallback* callback) override;
    // Tells and records the page with its address ("Url.<key>" in the
    // configuration); nothing is launched.
    void openPage(const std::wstring& key) override;
    bool getUrl(std::wstring& url, const std::wstring& key) override;
    // Null without windows: a bitmap needs the display.
    wxBitmap* loadBitmap(const std::string& file, const std::string& module, int flag) override;

    size_t openBoxes() const { return boxes_.size(); }
    // The module is going: every open box closes without an answer, and the
    // module's callback it holds is let go now, while the module's code is
    // still loaded.
    void dropOpenBoxes();
    // Answers the box of that id (the first is 1) and closes it.
    void answer(int id, int answer);

    // The answer of the next box not answered beforehand: a button (1, 2) or
    // 0 (closed), right after the box is shown; or kLeaveToTimeout, which
    // leaves the box to its time-out. `origin` names who gave it.
    static constexpr int kLeaveToTimeout = -1;
    void answerNextBox(int answer, const std::string& origin);
    // The answers given beforehand that no box has taken yet, by origin.
    std::vector<std::string> unusedAnswers() const;
    // The keys of the pages asked for, in order.
    const std::vector<std::wstring>& openedPages() const { return pages_; }

private:
    struct Box;
    const Config& config_;
    const Reporter& reporter_;
    vtl::ResourceManager& resources_;
    bool windows_;
    // Handlers of dialogs and timers hold it weakly: they do nothing once
    // this is gone.
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
    int nextId_ = 1;
    std::map<int, std::unique_ptr<Box>> boxes_;
    struct Answer {
        int value;
        std::string origin;
    };
    std::deque<Answer> answers_;
    std::vector<std::wstring> pages_;
    std::map<std::string, std::unique_ptr<wxBitmap>> bitmaps_;
};

}  // namespace devhost
