#pragma once

namespace engine {

// How the C library hands out large blocks while art is decoded, and after.
//
// Decoded images are megabytes each and freed as soon as their texture
// stands. glibc raises its mmap threshold past every large block freed, so
// later images would come from the heap and stay with the process when freed,
// by a different amount in every run. While art is decoded, each large block
// is mapped alone and goes back to the system when freed. Afterwards large
// blocks come from the heap again: the software renderer makes and frees
// scratch surfaces in its draws, and mapping each afresh would fault in new
// pages many times a frame. Elsewhere than on glibc both do nothing.
void returnLargeBlocksWhenFreed();
void reuseLargeBlocks();

}  // namespace engine
