#pragma once

// Load-time guard: a static of the library runs `pre` when it is built and
// `post` when it is destroyed at unload. Either may be null.
class PrePostRun {
public:
    using Function = bool (*)();

    PrePostRun(Function pre, Function post);
    ~PrePostRun();
    PrePostRun(const PrePostRun&) = delete;
    PrePostRun& operator=(const PrePostRun&) = delete;

private:
    Function post_;
};
