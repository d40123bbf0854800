#pragma once
#include <string>

#include "model/ClientAction.h"
#include "vtl/SystemMessage.h"

// A system message of the lobby, handed to the views.
class SystemMessageAction : public ClientAction {
public:
    explicit SystemMessageAction(vtl::SystemMessageModel* model)
        : ClientAction(kNoOrigin, CAT_SYSMSG), model_(model) {}

    vtl::SystemMessageModel* getModel() const { return model_.get(); }

    // "No Message!" without a model; else its values one after the other.
    std::string toString() const override;

private:
    SafePtr<vtl::SystemMessageModel> model_;
};
