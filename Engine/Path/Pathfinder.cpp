/*
 * Holds two graphs: queries read current_ while a scan fills building_, and Swap exchanges them
 * only after the areas are labelled, so a half-scanned graph is never queried. Scan does the whole
 * job in one call; ScanAsync only prepares it, and Update then runs one Step a frame with the
 * position kept in sliced_.
 */
#include "Engine/Path/Pathfinder.h"

#include <algorithm>
#include <utility>

#include "Engine/Core/ComponentFactory.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Time.h"

namespace zeve::Path {

ZEVE_REGISTER_COMPONENT(Pathfinder);

void Pathfinder::Awake() { active = this; }

void Pathfinder::OnDestroy() {
  // Another Pathfinder may have taken over as active since; its registration must survive this
  // one's end.
  if (active == this) active = nullptr;
}

void Pathfinder::SetWidthKeepingFarEdge(int newWidth) {
  GraphLayout before = layout();
  Vector3 farEdge = before.GraphPointToWorld({static_cast<float>(before.width), 0, 0});
  width = newWidth;
  GraphLayout after = layout();
  // Measured with the old centre still in place, so the difference is exactly the shift the width
  // change caused.
  Vector3 moved = after.GraphPointToWorld({static_cast<float>(after.width), 0, 0});
  center = center + (farEdge - moved);
}

void Pathfinder::Swap() {
  std::swap(current_, building_);
}

void Pathfinder::Scan() {
  building_->Reset(layout());
  building_->ScanNodes(source_, 0, building_->nodeCount());
  building_->LabelAreas();
  Swap();
  // The full scan has reused the sliced scan's graph. Marking that scan finished keeps Step from
  // scanning on into the graph just retired and leaves it only the completion to report.
  if (sliced_.running && !sliced_.finished) {
    sliced_.finished = true;
    if (sliced_.onProgress) sliced_.onProgress(1.0f);
  }
}

bool Pathfinder::ScanAsync(std::function<void(float)> onProgress, std::function<void()> onComplete) {
  if (sliced_.running) {
    Log::Warning("Path: a scan is already running; this scan request is dropped");
    return false;
  }
  sliced_ = SlicedScan{};
  sliced_.running = true;
  sliced_.requestFrame = Time::frameCount;
  sliced_.onProgress = std::move(onProgress);
  sliced_.onComplete = std::move(onComplete);
  building_->Reset(layout());
  return true;
}

void Pathfinder::Update() {
  if (sliced_.running && Time::frameCount > sliced_.requestFrame) Step();
}

void Pathfinder::Step() {
  if (sliced_.finished) {
    // The callback is moved out and the state cleared first, so onComplete sees isScanning() false
    // and may start another ScanAsync.
    std::function<void()> done = std::move(sliced_.onComplete);
    sliced_ = SlicedScan{};
    if (done) done();
    return;
  }
  int total = building_->nodeCount();
  // At least one node a step, or a zero or negative nodesPerStep would never finish.
  int count = std::max(1, nodesPerStep);
  building_->ScanNodes(source_, sliced_.next, count);
  // With 150 nodes and 64 a step, next goes 64, 128, 150: the third step swaps, the fourth reports
  // completion.
  sliced_.next = std::min(total, sliced_.next + count);
  if (sliced_.next >= total) {
    building_->LabelAreas();
    Swap();
    sliced_.finished = true;
  }
  float progress = total > 0 ? static_cast<float>(sliced_.next) / static_cast<float>(total) : 1.0f;
  if (sliced_.onProgress) sliced_.onProgress(progress);
}

int Pathfinder::PathLength(Vector3 start, Vector3 end) {
  return search_.Find(*current_, current_->Nearest(start), current_->Nearest(end));
}

int Pathfinder::FindPath(Vector3 start, Vector3 end, std::vector<Vector3>& path) {
  path.clear();
  // Room for the longest possible path up front: walkers ask every few steps and must not allocate.
  const size_t most = static_cast<size_t>(current_->nodeCount());
  if (nodes_.capacity() < most) nodes_.reserve(most);
  if (path.capacity() < most) path.reserve(most);
  int count = search_.Find(*current_, current_->Nearest(start), current_->Nearest(end), &nodes_);
  for (int node : nodes_) path.push_back(current_->NodePosition(node));
  return count;
}

}  // namespace zeve::Path
