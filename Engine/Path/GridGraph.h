#pragma once
// GridGraph: the nodes of one rectangular grid, each walkable or blocked, with the connected
// areas labelled so that "can a character get from here to there" is one compare.
//
// Layout: width x depth nodes of nodeSize world units, centred on `center`. Graph x runs along
// world +x and graph y along world +y; node (x, y) covers the graph points [x, x+1] x [y, y+1],
// so the graph's far x edge (graph x = width) is its right edge in the world.
// Nodes are numbered y * width + x; -1 names no node.
#include <climits>
#include <cstdint>
#include <vector>

#include "Engine/Core/Math.h"

namespace zeve::Path {

// The node count of a path that does not exist: never smaller than a real one.
inline constexpr int kUnreachable = INT_MAX;
// A graph larger than this is refused (a damaged layout would otherwise take all memory).
inline constexpr int kMaxNodes = 1 << 20;

struct GraphLayout {
  int width = 0;
  int depth = 0;
  Vector2 nodeSize{1, 1};
  Vector3 center{};

  int nodeCount() const;
  Vector3 GraphPointToWorld(Vector3 graphPoint) const;
  Vector3 WorldToGraphPoint(Vector3 world) const;
  bool operator==(const GraphLayout&) const = default;
};

// The game's answer to "may a character stand here", asked for every node centre at each scan.
class WalkabilitySource {
 public:
  virtual ~WalkabilitySource() = default;
  virtual bool IsWalkable(Vector3 nodeCentre) const = 0;
};

class GridGraph {
 public:
  // Takes a new layout; every node is blocked until scanned. Keeps its buffers when they fit.
  void Reset(const GraphLayout& layout);
  // Asks the source about nodes [first, first + count); with no source they stay blocked.
  void ScanNodes(const WalkabilitySource* source, int first, int count);
  // Labels the connected areas (4-neighbours). Run once after the last ScanNodes.
  void LabelAreas();

  const GraphLayout& layout() const { return layout_; }
  int nodeCount() const { return static_cast<int>(walkable_.size()); }
  int width() const { return layout_.width; }
  bool IsWalkable(int node) const { return node >= 0 && node < nodeCount() && walkable_[node] != 0; }
  // The connected area of a walkable node (from 1); 0 for a blocked or missing node.
  int Area(int node) const { return IsWalkable(node) ? area_[node] : 0; }
  int XOf(int node) const { return node % layout_.width; }
  int YOf(int node) const { return node / layout_.width; }
  Vector3 NodePosition(int node) const;
  // The walkable node nearest a world point: the node under the point when it is walkable, else
  // the walkable node whose centre is closest (the lower number on a tie); -1 when none is.
  int Nearest(Vector3 point) const;
  // The up to four walkable neighbours of a node, in the order +x, -x, +y, -y; returns how many.
  int Neighbours(int node, int (&out)[4]) const;

 private:
  GraphLayout layout_;
  std::vector<std::uint8_t> walkable_;
  std::vector<int> area_;
  std::vector<int> stack_;  // labelling scratch
};

}  // namespace zeve::Path
