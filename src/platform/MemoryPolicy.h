#pragma once
// How the process asks the C library to handle its large buffers. A picture decoded and
// uploaded as a texture (a city map's background, every visit) is a few megabytes that live
// for a moment. By default glibc raises its threshold for serving such blocks from the heap
// each time one is freed, after which they come from the heap instead and the freed space,
// caught between small long-lived blocks, is never given back: the resident size creeps up
// day after day. Fixing the threshold keeps large blocks in their own mappings, returned to
// the system when freed. Called first thing by the game and the harness.
namespace karvo {

void ReturnLargeBuffersToTheSystem();

}  // namespace karvo
