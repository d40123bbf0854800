#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <wx/bitmap.h>
#include <wx/dcmemory.h>
#include <wx/frame.h>
#include <wx/image.h>

#include "vtl/FlashStandIn.h"
#include "vtl/Log.h"
#include "vtl/Text.h"

namespace {

using vtl::FlashCall;
using vtl::FlashStandIn;

// The result starts with a text of its own, so that a test can tell a CallFunction that wrote an
// empty result from one that left the result alone.
FlashCall makeCall(const std::wstring& name, std::vector<std::wstring> arguments) {
    FlashCall call;
    call.name = name;
    call.arguments = std::move(arguments);
    call.result = L"left by the caller";
    return call;
}

std::vector<std::wstring> namesOf(const std::vector<FlashCall>& calls) {
    std::vector<std::wstring> names;
    for (const FlashCall& call : calls) names.push_back(call.name);
    return names;
}

// What a handler installed by the module would see.
struct HandlerLog {
    std::vector<std::wstring> seen;
    // What handle returns, and so what fire is expected to return once this handler is installed.
    bool answer = true;
    // Static, because SetCallHandler takes a plain function and a context pointer; the context
    // brings the log back. Name and arguments are joined by bars: LobbyFunction with the argument
    // 12 is noted as "LobbyFunction|12", a call without arguments as its name alone.
    static bool handle(void* context, FlashCall* call) {
        auto* log = static_cast<HandlerLog*>(context);
        std::wstring text = call->name;
        for (const std::wstring& a : call->arguments) text += L"|" + a;
        log->seen.push_back(text);
        return log->answer;
    }
};

TEST(FlashStandIn, CreateContainerMakesALiveStandIn) {
    std::unique_ptr<vtl::IFlashContainer> container(vtl::CreateContainer());
    ASSERT_NE(container, nullptr);
    FlashStandIn* standIn = vtl::asFlashStandIn(container.get());
    ASSERT_NE(standIn, nullptr);
    const auto live = vtl::liveFlashStandIns();
    EXPECT_NE(std::find(live.begin(), live.end(), standIn), live.end());
    container.reset();
    EXPECT_TRUE(vtl::liveFlashStandIns().empty());
}

TEST(FlashStandIn, RecordsEveryCallInOrderAndAnswersEmpty) {
    FlashStandIn movie;
    movie.LoadMovie(L"/res/action.swf");
    FlashCall first = makeCall(L"setUserInfo", {L"3", L"42", L"me"});
    FlashCall second = makeCall(L"showChat", {L"hi"});
    FlashCall third = makeCall(L"setUserInfo", {L"4", L"43", L"you"});
    movie.CallFunction(&first);
    movie.CallFunction(&second);
    movie.CallFunction(&third);

    // makeCall filled the result beforehand, so an empty text here was written by CallFunction.
    EXPECT_EQ(first.result, L"");
    EXPECT_EQ(third.result, L"");
    EXPECT_EQ(namesOf(movie.getCalls()), (std::vector<std::wstring>{L"setUserInfo", L"showChat", L"setUserInfo"}));
    // Asking by name keeps the order of the calls but counts only the matches: index 1 is the
    // third call made, since showChat between the two is left out.
    const auto userInfo = movie.getCalls(L"setUserInfo");
    ASSERT_EQ(userInfo.size(), 2u);
    EXPECT_EQ(userInfo[1].arguments, (std::vector<std::wstring>{L"4", L"43", L"you"}));
    movie.clearCalls();
    EXPECT_TRUE(movie.getCalls().empty());
}

TEST(FlashStandIn, FiredCallsReachTheInstalledHandler) {
    FlashStandIn movie;
    HandlerLog log;
    // Without a handler there is nobody to answer, and fire reports that as false, the same value
    // as a handler's refusal.
    EXPECT_FALSE(movie.fire(L"ringGameStart")) << "no handler yet";

    movie.SetCallHandler(&log, &HandlerLog::handle);
    EXPECT_TRUE(movie.fire(L"LobbyFunction", {L"12"}));
    // The handler still gets this call and notes it in seen; only its answer changes, and fire
    // passes that answer on.
    log.answer = false;
    EXPECT_FALSE(movie.fire(L"ringGameQuit"));
    EXPECT_EQ(log.seen, (std::vector<std::wstring>{L"LobbyFunction|12", L"ringGameQuit"}));

    // A null function removes the handler even though a context is given with it. The log keeps
    // its two entries, which shows that the last fire did not reach it.
    movie.SetCallHandler(&log, nullptr);
    EXPECT_FALSE(movie.hasCallHandler());
    EXPECT_FALSE(movie.fire(L"ringGameExit"));
    EXPECT_EQ(log.seen.size(), 2u);
}

struct FileCase {
    const wchar_t* path;
    const wchar_t* file;
};

class MovieFileName : public ::testing::TestWithParam<FileCase> {};

// The name is what follows the last slash or backslash, once everything from the question mark on
// is gone. The order matters for "/res/GameRegister.swf?ui=/res/skin.swf": cutting at the last
// slash first would give skin.swf. The path itself is kept as it was given, query included.
TEST_P(MovieFileName, IsThePathsLastPartWithoutTheSkin) {
    FlashStandIn movie;
    movie.LoadMovie(GetParam().path);
    EXPECT_EQ(movie.getMovieFile(), GetParam().file);
    EXPECT_EQ(movie.getMoviePath(), GetParam().path);
}

INSTANTIATE_TEST_SUITE_P(
    Paths, MovieFileName,
    ::testing::Values(FileCase{L"/res/mahjong/action.swf", L"action.swf"},
                      FileCase{L"C:\\res\\rankInfo.swf", L"rankInfo.swf"},
                      FileCase{L"/res/GameRegister.swf?ui=/res/skin.swf", L"GameRegister.swf"},
                      FileCase{L"background.swf", L"background.swf"}, FileCase{L"", L""}));

TEST(FlashStandIn, LiveContainersAreFoundByMovieFile) {
    // Held by pointer so that it can be destroyed in the middle of the test, while the two on the
    // stack live on.
    auto older = std::make_unique<FlashStandIn>();
    FlashStandIn newer;
    FlashStandIn other;
    older->LoadMovie(L"/a/action.swf");
    newer.LoadMovie(L"/b/action.swf");
    other.LoadMovie(L"/a/background.swf");

    EXPECT_EQ(vtl::findFlashStandIns(L"action.swf"), (std::vector<FlashStandIn*>{older.get(), &newer}));
    EXPECT_EQ(vtl::findFlashStandIn(L"action.swf"), &newer);
    EXPECT_EQ(vtl::findFlashStandIn(L"background.swf"), &other);
    EXPECT_EQ(vtl::findFlashStandIn(L"rankInfo.swf"), nullptr);
    older.reset();
    EXPECT_EQ(vtl::findFlashStandIns(L"action.swf"), std::vector<FlashStandIn*>{&newer});
}

TEST(FlashStandIn, SecretArgumentsAreMaskedInEveryTextForm) {
    FlashStandIn movie;
    movie.LoadMovie(L"/res/GameRegister.swf");
    // Argument indexes count from 0, so this marks the second argument of setSession.
    vtl::markSecretArgument(&movie, L"setSession", 1);
    // The capture has to be in place before the calls, and covers both directions: the call into
    // the movie and the one fired from it.
    vtl::LogCapture log;
    FlashCall call = makeCall(L"setSession", {L"42", L"token-9731", L"me"});
    movie.CallFunction(&call);
    movie.fire(L"setSession", {L"1", L"token-9731"});

    const std::wstring described = movie.describe(movie.getCalls().front());
    // The mask has a fixed look and does not tell the length: six stars stand for a token of ten
    // characters.
    EXPECT_EQ(described, L"setSession(\"42\", \"******\", \"me\")");
    for (const std::wstring& line : movie.getShownLines())
        EXPECT_EQ(line.find(L"token-9731"), std::wstring::npos) << vtl::toAnsi(line);
    EXPECT_FALSE(log.contains("token-9731")) << log.text();
    EXPECT_TRUE(log.contains("setSession(\"42\", \"******\", \"me\")")) << log.text();
    // The call itself reaches the movie whole.
    EXPECT_EQ(movie.getCalls().front().arguments[1], L"token-9731");
    // A mark holds for one function name together with one index; neither the neighbouring
    // argument nor the same index of another function is masked.
    EXPECT_FALSE(movie.isSecretArgument(L"setSession", 0));
    EXPECT_FALSE(movie.isSecretArgument(L"other", 1));
}

TEST(FlashStandIn, LogLinesKeepOutsideTextOnOneLine) {
    FlashStandIn movie;
    vtl::LogCapture log;
    // The argument holds a real line break. Written out raw, the text behind it would begin a line
    // of its own and could pass for a separate record, so the log has to hold a backslash and an n
    // instead.
    FlashCall call = makeCall(L"showChat", {L"hi\n7 0-fake- forged"});
    movie.CallFunction(&call);
    ASSERT_EQ(log.records().size(), 1u);
    EXPECT_TRUE(log.contains("hi\\n7 0-fake- forged")) << log.text();
}

// Outside text in a call: every call stays one line of the player window
// and of the log, and its arguments end where their quotes do.
TEST(FlashStandIn, EachCallIsOneLineWithItsArgumentsEscaped) {
    FlashStandIn movie;
    movie.LoadMovie(L"/res/MahjongResult.swf");
    vtl::LogCapture log;
    // One argument for each kind of trouble: a line break, other control characters, quotes that
    // imitate the end of an argument, a backslash, and two invisible characters, of which U+202E
    // reverses the reading direction.
    FlashCall first = makeCall(L"SetResultData", {L"Cid\nLine2", L"a\r\tb\x01", L"x\", \"9\", \"forged",
                                                  L"back\\slash", L"\u202Eexe.txt\uFEFF"});
    movie.CallFunction(&first);
    FlashCall second = makeCall(L"next", {L"2"});
    movie.CallFunction(&second);

    const std::wstring described =
        L"SetResultData(\"Cid\\nLine2\", \"a\\r\\tb\\x01\", \"x\\\", \\\"9\\\", \\\"forged\", "
        L"\"back\\\\slash\", \"\\u202Eexe.txt\\uFEFF\")";
    EXPECT_EQ(described, movie.describe(movie.getCalls().front()));
    // The window's first line is the movie's file name; the calls follow, the oldest first.
    const std::vector<std::wstring> expected = {L"MahjongResult.swf", described, L"next(\"2\")"};
    EXPECT_EQ(expected, movie.getShownLines());
    for (const std::wstring& line : movie.getShownLines())
        for (wchar_t c : line) EXPECT_FALSE(vtl::isControlCharacter(c)) << vtl::toAnsi(line);
    EXPECT_TRUE(log.contains("Movie MahjongResult.swf <- " + vtl::toAnsi(described))) << log.text();
    // The call itself reaches the movie as it was made.
    EXPECT_EQ(L"x\", \"9\", \"forged", movie.getCalls().front().arguments[2]);
}

// A document of a whole ranking reaches the movie whole; its text forms
// tell its beginning and its length, so that the log grows by what a line
// holds whatever the movie is sent.
TEST(FlashStandIn, ALongArgumentIsToldByItsBeginningAndItsLength) {
    FlashStandIn movie;
    movie.LoadMovie(L"/res/rankInfo.swf");
    vtl::LogCapture log;
    // Exactly at the limit, so this one is told whole and without a length; the next one is past
    // it.
    const std::wstring longest(FlashStandIn::kDescribedCharacters, L'a');
    // The quote past the cut is not told, so it cannot end the argument.
    const std::wstring longer = longest + L"\", \"forged" + std::wstring(100000, L'c');
    FlashCall call = makeCall(L"setItems", {L"0", longest, longer});
    movie.CallFunction(&call);

    // The length stands after the closing quote, outside the argument's text, and is that of the
    // whole argument: the limit plus 10 characters of the forged ending plus 100000. The last
    // bracket closes the call.
    const std::wstring described = L"setItems(\"0\", \"" + longest + L"\", \"" + longest + L"\" (" +
                                   std::to_wstring(longer.size()) + L" characters))";
    EXPECT_EQ(movie.describe(movie.getCalls().front()), described);
    EXPECT_EQ(movie.getShownLines().back(), described);
    // The capture began after LoadMovie, so the one record is that of the call.
    ASSERT_EQ(log.records().size(), 1u);
    EXPECT_TRUE(log.contains("Movie rankInfo.swf <- " + vtl::toAnsi(described)));
    EXPECT_EQ(movie.getCalls().front().arguments[2], longer);
}

// A number of calls, numbered from 0 by their argument, and which of them the window still shows.
struct ShownCase {
    size_t calls;
    size_t firstShown;  // index of the oldest call still shown
};

class PlayerWindowText : public ::testing::TestWithParam<ShownCase> {};

TEST_P(PlayerWindowText, ShowsTheFileNameAndTheLatestCalls) {
    FlashStandIn movie;
    movie.LoadMovie(L"/res/rankInfo.swf");
    for (size_t i = 0; i < GetParam().calls; ++i) {
        FlashCall call = makeCall(L"showMessage", {std::to_wstring(i)});
        movie.CallFunction(&call);
    }
    // The file name stays on top however many calls there are; with no calls it is the only line.
    std::vector<std::wstring> expected{L"rankInfo.swf"};
    for (size_t i = GetParam().firstShown; i < GetParam().calls; ++i)
        expected.push_back(L"showMessage(\"" + std::to_wstring(i) + L"\")");
    EXPECT_EQ(movie.getShownLines(), expected);
}

// Eight calls just fill the window. Of eleven, numbers 0 to 2 have dropped out and 3 to 10 remain,
// which is eight again.
INSTANTIATE_TEST_SUITE_P(Counts, PlayerWindowText,
                         ::testing::Values(ShownCase{0, 0}, ShownCase{3, 0}, ShownCase{8, 0},
                                           ShownCase{11, 3}));

// A movie lives as long as its table, hours for a tournament, and may be
// handed a document of megabytes at every update: the container keeps the
// latest calls within kKeptCalls and kKeptCharacters, the oldest dropped
// first and the newest whole whatever its size.
struct KeptCase {
    const char* what;
    std::vector<size_t> sizes;  // each call's one argument, in characters
    size_t kept;                // how many of the latest stay
};

// GoogleTest finds this by the argument's type and names the case by its words; otherwise it would
// have no readable form for the struct.
void PrintTo(const KeptCase& c, std::ostream* out) { *out << c.what; }

std::vector<size_t> repeated(size_t size, size_t times) { return std::vector<size_t>(times, size); }

// Call i is named by one letter, its argument that letter repeated, so that
// the calls kept show which they are.
FlashCall sizedCall(size_t i, size_t size) {
    // The letters start over after 26 calls, yet a kept range shifted by fewer than 26 calls still
    // shows wrong names.
    const wchar_t letter = static_cast<wchar_t>(L'a' + i % 26);
    // The name's letter counts towards the kept text too, so a call made with size n takes up n +
    // 1 characters.
    return makeCall(std::wstring(1, letter), {std::wstring(size, letter)});
}

class KeptCalls : public ::testing::TestWithParam<KeptCase> {};

TEST_P(KeptCalls, AreTheLatestWithinTheBounds) {
    FlashStandIn movie;
    movie.LoadMovie(L"/res/rankInfo.swf");
    std::vector<FlashCall> made;
    for (size_t i = 0; i < GetParam().sizes.size(); ++i) {
        made.push_back(sizedCall(i, GetParam().sizes[i]));
        // A copy goes in, because CallFunction writes the result into the call it is given. For
        // the same reason only names and arguments are compared below, not results.
        FlashCall call = made.back();
        movie.CallFunction(&call);
    }
    const std::vector<FlashCall>& kept = movie.getCalls();
    ASSERT_EQ(kept.size(), GetParam().kept) << GetParam().what;
    // Index of the oldest call still kept: with 10 made and 3 kept it is 7, and kept[0] must be
    // made[7].
    const size_t first = made.size() - kept.size();
    for (size_t i = 0; i < kept.size(); ++i) {
        EXPECT_EQ(kept[i].name, made[first + i].name) << GetParam().what << ", call " << first + i;
        EXPECT_EQ(kept[i].arguments, made[first + i].arguments) << GetParam().what << ", call " << first + i;
    }
    // The window shows the latest of those kept.
    std::vector<std::wstring> shown{L"rankInfo.swf"};
    // The window has its own, separate limit, so it shows whichever is fewer: the calls kept or
    // kShownCalls of them.
    for (size_t i = made.size() - std::min(kept.size(), FlashStandIn::kShownCalls); i < made.size(); ++i)
        shown.push_back(movie.describe(made[i]));
    EXPECT_EQ(movie.getShownLines(), shown) << GetParam().what;
}

// The bound on all kept characters together; the cases below are built around it.
constexpr size_t kText = FlashStandIn::kKeptCharacters;

// The sizes count with one letter of name each. For "exactly the text", 10 + 1 and kText - 12 + 1
// add up to kText, and both calls stay; one character more and the older goes. Four quarters would
// fit without their names, but with them they exceed the bound, so three stay. A newest call
// larger than the bound stays alone, and goes as soon as another follows it.
INSTANTIATE_TEST_SUITE_P(
    Bounds, KeptCalls,
    ::testing::Values(KeptCase{"a few small calls", repeated(1, 10), 10},
                      KeptCase{"small calls past the count", repeated(1, FlashStandIn::kKeptCalls + 5),
                               FlashStandIn::kKeptCalls},
                      KeptCase{"a quarter of the text each", repeated(kText / 4, 10), 3},
                      KeptCase{"exactly the text", {10, kText - 12}, 2},
                      KeptCase{"one character past the text", {10, kText - 11}, 1},
                      KeptCase{"the newest past the text alone", {1, 1, 2 * kText}, 1},
                      KeptCase{"a call past the text pushed out by the next", {2 * kText, 1}, 1},
                      KeptCase{"small calls after half the text", {kText / 2, 1, 1}, 3}));

TEST(FlashStandIn, ClearedCallsLeaveTheWholeTextToTheNext) {
    FlashStandIn movie;
    // Takes up a little more than half of the text, kText / 2 + 11 with its name. Were that still
    // counted after clearCalls, the two calls below would no longer both fit.
    FlashCall big = sizedCall(0, kText / 2 + 10);
    movie.CallFunction(&big);
    movie.clearCalls();
    // Two calls of half the text each, the letters included.
    FlashCall first = sizedCall(1, kText / 2 - 1);
    FlashCall second = sizedCall(2, kText / 2 - 1);
    movie.CallFunction(&first);
    movie.CallFunction(&second);
    EXPECT_EQ(namesOf(movie.getCalls()), (std::vector<std::wstring>{L"b", L"c"}));
}

class PlayerWindows : public ::testing::Test {
protected:
    PlayerWindows() : frame(new wxFrame(nullptr, wxID_ANY, "movies", wxDefaultPosition, wxSize(500, 400))) {}
    ~PlayerWindows() override {
        // wxWidgets puts off the deletion of a top-level window, so the events are let through
        // once before the next test. The frame belongs to the toolkit and is never deleted
        // directly.
        frame->Destroy();
        wxYield();
    }
    wxFrame* frame;
};

TEST_F(PlayerWindows, AChildWindowAtTheRectangleWithTheVisibleBit) {
    FlashStandIn visible;
    FlashStandIn hidden;
    // The rectangle gives edges, not a size: left 10 and right 210 make a width of 200, top 20 and
    // bottom 120 a height of 100.
    const vtl::PlayerRect rect{10, 20, 210, 120};
    // Both styles have 0x40000000 in common; the visible bit is among those that only the first
    // one sets.
    wxWindow* shown = visible.CreatePlayerWindow(frame, &rect, 0x56000000, 0);
    wxWindow* notShown = hidden.CreatePlayerWindow(frame, &rect, 0x40000000, 0);
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->GetParent(), frame);
    EXPECT_EQ(shown->GetPosition(), wxPoint(10, 20));
    EXPECT_EQ(shown->GetSize(), wxSize(200, 100));
    // IsShown tells the window's own state, so it holds although the frame itself is never shown.
    EXPECT_TRUE(shown->IsShown());
    EXPECT_TRUE(shown->HasFlag(wxCLIP_CHILDREN));
    EXPECT_FALSE(notShown->IsShown());
    EXPECT_EQ(visible.getKind(), FlashStandIn::kPlayerWindow);
    EXPECT_EQ(visible.getPlayerWindow(), shown);
}

TEST_F(PlayerWindows, TheWindowGoesWithItsContainer) {
    auto movie = std::make_unique<FlashStandIn>();
    const vtl::PlayerRect rect{0, 0, 100, 50};
    wxWindow* window = movie->CreatePlayerWindow(frame, &rect, 0x50000000, 0);
    // A reference to the frame's own list, so the second search sees the list as it is after the
    // reset. Find only compares the pointer and does not follow it, which matters once the window
    // is gone.
    wxWindowList& children = frame->GetChildren();
    EXPECT_NE(children.Find(window), nullptr);
    movie.reset();
    EXPECT_EQ(children.Find(window), nullptr);
}

TEST_F(PlayerWindows, AContainerOutlivingItsWindowForgetsIt) {
    FlashStandIn movie;
    const vtl::PlayerRect rect{0, 0, 100, 50};
    wxWindow* window = movie.CreatePlayerWindow(frame, &rect, 0x50000000, 0);
    // A child window is deleted at once, without waiting for events, so the container must have
    // dropped its pointer by the next line.
    window->Destroy();
    EXPECT_EQ(movie.getPlayerWindow(), nullptr);
    FlashCall call = makeCall(L"setGameInfo", {L"1"});
    movie.CallFunction(&call);  // nothing left to refresh
    EXPECT_EQ(movie.getCalls().size(), 1u);
}

// A layer as the table makes one, filled with a marker first.
struct Layer {
    // The marker is a colour the tests paint nowhere else, so a pixel that still has it was not
    // drawn on.
    Layer() : bitmap(60, 40, 24), dc(bitmap) { fill(wxColour(255, 0, 255)); }
    void fill(const wxColour& colour) {
        dc.SetBackground(wxBrush(colour));
        dc.Clear();
    }
    wxColour at(int x, int y) {
        // A bitmap should not be read while a device context has it selected, so it is taken out
        // for the conversion and put back for the drawing that follows.
        dc.SelectObject(wxNullBitmap);
        wxImage image = bitmap.ConvertToImage();
        dc.SelectObject(bitmap);
        return wxColour(image.GetRed(x, y), image.GetGreen(x, y), image.GetBlue(x, y));
    }
    // Declared before the device context, which draws into it: the bitmap is made first and
    // destroyed last.
    wxBitmap bitmap;
    wxMemoryDC dc;
};

const wxColour kTable(FlashStandIn::kTableRed, FlashStandIn::kTableGreen, FlashStandIn::kTableBlue);

TEST(WindowlessPlayers, TheBackgroundPaintsATableAndReportsItsFirstFrame) {
    FlashStandIn background;
    const vtl::PlayerRect area{0, 0, 60, 40};
    background.CreateWindowlessPlayer(nullptr, &area, 0);
    background.SetPlayerRect(&area);
    Layer layer;
    vtl::ChangeSet changed;
    // The second argument is the layer below, which a background does not have; the third collects
    // the rectangles that changed.
    background.DrawFrame(&layer.dc, nullptr, &changed);
    EXPECT_EQ(layer.at(0, 0), kTable);
    EXPECT_EQ(layer.at(59, 39), kTable);
    ASSERT_EQ(changed.size(), 1u);
    // Right and bottom lie just outside the area: 60 and 40 here, with (59, 39) as the last pixel
    // painted.
    EXPECT_EQ(changed.begin()->right, 60);
    EXPECT_EQ(changed.begin()->bottom, 40);

    vtl::ChangeSet later;
    background.DrawFrame(&layer.dc, nullptr, &later);
    EXPECT_TRUE(later.empty()) << "an unchanged movie reports nothing";
    // Frames are counted whether or not they drew anything.
    EXPECT_EQ(background.getFrameCount(), 2);
}

// Lets a set be written inside the EXPECT macros: the preprocessor splits arguments at commas
// within bare braces, but not within the brackets of a call.
vtl::ChangeSet changesOf(std::initializer_list<vtl::PlayerRect> rects) { return vtl::ChangeSet(rects); }

TEST(WindowlessPlayers, TheBackgroundLeavesItsLayerAsDrawnWhileNothingChanges) {
    FlashStandIn background;
    const vtl::PlayerRect area{0, 0, 60, 40};
    background.CreateWindowlessPlayer(nullptr, &area, 0);
    Layer layer;
    vtl::ChangeSet first;
    background.DrawFrame(&layer.dc, nullptr, &first);
    // Wipes out the painted table, so that any drawing by the next frame would show up against the
    // marker.
    layer.fill(wxColour(255, 0, 255));
    vtl::ChangeSet later;
    background.DrawFrame(&layer.dc, nullptr, &later);
    EXPECT_EQ(layer.at(30, 20), wxColour(255, 0, 255)) << "an unchanged frame draws nothing";
    EXPECT_TRUE(later.empty());

    // Smaller than before, but still holding the pixel (30, 20) that is looked at below.
    const vtl::PlayerRect moved{0, 0, 50, 30};
    background.SetPlayerRect(&moved);
    vtl::ChangeSet again;
    background.DrawFrame(&layer.dc, nullptr, &again);
    EXPECT_EQ(layer.at(30, 20), kTable) << "a new area is painted with the next frame";
    EXPECT_EQ(again, changesOf({moved}));
}

TEST(WindowlessPlayers, TheForegroundComposesWhatChangedBelowAndReportsItsFirstFrame) {
    FlashStandIn foreground;
    const vtl::PlayerRect area{0, 0, 60, 40};
    foreground.CreateWindowlessPlayer(nullptr, &area, 1);
    Layer scene;
    scene.fill(wxColour(10, 200, 30));
    Layer composition;
    vtl::ChangeSet first;
    // The set comes in empty, yet the first frame copies everything, as there is no earlier
    // picture to build on.
    foreground.DrawFrame(&composition.dc, &scene.dc, &first);
    EXPECT_EQ(composition.at(5, 5), wxColour(10, 200, 30));
    EXPECT_EQ(composition.at(59, 39), wxColour(10, 200, 30));
    EXPECT_EQ(first, changesOf({area})) << "the whole picture is new";

    // Below, everything changed colour, but only one rectangle says so.
    scene.fill(wxColour(200, 20, 20));
    // The set works both ways: it brings in what changed below and goes out with the foreground's
    // own changes added.
    vtl::ChangeSet changed = changesOf({{10, 10, 20, 20}});
    foreground.DrawFrame(&composition.dc, &scene.dc, &changed);
    EXPECT_EQ(composition.at(10, 10), wxColour(200, 20, 20));
    EXPECT_EQ(composition.at(19, 19), wxColour(200, 20, 20));
    // Copied in cells of 32 pixels; beyond the changed one, the rest is the
    // last composed frame.
    EXPECT_EQ(composition.at(40, 35), wxColour(10, 200, 30));
    EXPECT_EQ(composition.at(59, 39), wxColour(10, 200, 30));
    // The copy covered the whole cell around the rectangle, but the report does not grow with it.
    EXPECT_EQ(changed, changesOf({{10, 10, 20, 20}})) << "nothing of its own changed";

    scene.fill(wxColour(0, 0, 120));
    vtl::ChangeSet nothing;
    foreground.DrawFrame(&composition.dc, &scene.dc, &nothing);
    EXPECT_EQ(composition.at(10, 10), wxColour(200, 20, 20)) << "nothing changed below: nothing copied";
    EXPECT_TRUE(nothing.empty());

    Layer untouched;
    vtl::ChangeSet alone;
    // With nothing below to compose from, even this never drawn layer keeps its marker.
    foreground.DrawFrame(&untouched.dc, nullptr, &alone);
    EXPECT_EQ(untouched.at(5, 5), wxColour(255, 0, 255)) << "no background: nothing drawn";
    EXPECT_TRUE(alone.empty());
}

}  // namespace
