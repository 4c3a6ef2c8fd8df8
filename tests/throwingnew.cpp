// Preloaded ahead of the address sanitizer, whose operator new ends the process where it should
// throw. Its non-throwing forms return null instead, and check all the same.

#include <new>

namespace {

void* required(void* memory) {
    if (memory == nullptr)
        throw std::bad_alloc();
    return memory;
}

} // namespace

[[gnu::visibility("default")]] void* operator new(std::size_t size) {
    return required(operator new(size, std::nothrow));
}

[[gnu::visibility("default")]] void* operator new[](std::size_t size) {
    return required(operator new[](size, std::nothrow));
}
