// The host's allocator, for arrays that cross the library's exported interface.
#pragma once

#include <cstddef>

void* SM_alloc(std::size_t bytes);
void SM_free(void* memory);
