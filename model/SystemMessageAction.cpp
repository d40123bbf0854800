/*
 * Lists a system message's values as one text, with the content last and converted by toAnsi;
 * without a model it returns a fixed text.
 */
#include "model/SystemMessageAction.h"

#include <sstream>

#include "vtl/Text.h"

std::string SystemMessageAction::toString() const {
    if (!model_) return "No Message!";
    std::ostringstream out;
    out << "msgid = " << model_->getMsgId() << "type = " << model_->getType()
        << "altertime = " << model_->getAlterTime() << "priority = " << model_->getPriority()
        << "status = " << model_->getStatus() << "content = " << vtl::toAnsi(model_->getContent());
    return out.str();
}
