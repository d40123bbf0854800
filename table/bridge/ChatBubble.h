#pragma once
#include <string>

class TableClientView;

namespace vtl {
class IFlashContainer;
}

// Where a chat line's bubble stands, by the speaker's relative seat.
struct ChatBubblePlace {
    const wchar_t* image;
    int x;
    int y;
    int offset;
};
ChatBubblePlace chatBubbleFor(int relativeSeat);

// "showChat" of the foreground movie for the seat's line: the text (plain
// text, as the movie takes it), the bubble image's path, its place, and the
// five seconds it stays.
void showChatBubble(TableClientView& view, vtl::IFlashContainer* movie, int seat, const std::wstring& text);
