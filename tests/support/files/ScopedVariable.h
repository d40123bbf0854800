#pragma once
// An environment variable of the test process, set or unset for the guard's
// lifetime and given back as it was (unset when it was) at the end; `changed`,
// when given, runs after each change (tzset for TZ).
#include <stdlib.h>

#include <optional>
#include <string>

class ScopedVariable {
public:
    // `value` null: the variable is unset.
    ScopedVariable(std::string name, const char* value, void (*changed)() = nullptr)
        : name_(std::move(name)), changed_(changed) {
        if (const char* old = getenv(name_.c_str())) previous_ = old;
        assign(value);
    }
    ~ScopedVariable() { assign(previous_ ? previous_->c_str() : nullptr); }
    ScopedVariable(const ScopedVariable&) = delete;
    ScopedVariable& operator=(const ScopedVariable&) = delete;

private:
    void assign(const char* value) {
        if (value)
            setenv(name_.c_str(), value, 1);
        else
            unsetenv(name_.c_str());
        if (changed_) changed_();
    }

    std::string name_;
    void (*changed_)();
    std::optional<std::string> previous_;
};
