#pragma once
// Pathfinder: the world's one path graph (a GridGraph) with its scans and queries. Place it in
// a scene with the graph's layout as designer values; it publishes itself as `active`.
//
// The game supplies walkability (SetWalkabilitySource) and asks for a scan after the layout
// changed. Queries answer from the last finished scan; before the first one nothing is
// walkable, so every distance is kUnreachable and nothing is connected.
//
//   Scan()       synchronous: the graph is up to date when it returns.
//   ScanAsync()  frame-sliced: from the next frame on, nodesPerStep nodes a frame, onProgress
//                (the fraction done) after each step, the new graph in use after the last step
//                and onComplete on the frame after that. A request while a scan runs is dropped
//                with a log line; its callbacks never run. A Scan() during a sliced scan
//                finishes it: the sliced scan reports completion on the next frame.
// Main thread only. Queries allocate nothing once the graph's size stopped changing.
#include <functional>
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Core/EngineState.h"
#include "Engine/Core/Fields.h"
#include "Engine/Core/MathJson.h"
#include "Engine/Path/GridGraph.h"
#include "Engine/Path/PathSearch.h"

namespace zeve::Path {

class Pathfinder : public Behaviour {
 public:
  static inline Pathfinder*& active = EngineState::Value<Pathfinder, Pathfinder*>();

  int width = 0;
  int depth = 1;
  Vector2 nodeSize{1, 1};
  Vector3 center{};
  int nodesPerStep = 64;  // nodes scanned per frame by ScanAsync
  ZEVE_FIELDS(width, depth, nodeSize, center, nodesPerStep)

  void Awake() override;
  void OnDestroy() override;
  void Update() override;

  // Borrowed, not owned: the source withdraws itself (SetWalkabilitySource(nullptr)) before it dies.
  void SetWalkabilitySource(const WalkabilitySource* source) { source_ = source; }
  const WalkabilitySource* walkabilitySource() const { return source_; }

  // The layout the next scan uses (the designer values as they stand now).
  GraphLayout layout() const { return {width, depth, nodeSize, center}; }
  // Sets the width and moves the centre so that the graph's far x edge (graph x = width) stays
  // where it is in the world; the graph grows or shrinks at its other edge. Takes effect at the
  // next scan.
  void SetWidthKeepingFarEdge(int newWidth);

  void Scan();
  bool ScanAsync(std::function<void(float)> onProgress = {}, std::function<void()> onComplete = {});
  bool isScanning() const { return sliced_.running; }

  // Queries on the last finished scan. Nodes are GridGraph numbers; -1 is none.
  const GridGraph& graph() const { return *current_; }
  int GetNearest(Vector3 point) const { return current_->Nearest(point); }
  bool IsConnected(int a, int b) const { return current_->Area(a) != 0 && current_->Area(a) == current_->Area(b); }
  // Node count of the shortest path between the nodes nearest the two points, both counted;
  // kUnreachable when they are not connected.
  int PathLength(Vector3 start, Vector3 end);
  // The same, and the path's node centres in order from start to end in `path` (emptied first;
  // given room for the graph's node count, so a kept vector never grows again).
  int FindPath(Vector3 start, Vector3 end, std::vector<Vector3>& path);

 private:
  struct SlicedScan {
    bool running = false;
    bool finished = false;  // the new graph is in use; completion is reported next frame
    int requestFrame = 0;
    int next = 0;
    std::function<void(float)> onProgress;
    std::function<void()> onComplete;
  };
  void Step();
  void Swap();

  const WalkabilitySource* source_ = nullptr;
  GridGraph graphs_[2];
  GridGraph* current_ = &graphs_[0];
  GridGraph* building_ = &graphs_[1];
  PathSearch search_;
  std::vector<int> nodes_;  // FindPath scratch
  SlicedScan sliced_;
};

}  // namespace zeve::Path
