/*
 * Passes the answer 1 on to the frame if that still exists; other answers do nothing.
 */
#include "windows/frame/CloseTableCommand.h"

#include "windows/frame/QXMahjongFrame.h"

CloseTableCommand::CloseTableCommand(QXMahjongFrame* frame) : frame_(frame) {}

CloseTableCommand::~CloseTableCommand() = default;

void CloseTableCommand::onResult(int answer) {
    if (answer == 1 && frame_) frame_->requestTableClose();
}
