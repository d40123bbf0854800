#pragma once
#include <string>

#include "scene/tblObject.h"

class SessionInfo;
class TourAction;
class TournamentStatus;

// The line of a tournament notice, centred low on the table.
class tblTourAction : public tblObject {
public:
    static constexpr float kDepth = -120.0f;

    std::string className() const override { return "tblTourAction"; }
    void draw() override;
    void onCreate() override {}
    void update() override {}

    // The module's text of the notice; the status and the session info may
    // be null. A notice that needs the session info keeps the old text
    // without one.
    void makeActionText(const TourAction& notice, const TournamentStatus* status,
                        const SessionInfo* info);
    const std::wstring& getText() const { return text_; }

private:
    std::wstring text_;
};
