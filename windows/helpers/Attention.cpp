#include "windows/helpers/Attention.h"

#include <wx/evtloop.h>
#include <wx/toplevel.h>
#include <wx/window.h>

namespace {

class ToolkitAttention : public AttentionService {
public:
    bool isForegroundWindow(wxWindow& window) override {
        auto* top = dynamic_cast<wxTopLevelWindow*>(&window);
        return top ? top->IsActive() : window.HasFocus();
    }
    void requestAttention(wxWindow& window) override {
        // The toolkit's request first lets the running event loop catch up;
        // without one (a program that drives the module itself) it would
        // crash, so then there is no request.
        auto* top = dynamic_cast<wxTopLevelWindow*>(&window);
        if (top && wxEventLoopBase::GetActive()) top->RequestUserAttention(wxUSER_ATTENTION_ERROR);
    }
};

ToolkitAttention g_toolkitAttention;
AttentionService* g_attention = &g_toolkitAttention;

}  // namespace

void setAttentionService(AttentionService* service) {
    g_attention = service ? service : &g_toolkitAttention;
}

AttentionService& attentionService() { return *g_attention; }
