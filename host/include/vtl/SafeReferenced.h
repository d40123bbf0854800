/*
 * Shares ownership of heap objects through a count kept inside the object: a SafePtr takes a
 * reference when built from a pointer and drops it when destroyed, so SafePtrs made separately
 * from one raw pointer still agree.
 */
#pragma once
#include <atomic>
#include <utility>

namespace vtl {

// Intrusive, thread-safe reference count. A new object starts at 0; the
// first SafePtr (or explicit ref) takes it to 1, and unref at 0 deletes it.
class SafeReferenced {
public:
    SafeReferenced() = default;
    // The copy has no holders yet, so it must not inherit the source's count.
    SafeReferenced(const SafeReferenced&) : count_(0) {}
    SafeReferenced& operator=(const SafeReferenced&) { return *this; }
    virtual ~SafeReferenced() = default;

    void ref() const { count_.fetch_add(1, std::memory_order_relaxed); }
    void unref() const {
        // fetch_sub returns the count before the decrement, so 1 means the last holder; acq_rel
        // makes other holders' earlier writes visible to the destructor.
        if (count_.fetch_sub(1, std::memory_order_acq_rel) == 1) delete this;
    }
    int refCount() const { return count_.load(std::memory_order_acquire); }

private:
    mutable std::atomic<int> count_{0};
};

template <class T>
class SafePtr {
public:
    SafePtr() = default;
    SafePtr(T* p) : p_(p) { if (p_) p_->ref(); }  // NOLINT: implicit like the host's
    SafePtr(const SafePtr& o) : p_(o.p_) { if (p_) p_->ref(); }
    SafePtr(SafePtr&& o) noexcept : p_(o.p_) { o.p_ = nullptr; }
    template <class U>
    SafePtr(const SafePtr<U>& o) : p_(o.get()) { if (p_) p_->ref(); }
    ~SafePtr() { if (p_) p_->unref(); }

    SafePtr& operator=(SafePtr o) noexcept { std::swap(p_, o.p_); return *this; }
    // The temporary refs p before the old pointer is released, so reassigning a solely held object
    // counts 1, 2, 1 instead of deleting it.
    SafePtr& operator=(T* p) { SafePtr(p).swap(*this); return *this; }

    void swap(SafePtr& o) noexcept { std::swap(p_, o.p_); }
    void reset() { SafePtr().swap(*this); }
    T* get() const { return p_; }
    T* operator->() const { return p_; }
    T& operator*() const { return *p_; }
    explicit operator bool() const { return p_ != nullptr; }
    bool operator==(const SafePtr& o) const { return p_ == o.p_; }
    bool operator!=(const SafePtr& o) const { return p_ != o.p_; }

private:
    T* p_ = nullptr;
};

}  // namespace vtl

using vtl::SafePtr;
