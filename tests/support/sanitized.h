#pragma once
// Whether these tests were built with AddressSanitizer (scripts/sanitize.sh).
// Its shadow memory and its slower code break bounds of memory and time
// measured on the plain build, so those bounds are not checked there.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool BUILT_WITH_SANITIZERS = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool BUILT_WITH_SANITIZERS = true;
#else
constexpr bool BUILT_WITH_SANITIZERS = false;
#endif
#else
constexpr bool BUILT_WITH_SANITIZERS = false;
#endif
