#pragma once

// The module's one object of a class: made on first use, deleted when the
// module unloads (destroy). A plain pointer, so that no destructor of the
// holder runs behind the unload's back.
template <class T>
class ModuleSingleton {
public:
    static T& instance() {
        if (!object_) object_ = new T;
        return *object_;
    }
    static void destroy() {
        delete object_;
        object_ = nullptr;
    }

private:
    static inline T* object_ = nullptr;
};
