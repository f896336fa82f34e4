// Hot loops of the image operations are plain loops the compiler vectorises.
// On x86-64 with GCC each such function is also compiled for AVX2 and the
// best version is picked when the program starts, so one binary runs on any
// x86-64 and uses the wide registers where they exist.
#pragma once

#if defined(__GNUC__) && !defined(__clang__) && defined(__x86_64__)
#define ZEFRIN_VECTOR_CLONES __attribute__((target_clones("avx2", "default")))
#else
#define ZEFRIN_VECTOR_CLONES
#endif
