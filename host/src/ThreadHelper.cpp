/*
 * Runs run() on a thread of its own, started by Create and waited for by join, and keeps running_
 * as the sign that it is still at work.
 */
#include "vtl/ThreadHelper.h"

#include <system_error>

namespace vtl {

ThreadHelper::~ThreadHelper() { join(); }

int ThreadHelper::Create() {
    // A thread that has finished still counts until it is joined, so join must come before a
    // second Create.
    if (thread_.joinable()) return 1;
    // Set before the thread starts; set afterwards, it could overwrite the false that a quick
    // run() has already left.
    running_ = true;
    try {
        thread_ = std::thread([this] {
            run();
            running_ = false;
        });
    } catch (const std::system_error&) {
        running_ = false;
        return 2;  // the system gave no thread
    }
    return 0;
}

void ThreadHelper::join() {
    // A thread cannot wait for its own end, so a call from inside run() returns at once and leaves
    // the thread to be joined by another.
    if (thread_.joinable() && thread_.get_id() != std::this_thread::get_id()) thread_.join();
}

}  // namespace vtl
