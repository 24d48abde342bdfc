#pragma once
// A system library opened when it is first needed instead of when the program starts: the
// window, font, picture, sound and network libraries (and the dozens they load in turn) cost a
// headless run nothing until it uses them. The first of the names that opens counts; opening is
// tried once. Functions are found by name; callers keep them in a table of pointers typed from
// the library's own header.
#include <initializer_list>
#include <string>
#include <vector>

namespace engine {

class SharedLibrary {
public:
    SharedLibrary(std::initializer_list<const char*> names);
    ~SharedLibrary();
    SharedLibrary(const SharedLibrary&) = delete;
    SharedLibrary& operator=(const SharedLibrary&) = delete;

    // True once one of the names opened (tried at the first call only).
    bool open();
    // The function or variable of that name; null when the library is not open or lacks it.
    void* symbol(const char* name);
    // Fills `slot` with the function of that name; false when it is missing (noted in error()).
    template <class F>
    bool bind(F*& slot, const char* name) {
        slot = reinterpret_cast<F*>(symbol(name));
        if (!slot) missing(name);
        return slot != nullptr;
    }
    // Why the library or a function could not be found (empty when all went well).
    const std::string& error() const { return error_; }

private:
    void missing(const char* name);
    std::vector<std::string> names_;
    void* handle_ = nullptr;
    bool tried_ = false;
    std::string error_;
};

}  // namespace engine
