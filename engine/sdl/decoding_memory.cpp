#include "engine/sdl/decoding_memory.hpp"

#include <cstdlib>  // any header of the C library says whether it is glibc

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace engine {

#ifdef __GLIBC__
namespace {

// glibc's own starting thresholds, and the ceiling its raised mmap threshold
// stops at on 64 bits, with the trim threshold it then keeps: twice that.
constexpr int mappedAlone = 128 * 1024;
constexpr int heapUpTo = 32 * 1024 * 1024;

}  // namespace

// What the heap holds free goes back first: a large block could be cut from it.
void returnLargeBlocksWhenFreed() {
    mallopt(M_MMAP_THRESHOLD, mappedAlone);
    mallopt(M_TRIM_THRESHOLD, mappedAlone);
    malloc_trim(0);
}

void reuseLargeBlocks() {
    mallopt(M_MMAP_THRESHOLD, heapUpTo);
    mallopt(M_TRIM_THRESHOLD, 2 * heapUpTo);
}
#else
void returnLargeBlocksWhenFreed() {}
void reuseLargeBlocks() {}
#endif

}  // namespace engine
