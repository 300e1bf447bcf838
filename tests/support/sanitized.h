#pragma once
// Whether these tests were built with a sanitizer (scripts/sanitize.sh):
// AddressSanitizer, or ThreadSanitizer. Their shadow memory, their own
// allocator and their slower code break bounds of memory and time measured on
// the plain build, so those bounds are not checked there.
#include "platform/simd_clones.h"

#if defined(__SANITIZE_ADDRESS__)
#define ZV_ADDRESS_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ZV_ADDRESS_SANITIZER 1
#endif
#endif

#if defined(ZV_THREAD_SANITIZER)
// ThreadSanitizer cannot follow a child forked from a process that runs
// threads once the child starts threads of its own (the save's do): the tests
// that fork such a child do not run there.
constexpr bool BUILT_WITH_THREAD_SANITIZER = true;
#else
constexpr bool BUILT_WITH_THREAD_SANITIZER = false;
#endif

constexpr bool BUILT_WITH_SANITIZERS =
#if defined(ZV_ADDRESS_SANITIZER)
    true ||
#endif
    BUILT_WITH_THREAD_SANITIZER;
