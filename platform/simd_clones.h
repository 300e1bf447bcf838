// Functions marked ZV_WIDE_SIMD are compiled twice, for any x86-64 and for
// AVX2; the processor's own is chosen when the program starts, by a resolver
// that runs while the program is being loaded, before any sanitizer's runtime
// is ready. ThreadSanitizer instruments that resolver, which then crashes
// before main: built with it, such functions are compiled once, for any x86-64.
#pragma once

#if defined(__SANITIZE_THREAD__)
#define ZV_THREAD_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(thread_sanitizer)
#define ZV_THREAD_SANITIZER 1
#endif
#endif

#if defined(__x86_64__) && defined(__ELF__) && !defined(ZV_THREAD_SANITIZER)
#define ZV_WIDE_SIMD __attribute__((target_clones("avx2", "default")))
#else
#define ZV_WIDE_SIMD
#endif
