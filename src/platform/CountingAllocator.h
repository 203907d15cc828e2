#pragma once
// Every allocation made through new, counted: the benchmark shows what a steady frame
// allocates, and tests check that a path allocates nothing. This replaces the program's
// operator new and delete, so exactly one file of each program includes it. Sanitizer builds
// keep their own, which check that every form is freed by its partner, and count nothing.
#include <atomic>
#include <cstdlib>
#include <new>

namespace tw::counting {

inline std::atomic<long> allocations{0};

#ifdef __SANITIZE_ADDRESS__
constexpr bool kCounts = false;
#else
constexpr bool kCounts = true;
inline void* counted(std::size_t size) noexcept {
    allocations.fetch_add(1, std::memory_order_relaxed);
    return std::malloc(size ? size : 1);
}
#endif

}  // namespace tw::counting

#ifndef __SANITIZE_ADDRESS__
// All the forms that pair with each other.
void* operator new(std::size_t size) {
    if (void* p = tw::counting::counted(size)) return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size) {
    if (void* p = tw::counting::counted(size)) return p;
    throw std::bad_alloc();
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept { return tw::counting::counted(size); }
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept { return tw::counting::counted(size); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }
#endif
