#pragma once
#include <atomic>
#include <thread>

namespace vtl {

// A worker thread that runs run() once. Create() starts it (0 on success);
// the thread is joined by join() or at destruction, never killed.
class ThreadHelper {
public:
    ThreadHelper() = default;
    ThreadHelper(const ThreadHelper&) = delete;
    ThreadHelper& operator=(const ThreadHelper&) = delete;
    virtual ~ThreadHelper();

    int Create();
    void join();
    bool isRunning() const { return running_.load(); }

    // Milliseconds a caller waits for the thread at shutdown before asking
    // it to stop (onForceKill); the thread is still joined.
    int getWait() const { return wait_; }
    void setWait(int ms) { wait_ = ms; }

protected:
    virtual void run() = 0;
    virtual void onForceKill() {}

private:
    std::thread thread_;
    std::atomic<bool> running_{false};
    int wait_ = 0;
};

}  // namespace vtl
