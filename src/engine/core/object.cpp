#include "engine/core/object.h"

#include <algorithm>

#include "engine/core/error.h"

namespace pebblor {
namespace {

using detail::Anchor;

Anchor* newestInUse = nullptr;

/// Never destroyed, because static references are still being released while the process exits.
std::vector<Anchor*>& Unreferenced() {
  static auto* const anchors = new std::vector<Anchor*>();
  return *anchors;
}

void DeleteIfUnused(Anchor* anchor) {
  if (!anchor->object && anchor->strong == 0 && anchor->weak == 0) delete anchor;
}

void Link(Anchor* anchor) {
  anchor->older = newestInUse;
  if (newestInUse) newestInUse->newer = anchor;
  newestInUse = anchor;
}

void Unlink(Anchor* anchor) {
  if (anchor->older) anchor->older->newer = anchor->newer;
  (anchor->newer ? anchor->newer->older : newestInUse) = anchor->older;
}

}  // namespace

namespace detail {

void OnUnreferenced(Anchor* anchor) {
  if (anchor->object) {
    Unreferenced().push_back(RetainWeak(anchor));
  } else {
    DeleteIfUnused(anchor);
  }
}

void ReleaseWeak(Anchor* anchor) {
  if (anchor && --anchor->weak == 0) DeleteIfUnused(anchor);
}

void ThrowEmpty(const std::type_info& pointerType, bool freed) {
  std::string type = TypeName(pointerType);
  type.erase(type.find_last_not_of("* ") + 1);
  throw Error(freed ? "The " + type + " went with its scene" : "Empty reference to " + type);
}

}  // namespace detail

Object::Object() : lifetime(new Anchor{.object = this}) { Link(lifetime); }

Object::~Object() {
  Unlink(lifetime);
  lifetime->object = nullptr;
  lifetime->alive = false;
  if (!lifetime->counted) --lifetime->strong;
  DeleteIfUnused(lifetime);
}

void FreeUnreferencedObjects() {
  // Freeing one object releases others, which join the end of the list.
  auto& anchors = Unreferenced();
  for (size_t i = 0; i < anchors.size(); ++i) {
    Anchor* anchor = anchors[i];
    if (anchor->strong == 0) delete anchor->object;
    detail::ReleaseWeak(anchor);
  }
  anchors.clear();
}

bool FreeReferencedObject(Object& object) {
  const Anchor* anchor = object.LifetimeAnchor();
  if (anchor->coroutines > 0 || !anchor->counted) return false;
  delete &object;
  return true;
}

std::vector<std::string> DescribeObjectsInUse() {
  std::vector<std::string> names;
  for (const Anchor* anchor = newestInUse; anchor; anchor = anchor->older) {
    const Object& object = *anchor->object;
    names.push_back(TypeName(typeid(object)));
  }
  std::reverse(names.begin(), names.end());
  return names;
}

}  // namespace pebblor
