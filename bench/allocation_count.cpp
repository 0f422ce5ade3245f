/*
 * Replaces the global operator new and delete so that each thread counts its own allocations.
 */
#include "allocation_count.h"

#include <cstdlib>
#include <new>

namespace {

thread_local long allocations = 0;

}  // namespace

long pebblor::AllocationCount() { return allocations; }

void* operator new(std::size_t size) {
  ++allocations;
  // malloc may answer null for zero bytes, which is no failure.
  if (void* memory = std::malloc(size == 0 ? 1 : size)) return memory;
  throw std::bad_alloc();
}

void operator delete(void* memory) noexcept { std::free(memory); }

void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }
