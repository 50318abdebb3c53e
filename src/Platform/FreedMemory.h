// Memory the allocator keeps after it was freed: a thread's arena holds freed pages for its own
// later allocations, which after a one-time burst of work may never come.
#pragma once

#include <malloc.h>

namespace FreedMemory {

// Gives the calling thread's arena's free pages, and the main heap's, back to the system. Costs a
// walk of the free lists: for after a burst, off any thread that draws.
inline void giveBack()
{
    malloc_trim(0);
}

} // namespace FreedMemory
