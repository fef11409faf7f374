#pragma once
// A shared library opened at run time, for the optional facilities a start
// need not pay for (the mixer and its decoders, the HTTP client and its TLS
// and protocol stack): the process maps them the first time they are used.
//
//   std::string why;
//   auto lib = SharedLibrary::Open({"libfoo.so.1"}, why);
//   if (lib && lib->Bind(fooInit, "foo_init", why)) ...
//
// A library stays mapped for as long as its object lives; the facilities keep
// theirs for the whole process (their own threads and exit handlers may still
// run code from it).
#include <initializer_list>
#include <memory>
#include <string>

namespace engine {

class SharedLibrary {
public:
    // The first of `names` that loads (a file name is looked up as the
    // dynamic loader looks up a dependency); null with `error` set otherwise.
    static std::unique_ptr<SharedLibrary> Open(std::initializer_list<const char*> names, std::string& error);
    ~SharedLibrary();
    SharedLibrary(const SharedLibrary&) = delete;
    SharedLibrary& operator=(const SharedLibrary&) = delete;

    const std::string& name() const { return name_; }
    // The address of a symbol of the library or of the libraries it needs; null if absent.
    void* Symbol(const char* symbol) const;

    // Sets `fn` to the symbol; false with `error` naming it when it is absent.
    template <class Fn>
    bool Bind(Fn*& fn, const char* symbol, std::string& error) const {
        fn = reinterpret_cast<Fn*>(Symbol(symbol));
        if (!fn) error = name_ + " has no " + symbol;
        return fn != nullptr;
    }

private:
    SharedLibrary(void* handle, std::string name) : handle_(handle), name_(std::move(name)) {}
    void* handle_;
    std::string name_;
};

}  // namespace engine
