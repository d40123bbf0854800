#pragma once
// A message box handler that keeps every answer it is given.
#include <vector>

#include "vtl/GlobalUI.h"

class RecordedAnswer : public vtl::MessageBoxCallback {
public:
    explicit RecordedAnswer(std::vector<int>& answers) : answers_(answers) {}
    void onResult(int answer) override { answers_.push_back(answer); }

private:
    std::vector<int>& answers_;
};
