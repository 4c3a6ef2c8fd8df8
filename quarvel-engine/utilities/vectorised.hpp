#pragma once

// Compiles a function's loops for each vector width, and lets the loader pick the widest that the
// processor has. Nothing is fused or reordered, so every version gives the same numbers.
// Such a function must not throw: GCC loses exceptions on their way through the dispatcher.
#if defined(__x86_64__) && defined(__ELF__)
#define QUARVEL_VECTORISED __attribute__((target_clones("avx512f", "avx2", "default")))
#else
#define QUARVEL_VECTORISED
#endif
