#pragma once
// How the process keeps the memory it lets go.

// Blocks of 128 KiB and more are taken from the system and given back to it
// whole when they are freed. By default the allocator raises that bound to
// the size of the largest block freed so far, up to 32 MiB: once a long
// text's buffer has gone, the buffers that grow after it (a document's text,
// the word tracking's maps) come from the heap, where the space each leaves
// as it moves on stays with the process. The programs that hold long texts
// call this first thing in main.
void ReturnLargeBlocksToSystem();

// The bytes the allocator has handed out and not had back: small blocks and
// those taken from the system whole (0 where the allocator cannot tell).
long long HeapBytesInUse();
