#pragma once

#if defined(__SANITIZE_ADDRESS__)
#define PANTRIO_MEMORY_INSTRUMENTED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define PANTRIO_MEMORY_INSTRUMENTED 1
#endif
#endif

// How many times longer a time bound of a test may take: the address sanitizer slows the code
// it measures several times over.
#ifdef PANTRIO_MEMORY_INSTRUMENTED
constexpr int kInstrumentedSlowdown = 4;
#else
constexpr int kInstrumentedSlowdown = 1;
#endif
