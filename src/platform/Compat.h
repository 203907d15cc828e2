#pragma once
// What the two standard libraries we build with do not share. The browser build's libc++ has
// coroutines only under std::experimental; the names the game uses are brought into std, so
// the game's code reads the same on both.
#if __has_include(<coroutine>)
#include <coroutine>
#else
#include <experimental/coroutine>
namespace std {
using std::experimental::coroutine_handle;
using std::experimental::coroutine_traits;
using std::experimental::suspend_always;
using std::experimental::suspend_never;
}  // namespace std
#endif
