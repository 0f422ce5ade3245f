/*
 * Gathers flat shapes into batches that share a draw state. Both ways of adding go through
 * BatchFor, which drops unseen shapes, picks or opens a batch and notes the shape's bounds there;
 * the caller then appends vertices and indices. The bounds decide whether later shapes may join an
 * older batch without changing what is painted over what.
 */
#include "engine/graphics/draw_list.h"

#include <algorithm>

#include "engine/graphics/active_list.h"
#include "engine/graphics/material.h"
#include "engine/graphics/texture.h"

namespace pebblor {
namespace {

/// How many batches back a shape looks for one that it can join.
constexpr int kLookBack = 32;

bool SameState(const DrawState& a, const DrawState& b) {
  return a.texture == b.texture && a.mode == b.mode && a.clip == b.clip && a.material == b.material;
}

// Needs at least one vertex; BatchFor turns empty shapes away first.
Rect BoundsOf(std::span<const DrawVertex> vertices) {
  Vec2 min = vertices.front().position;
  Vec2 max = min;
  for (const DrawVertex& vertex : vertices) {
    min = glm::min(min, vertex.position);
    max = glm::max(max, vertex.position);
  }
  return Rect::FromMinMax(min, max);
}

// Walks back from the newest batch. For cards with labels that don't touch their neighbours, the
// second card passes over the first label's batch and joins the first card's. The result points
// into `batches` and is good until that vector grows.
DrawBatch* FindOpenBatch(std::vector<DrawBatch>& batches, const DrawState& state, const Rect& shape) {
  const int count = static_cast<int>(batches.size());
  for (int i = count - 1; i >= std::max(0, count - kLookBack); --i) {
    DrawBatch& batch = batches[i];
    // The state is compared before the overlap, because a shape may cover others in its own batch:
    // it is appended, and so painted, after them.
    if (SameState(batch.state, state)) return &batch;
    // The newest shapes are the likeliest to lie under this one.
    if (std::any_of(batch.shapes.rbegin(), batch.shapes.rend(), [&](Rect other) { return other.Overlaps(shape); })) {
      break;
    }
  }
  return nullptr;
}

}  // namespace

void DrawList::Add(const DrawState& state, std::span<const DrawVertex> vertices,
                   std::span<const std::uint32_t> indices) {
  DrawBatch* batch = BatchFor(state, vertices);
  if (!batch) return;
  const auto first = static_cast<std::uint32_t>(batch->vertices.size());
  batch->vertices.insert(batch->vertices.end(), vertices.begin(), vertices.end());
  // The given indices count from the shape's first vertex, so they are moved past the vertices
  // already in the batch.
  for (const std::uint32_t index : indices) batch->indices.push_back(first + index);
}

void DrawList::AddQuads(const DrawState& state, std::span<const DrawVertex> corners) {
  DrawBatch* batch = BatchFor(state, corners);
  if (!batch) return;
  auto first = static_cast<std::uint32_t>(batch->vertices.size());
  batch->vertices.insert(batch->vertices.end(), corners.begin(), corners.end());
  // Corners 0 to 3 become the triangles 0 1 2 and 0 2 3. Fewer than four corners left at the end
  // get no indices.
  for (; first + 4 <= batch->vertices.size(); first += 4) {
    batch->indices.insert(batch->indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
  }
}

/// Notes the shape in the batch that it belongs to. A shape of which nothing would be seen has none.
DrawBatch* DrawList::BatchFor(const DrawState& state, std::span<const DrawVertex> vertices) {
  if (vertices.empty()) return nullptr;
  Rect shape = BoundsOf(vertices);
  if (state.clip) {
    if (!state.clip->Overlaps(shape)) return nullptr;
    // Just the visible part counts for overlaps, so hidden parts don't keep later shapes from
    // joining. The vertices themselves aren't cut.
    shape = shape.Intersection(*state.clip);
  }
  DrawBatch* batch = FindOpenBatch(batches, state, shape);
  if (!batch) {
    batch = &batches.emplace_back();
    batch->state = state;
  }
  batch->shapes.push_back(shape);
  return batch;
}

void DrawSurface::OnEnable() { ActiveList<DrawSurface>::Add(this); }

void DrawSurface::OnDisable() { ActiveList<DrawSurface>::Remove(this); }

}  // namespace pebblor
