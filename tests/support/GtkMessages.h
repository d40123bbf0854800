#pragma once
// GTK's own messages, caught while a test lasts, and GTK made to lay a window
// out now: for tests that show windows and must hear no word from GTK.
#include <gtest/gtest.h>

#include <wx/window.h>

#include <dlfcn.h>

#include <cstring>
#include <mutex>
#include <string>
#include <vector>

// GTK's warnings and criticals while one lasts, as GTK logs them: GLib's
// one log writer of the process, installed the first time, hands every
// message on as GLib's own writer would, and keeps those.
class GtkMessages {
public:
    GtkMessages() {
        installWriter();
        std::lock_guard<std::mutex> lock(mutex());
        current() = this;
    }
    ~GtkMessages() {
        std::lock_guard<std::mutex> lock(mutex());
        current() = nullptr;
    }
    GtkMessages(const GtkMessages&) = delete;
    GtkMessages& operator=(const GtkMessages&) = delete;

    std::string text() const {
        std::lock_guard<std::mutex> lock(mutex());
        std::string all;
        for (const std::string& line : lines_) all += line + "\n";
        return all;
    }
    bool installed() const { return writerInstalled(); }

private:
    struct Field {
        const char* key;
        const void* value;
        long length;
    };
    using Writer = int (*)(int level, const Field* fields, size_t count, void* data);
    using SetWriter = void (*)(Writer writer, void* data, void (*destroy)(void*));
    static constexpr int kCritical = 1 << 3, kWarning = 1 << 4;

    static std::mutex& mutex() {
        static std::mutex m;
        return m;
    }
    static GtkMessages*& current() {
        static GtkMessages* capture = nullptr;
        return capture;
    }
    static bool& writerInstalled() {
        static bool installed = false;
        return installed;
    }
    static Writer defaultWriter() {
        static const auto writer = reinterpret_cast<Writer>(dlsym(RTLD_DEFAULT, "g_log_writer_default"));
        return writer;
    }
    static std::string fieldOf(const Field* fields, size_t count, const char* key) {
        for (size_t i = 0; i < count; ++i)
            if (std::strcmp(fields[i].key, key) == 0 && fields[i].value)
                return fields[i].length < 0 ? std::string(static_cast<const char*>(fields[i].value))
                                            : std::string(static_cast<const char*>(fields[i].value), fields[i].length);
        return std::string();
    }
    static int write(int level, const Field* fields, size_t count, void* data) {
        if (level & (kCritical | kWarning)) {
            std::lock_guard<std::mutex> lock(mutex());
            if (current())
                current()->lines_.push_back(fieldOf(fields, count, "GLIB_DOMAIN") + ": " +
                                            fieldOf(fields, count, "MESSAGE"));
        }
        return defaultWriter()(level, fields, count, data);
    }
    static void installWriter() {
        static const bool once = [] {
            const auto set = reinterpret_cast<SetWriter>(dlsym(RTLD_DEFAULT, "g_log_set_writer_func"));
            if (!set || !defaultWriter()) return false;
            set(&GtkMessages::write, nullptr, nullptr);
            return true;
        }();
        writerInstalled() = once;
    }

    std::vector<std::string> lines_;
};

// Has GTK do now what it has pending for the window (a list measures its
// rows when idle) and lay it out, as it would before its next frame.
inline void layOutNow(wxWindow& window) {
    using Iteration = int (*)(void* context, int mayBlock);
    using CheckResize = void (*)(void* container);
    static const auto iteration = reinterpret_cast<Iteration>(dlsym(RTLD_DEFAULT, "g_main_context_iteration"));
    static const auto checkResize = reinterpret_cast<CheckResize>(dlsym(RTLD_DEFAULT, "gtk_container_check_resize"));
    ASSERT_NE(iteration, nullptr);
    ASSERT_NE(checkResize, nullptr);
    for (int pending = 0; pending < 1000 && iteration(nullptr, 0); ++pending) {
    }
    checkResize(window.GetHandle());
}
