#include "engine/SharedLibrary.h"

#include <dlfcn.h>

namespace engine {

SharedLibrary::SharedLibrary(std::initializer_list<const char*> names) : names_(names.begin(), names.end()) {}

// Left open: a library's code may still run at the program's end (its own exit handlers).
SharedLibrary::~SharedLibrary() = default;

bool SharedLibrary::open() {
    if (tried_) return handle_ != nullptr;
    tried_ = true;
    for (const auto& name : names_) {
        handle_ = ::dlopen(name.c_str(), RTLD_NOW | RTLD_LOCAL);
        if (handle_) return true;
        const char* why = ::dlerror();
        if (!error_.empty()) error_ += "; ";
        error_ += why ? why : name;
    }
    return false;
}

void* SharedLibrary::symbol(const char* name) {
    if (!open()) return nullptr;
    ::dlerror();
    return ::dlsym(handle_, name);
}

void SharedLibrary::missing(const char* name) {
    if (!error_.empty()) error_ += "; ";
    error_ += std::string("no function ") + name;
}

}  // namespace engine
