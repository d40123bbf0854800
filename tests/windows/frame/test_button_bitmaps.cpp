// How bitmap buttons take their four pictures from one strip.
#include <vector>

#include <gtest/gtest.h>
#include <wx/bmpbuttn.h>
#include <wx/frame.h>
#include <wx/image.h>

#include "windows/frame/ButtonBitmaps.h"

namespace {

// A strip of parts side by side, part k filled with grey level 10 * (k + 1),
// with a magenta pixel in each part's top left corner.
wxBitmap stripOf(int partWidth, int parts, int height) {
    wxImage image(partWidth * parts, height);
    for (int k = 0; k < parts; ++k) {
        const unsigned char grey = static_cast<unsigned char>(10 * (k + 1));
        image.SetRGB(wxRect(k * partWidth, 0, partWidth, height), grey, grey, grey);
        image.SetRGB(k * partWidth, 0, 255, 0, 255);
    }
    return wxBitmap(image);
}

// The part a picture was cut from (its grey level), -1 for none.
int partOf(const wxBitmap& picture) {
    if (!picture.IsOk()) return -1;
    const wxImage image = picture.ConvertToImage();
    return image.GetRed(picture.GetWidth() / 2, picture.GetHeight() / 2) / 10 - 1;
}

class ButtonBitmapsTest : public ::testing::Test {
protected:
    ButtonBitmapsTest()
        : frame(new wxFrame(nullptr, wxID_ANY, "buttons")),
          button(new wxBitmapButton(frame, wxID_ANY, stripOf(7, 1, 7))) {}
    ~ButtonBitmapsTest() override { frame->Destroy(); }

    // The parts behind normal, hover, pressed and disabled.
    std::vector<int> pictures() const {
        return {partOf(button->GetBitmapLabel()), partOf(button->GetBitmapCurrent()),
                partOf(button->GetBitmapPressed()), partOf(button->GetBitmapDisabled())};
    }

    wxFrame* frame;
    wxBitmapButton* button;
};

struct StripCase {
    int partWidth;
    int parts;
    int cutInto;  // what the caller says the strip holds
    std::vector<int> pictures;
};

TEST_F(ButtonBitmapsTest, TheFirstFourPartsBecomeNormalHoverPressedAndDisabled) {
    const StripCase cases[] = {
        {24, 4, 4, {0, 1, 2, 3}},
        {50, 5, 5, {0, 1, 2, 3}},  // a 250-pixel cashier strip: parts at 0, 50, 100 and 150
        {84, 4, 4, {0, 1, 2, 3}},
    };
    for (const StripCase& c : cases) {
        const wxBitmap strip = stripOf(c.partWidth, c.parts, 28);
        setButtonBitmaps(&strip, button, c.cutInto);
        EXPECT_EQ(pictures(), c.pictures) << c.partWidth << " x " << c.parts;
        EXPECT_EQ(button->GetBitmapLabel().GetSize(), wxSize(c.partWidth, 28));
        EXPECT_EQ(button->GetBitmapDisabled().GetSize(), wxSize(c.partWidth, 28));
    }
}

TEST_F(ButtonBitmapsTest, EachPictureMasksTheStripsMagenta) {
    const wxBitmap strip = stripOf(24, 4, 22);
    setButtonBitmaps(&strip, button, 4);
    for (const wxBitmap& picture : {button->GetBitmapLabel(), button->GetBitmapCurrent(),
                                    button->GetBitmapPressed(), button->GetBitmapDisabled()}) {
        ASSERT_NE(picture.GetMask(), nullptr);
        const wxImage image = picture.ConvertToImage();
        ASSERT_TRUE(image.HasMask());
        EXPECT_TRUE(image.IsTransparent(0, 0));
        EXPECT_FALSE(image.IsTransparent(12, 11));
    }
}

TEST_F(ButtonBitmapsTest, NoStripNoPartsOrAShortStripLeaveWhatCannotBeCut) {
    const wxBitmap first = stripOf(24, 4, 22);
    setButtonBitmaps(&first, button, 4);
    ASSERT_EQ(pictures(), std::vector<int>({0, 1, 2, 3}));

    const wxBitmap other = stripOf(30, 2, 22);  // grey levels of parts 0 and 1 again
    setButtonBitmaps(nullptr, button, 4);
    setButtonBitmaps(&other, button, 0);
    setButtonBitmaps(&other, button, -3);
    setButtonBitmaps(&other, nullptr, 2);
    setButtonBitmaps(&other, button, 100);  // parts narrower than a pixel
    const wxBitmap broken;
    setButtonBitmaps(&broken, button, 4);
    EXPECT_EQ(button->GetBitmapLabel().GetWidth(), 24) << "nothing changed so far";

    // Two parts: normal and hover come from it, pressed and disabled stay.
    setButtonBitmaps(&other, button, 2);
    EXPECT_EQ(button->GetBitmapLabel().GetWidth(), 30);
    EXPECT_EQ(button->GetBitmapCurrent().GetWidth(), 30);
    EXPECT_EQ(button->GetBitmapPressed().GetWidth(), 24);
    EXPECT_EQ(button->GetBitmapDisabled().GetWidth(), 24);
}

}  // namespace
