#include "engine/runtime/SharedLibrary.h"

#include <dlfcn.h>

namespace engine {

std::unique_ptr<SharedLibrary> SharedLibrary::Open(std::initializer_list<const char*> names, std::string& error) {
    error.clear();
    for (const char* name : names) {
        // Its symbols stay its own: nothing loaded later binds to them by accident.
        // Never unmapped: what its start-up allocated stays reachable from its data,
        // instead of reading as leaked once the library is gone.
        if (void* handle = dlopen(name, RTLD_NOW | RTLD_LOCAL | RTLD_NODELETE))
            return std::unique_ptr<SharedLibrary>(new SharedLibrary(handle, name));
        const char* why = dlerror();
        if (!error.empty()) error += "; ";
        error += why ? why : std::string("cannot load ") + name;
    }
    if (error.empty()) error = "no library named";
    return nullptr;
}

SharedLibrary::~SharedLibrary() { dlclose(handle_); }

void* SharedLibrary::Symbol(const char* symbol) const { return dlsym(handle_, symbol); }

}  // namespace engine
