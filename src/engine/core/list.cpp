/*
 * Holds the parts of List that need no element type: the index error, and a bottom-up merge sort
 * that orders positions and reaches the elements only through the caller's comparison.
 */
#include "engine/core/list.h"

#include <algorithm>
#include <numeric>

#include "engine/core/error.h"

namespace pebblor::detail {

void ThrowBadIndex(int index, int count) {
  throw Error("Index " + std::to_string(index) + " is outside a list of " + std::to_string(count));
}

std::vector<int> SortedOrder(int count, const void* context, bool (*before)(const void* context, int a, int b)) {
  std::vector<int> order(count);
  std::iota(order.begin(), order.end(), 0);
  std::vector<int> merged(count);
  for (int width = 1; width < count; width *= 2) {
    for (int start = 0; start < count; start += 2 * width) {
      const int middle = std::min(start + width, count);
      const int end = std::min(middle + width, count);
      for (int out = start, left = start, right = middle; out < end; ++out) {
        // The right run wins only if its element must come before the left one, so ties keep their
        // order.
        const bool takeRight = left == middle || (right < end && before(context, order[right], order[left]));
        merged[out] = order[takeRight ? right++ : left++];
      }
    }
    order.swap(merged);
  }
  return order;
}

}  // namespace pebblor::detail
