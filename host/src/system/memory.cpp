#include "host/system/memory.h"

#include <new>

void* SM_alloc(std::size_t bytes) { return ::operator new(bytes); }

void SM_free(void* memory) { ::operator delete(memory); }
