/*
 * Checks the helper functions that look up texts, choose a font face, write numbers and post
 * requests to a module. Texts come from a folder registered per module, so a test changes an
 * answer by changing the folder or its strings.txt. Posted events land in the fake host's list,
 * where the tests unpack them and compare target, code and value.
 */
#include <climits>
#include <cstdint>
#include <string>

#include <gtest/gtest.h>

#include "ViewTestTexts.h"
#include "WindowsTestHost.h"
#include "vtl/Event.h"
#include "vtl/Host.h"
#include "vtl/LobbyRequest.h"
#include "vtl/Log.h"
#include "windows/helpers/PanelFace.h"
#include "windows/helpers/WindowHelpers.h"

namespace {

using windowstest::ViewTexts;
using windowstest::WindowsHost;

class WindowHelpersTest : public ::testing::Test {
protected:
    WindowsHost host;
    // Built from host.folders, so it has to stay declared after host; it is also destroyed first.
    ViewTexts texts{host.folders};
};

TEST_F(WindowHelpersTest, LoadStringReadsTheModulesTable) {
    EXPECT_EQ(L"T150", loadString("mahjong", 150));
    EXPECT_EQ(L"%1@%2", loadString("mahjong", 171));
    EXPECT_EQ(L"", loadString("mahjong", 99999));
}

TEST_F(WindowHelpersTest, LoadStringOfAnUnknownModuleIsEmpty) {
    EXPECT_EQ(L"", loadString("nosuchmodule", 150));
    // Text 150 exists while the folder is registered, so the empty result comes from the lost
    // folder and not from the id.
    host.folders.removeFolder("mahjong");
    EXPECT_EQ(L"", loadString("mahjong", 150));
}

TEST_F(WindowHelpersTest, SeatTexts) {
    // Seats 0 to 3 give text 708 plus the seat; the larger numbers tried, 4 and 255, fall back to
    // seat 3's T711.
    const struct {
        uint8_t seat;
        const wchar_t* text;
    } cases[] = {{0, L"T708"}, {1, L"T709"}, {2, L"T710"}, {3, L"T711"}, {4, L"T711"}, {255, L"T711"}};
    for (const auto& c : cases) EXPECT_EQ(c.text, getSeatText(c.seat)) << int(c.seat);
}

TEST(PanelFace, OnlyAPlainNameIsAFaceName) {
    // An empty face means refusal. A double quote, a backslash or a line break inside the name
    // causes it, while outer blanks are only trimmed.
    const struct {
        const wchar_t* text;
        const wchar_t* face;
    } cases[] = {
        {L"Arial", L"Arial"},
        {L"  Liberation Sans\t", L"Liberation Sans"},
        {L"\u5B8B\u4F53", L"\u5B8B\u4F53"},
        {L"<b>Arial</b> & {font: 9px}", L"<b>Arial</b> & {font: 9px}"},  // odd, but plain to a style sheet
        {L"<span foreground=\"red\">4</span>", L""},
        {L"Ari\\al", L""},
        {L"Ari\nal", L""},
        {L"Ari\u0085al", L""},
        {L"Ari\u2028al", L""},
        {L"   ", L""},
    };
    for (const auto& c : cases) EXPECT_EQ(wxString(c.face), plainFaceName(wxString(c.text))) << wxString(c.text);
}

TEST(PanelFace, TheStringTablesFaceUnlessItIsMarkup) {
    WindowsHost host;
    TempFolder dir("panel-face");
    host.folders.setFolder("mahjong", dir.path());
    dir.write("strings.txt", "4\tLiberation Sans\n");
    EXPECT_EQ("Liberation Sans", panelFaceName());
    // Replaces the first table, so the next call must read the file again. The quotes in the new
    // text make it unusable as a face.
    dir.write("strings.txt", "4\t<span foreground=\"red\">4</span> <b>x</b> & \"q\"\n");
    vtl::LogCapture log;
    EXPECT_EQ("Arial", panelFaceName());
    EXPECT_TRUE(log.contains("Text 4 is no plain face name, Arial is taken: <span foreground=\"red\">")) << log.text();
}

TEST(WindowHelpers, IntToWStringWritesDecimal) {
    // INT_MIN is the hard case: its magnitude does not fit an int, so negating it before writing
    // digits would overflow.
    const struct {
        int value;
        const wchar_t* text;
    } cases[] = {{-12, L"-12"}, {0, L"0"}, {7, L"7"}, {INT_MAX, L"2147483647"}, {INT_MIN, L"-2147483648"}};
    for (const auto& c : cases) EXPECT_EQ(c.text, intToWString(c.value));
}

TEST_F(WindowHelpersTest, LobbyRequestGoesToTheNamedModuleWithAPointerSizedValue) {
    // Fills both halves of a 64-bit value; a detour through 32 bits would leave only 0x87654321.
    const intptr_t value = static_cast<intptr_t>(0x7fedcba987654321LL);
    postLobbyRequest("mahjong", 2, value);
    postLobbyRequest("lobby", 10, 42);
    ASSERT_EQ(2u, host.dispatcher.posted.size());
    const struct {
        const char* target;
        int32_t code;
        intptr_t value;
    } expected[] = {{"mahjong", 2, value}, {"lobby", 10, 42}};
    for (size_t i = 0; i < 2; ++i) {
        auto* notify = dynamic_cast<vtl::ClientObjNotifyEvent*>(host.dispatcher.posted[i].get());
        ASSERT_NE(nullptr, notify);
        EXPECT_EQ(expected[i].target, notify->getTarget());
        EXPECT_TRUE(notify->getFlag());
        EXPECT_EQ(vtl::Event::ClientObjectNotify, notify->getKind());
        auto* request = dynamic_cast<LobbyRequest*>(notify->getPayload());
        ASSERT_NE(nullptr, request);
        EXPECT_EQ(expected[i].code, request->getCode());
        EXPECT_EQ(expected[i].value, request->getValue());
    }
}

TEST_F(WindowHelpersTest, WithoutADispatcherAPostLeavesNoTrace) {
    // Takes away the dispatcher the fixture's host provides, so both ways of posting below have
    // nowhere to deliver.
    vtl::installHostObject(vtl::kEventDispatcher, nullptr);
    vtl::LogCapture log;
    SafePtr<LobbyRequest> request(new LobbyRequest(2, 0));
    SafePtr<vtl::Event> event(new vtl::ClientObjNotifyEvent("lobby", request.get(), true));
    postEvent(event.get());
    postLobbyRequest("lobby", 2, 0);
    // Nobody else holds the event or its request, and nothing was written.
    EXPECT_EQ(1, event->refCount());
    // One reference is the local pointer's, the other the event's; a higher count would mean that
    // a post kept something.
    EXPECT_EQ(2, request->refCount());
    EXPECT_TRUE(log.records().empty()) << log.text();
    EXPECT_TRUE(host.dispatcher.posted.empty());
}

}  // namespace
