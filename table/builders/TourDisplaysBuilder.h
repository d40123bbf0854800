#pragma once
#include <memory>

#include "scene/tblAnimation.h"
#include "table/view/TableBuilder.h"
#include "table/widgets/InfoPanels.h"

class tblTourAction;
struct TableFacts;

// The tournament's displays between hands: the line of the latest notice,
// which rises and stays a while (in the tournament-action slot), and the
// tournament information panel (in the tournament-info slot).
class TourDisplaysBuilder : public TableBuilder {
public:
    static constexpr int kNoticeMs = 15000;
    static constexpr int kRiseMs = 5000;
    static constexpr int kRise = 90;

    using TableBuilder::TableBuilder;
    ~TourDisplaysBuilder() override;

    void build(BuilderSlot slot) override;

    tblTourAction* noticeLine() const { return line_; }
    tblAnimation* noticeAnimation() const { return rise_.get(); }
    tblTourInfo* tourInfo() const { return info_; }

    // The tournament information panel's figures; false when it is not shown.
    static bool tourInfoFigures(const TableFacts& facts, PanelFigures& figures);

private:
    void buildTourAction();
    void buildTourInfo();

    tblTourAction* line_ = nullptr;
    std::unique_ptr<tblAnimation> rise_;
    tblTourInfo* info_ = nullptr;
};
