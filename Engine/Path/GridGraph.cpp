/*
 * Turns a rectangular layout into numbered nodes, records which can be stood on and floods them
 * into labelled areas. Reset comes first, since it sizes the two arrays the rest index by node
 * number. ScanNodes can then fill the flags in slices, but it leaves the labels alone, so
 * LabelAreas has to follow the last slice before areas are compared.
 */
#include "Engine/Path/GridGraph.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "Engine/Core/Log.h"

namespace zeve::Path {

int GraphLayout::nodeCount() const {
  if (width <= 0 || depth <= 0) return 0;
  // The product is taken in 64 bits because a size such as 65536 x 65536 would overflow an int
  // before the limit could refuse it.
  if (static_cast<long long>(width) * depth > kMaxNodes) return 0;
  return width * depth;
}

Vector3 GraphLayout::GraphPointToWorld(Vector3 p) const {
  // With width 10, node size 2 and centre 0, graph x 0 lands at -10 and graph x 10 at +10.
  return {center.x + (p.x - width * 0.5f) * nodeSize.x, center.y + (p.y - depth * 0.5f) * nodeSize.y, center.z};
}

Vector3 GraphLayout::WorldToGraphPoint(Vector3 w) const {
  // A zero node size counts as 1 here, which avoids dividing by zero.
  float sx = nodeSize.x != 0 ? nodeSize.x : 1;
  float sy = nodeSize.y != 0 ? nodeSize.y : 1;
  return {(w.x - center.x) / sx + width * 0.5f, (w.y - center.y) / sy + depth * 0.5f, 0};
}

void GridGraph::Reset(const GraphLayout& layout) {
  layout_ = layout;
  int n = layout.nodeCount();
  if (n == 0 && layout.width > 0 && layout.depth > 0)
    Log::Error("Path: a graph of " + std::to_string(layout.width) + " x " + std::to_string(layout.depth) +
               " nodes is too large; it has no nodes until a smaller size is set");
  if (n == 0) layout_.width = layout_.depth = 0;
  walkable_.assign(n, 0);
  area_.assign(n, 0);
}

void GridGraph::ScanNodes(const WalkabilitySource* source, int first, int count) {
  // Clamped to the graph: of 100 nodes, first 90 with count 20 scans 90 to 99.
  int end = first + count < nodeCount() ? first + count : nodeCount();
  for (int i = first < 0 ? 0 : first; i < end; ++i)
    walkable_[i] = source && source->IsWalkable(NodePosition(i)) ? 1 : 0;
}

int GridGraph::Neighbours(int node, int (&out)[4]) const {
  int x = XOf(node), y = YOf(node), w = layout_.width, n = 0;
  // The x tests stop a step from wrapping between rows: at width 4, node 3 + 1 is node 4, the
  // start of the next row.
  if (x + 1 < w && walkable_[node + 1]) out[n++] = node + 1;
  if (x > 0 && walkable_[node - 1]) out[n++] = node - 1;
  if (y + 1 < layout_.depth && walkable_[node + w]) out[n++] = node + w;
  if (y > 0 && walkable_[node - w]) out[n++] = node - w;
  return n;
}

void GridGraph::LabelAreas() {
  std::fill(area_.begin(), area_.end(), 0);
  stack_.clear();
  stack_.reserve(nodeCount());
  int label = 0;
  for (int start = 0; start < nodeCount(); ++start) {
    if (!walkable_[start] || area_[start] != 0) continue;
    area_[start] = ++label;
    stack_.push_back(start);
    while (!stack_.empty()) {
      int node = stack_.back();
      stack_.pop_back();
      int around[4];
      for (int k = 0, n = Neighbours(node, around); k < n; ++k)
        if (area_[around[k]] == 0) {
          // Labelled when pushed, not when popped, so a node enters the stack at most once and the
          // reserved size is enough.
          area_[around[k]] = label;
          stack_.push_back(around[k]);
        }
    }
  }
}

Vector3 GridGraph::NodePosition(int node) const {
  return layout_.GraphPointToWorld({XOf(node) + 0.5f, YOf(node) + 0.5f, 0});
}

int GridGraph::Nearest(Vector3 point) const {
  if (nodeCount() == 0) return -1;
  Vector3 g = layout_.WorldToGraphPoint(point);
  // The far edges are excluded, as a floored x equal to width would index the next row.
  if (g.x >= 0 && g.y >= 0 && g.x < layout_.width && g.y < layout_.depth) {
    int under = static_cast<int>(std::floor(g.y)) * layout_.width + static_cast<int>(std::floor(g.x));
    if (walkable_[under]) return under;
  }
  int best = -1;
  float bestDistance = 0;
  for (int i = 0; i < nodeCount(); ++i) {
    if (!walkable_[i]) continue;
    Vector3 c = NodePosition(i);
    float dx = c.x - point.x, dy = c.y - point.y;
    float d = dx * dx + dy * dy;
    if (best < 0 || d < bestDistance) {
      best = i;
      bestDistance = d;
    }
  }
  return best;
}

}  // namespace zeve::Path
