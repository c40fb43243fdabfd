/*
 * Tests the grid graph, the search over it and the Pathfinder component that scans it, all on maps
 * drawn as text. The lower tests scan a map into a graph directly and ask for node counts, areas
 * and nearest nodes. The fixture tests go through the component, where a map edit shows only after
 * the next scan, and where a sliced scan advances with each world step, reporting progress and
 * later completion through callbacks.
 */
#include "Engine/Path/Pathfinder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Engine/Core/Log.h"
#include "support/TestWorld.h"

namespace zeve::Path {
namespace {

// A map drawn as text, top row first: '.' walkable, '#' blocked. Node size 1, graph centred on
// the origin, so node (x, y) has its centre at (x + 0.5 - w/2, y + 0.5 - h/2).
class TextMap : public WalkabilitySource {
 public:
  explicit TextMap(std::vector<std::string> rows) : rows_(std::move(rows)) {}
  GraphLayout Layout() const { return {Width(), Depth(), {1, 1}, {}}; }
  bool IsWalkable(Vector3 c) const override {
    // Undoes At(): on a map 5 wide, x = -2 gives -2 + 2.5 = 0.5, cut to column 0.
    int x = static_cast<int>(c.x + Width() * 0.5f), y = static_cast<int>(c.y + Depth() * 0.5f);
    if (x < 0 || y < 0 || x >= Width() || y >= Depth()) return false;
    // Rows are stored top first while y counts from the bottom, so y = 0 picks the last row.
    return rows_[static_cast<size_t>(Depth() - 1 - y)][static_cast<size_t>(x)] == '.';
  }
  void Set(int x, int y, char c) { rows_[static_cast<size_t>(Depth() - 1 - y)][static_cast<size_t>(x)] = c; }
  Vector3 At(int x, int y) const { return {x + 0.5f - Width() * 0.5f, y + 0.5f - Depth() * 0.5f, 0}; }
  int Width() const { return static_cast<int>(rows_[0].size()); }
  int Depth() const { return static_cast<int>(rows_.size()); }

 private:
  std::vector<std::string> rows_;
};

// The order matters: Reset sizes the graph, ScanNodes marks what is walkable, and LabelAreas
// groups the nodes from those marks.
GridGraph Scanned(const TextMap& map) {
  GridGraph g;
  g.Reset(map.Layout());
  g.ScanNodes(&map, 0, g.nodeCount());
  g.LabelAreas();
  return g;
}

TEST(PathSearchTest, NodeCountsOnAMapWithAWall) {
  TextMap map({
      ".....",
      ".###.",
      "..#..",
  });
  GridGraph g = Scanned(map);
  PathSearch search;
  // Nodes are numbered row by row from the bottom left: on this 5 wide map (4, 2) is 2 * 5 + 4 =
  // 14.
  auto node = [&](int x, int y) { return y * g.width() + x; };
  struct Case {
    int from, to, count;
  } cases[] = {
      {node(0, 0), node(0, 0), 1},               // same node: one
      {node(0, 0), node(1, 0), 2},               // neighbours: both counted
      {node(0, 0), node(3, 0), 10},              // round the wall over the top row
      {node(0, 0), node(2, 0), kUnreachable},    // a blocked target
      {node(2, 1), node(0, 0), kUnreachable},    // a blocked start
      {-1, node(0, 0), kUnreachable},            // no node
      {node(4, 0), node(4, 2), 3},
  };
  // Counts include both ends, and steps go sideways or up and down only. From (0, 0) to (3, 0) the
  // way is up two, right four, down two and left one: 9 steps, 10 nodes.
  for (const Case& c : cases) EXPECT_EQ(search.Find(g, c.from, c.to), c.count) << c.from << " -> " << c.to;

  // Starts with a stray entry to show that Find replaces the contents; a failed search must leave
  // the vector empty too.
  std::vector<int> path{42};
  EXPECT_EQ(search.Find(g, node(0, 0), node(0, 2), &path), 3);
  EXPECT_EQ(path, (std::vector<int>{node(0, 0), node(0, 1), node(0, 2)}));
  EXPECT_EQ(search.Find(g, node(0, 0), node(2, 1), &path), kUnreachable);
  EXPECT_TRUE(path.empty());
}

TEST(GridGraphTest, AreasAndNearestNodes) {
  TextMap map({
      "..#..",
      "..#..",
  });
  GridGraph g = Scanned(map);
  // Area 0 is kept for blocked nodes, so a walkable node has to get some other number.
  EXPECT_NE(g.Area(0), 0);
  EXPECT_EQ(g.Area(0), g.Area(6));  // (0, 0) and (1, 1)
  EXPECT_NE(g.Area(0), g.Area(4));  // across the wall
  EXPECT_EQ(g.Area(2), 0);          // the wall itself

  EXPECT_EQ(g.Nearest(map.At(1, 1)), 6);                 // the node under the point
  EXPECT_EQ(g.Nearest(map.At(1, 1) + Vector3{0.4f, 0.4f, 0}), 6);
  // Nodes 1 and 3 lie 1.1 and 0.9 away from this point, so 3 wins.
  EXPECT_EQ(g.Nearest(map.At(2, 0) + Vector3{0.1f, 0, 0}), 3);  // on the wall: the closer side
  EXPECT_EQ(g.Nearest(map.At(2, 0)), 1);                 // exactly between: the lower number
  EXPECT_EQ(g.Nearest({-40, 0.4f, 0}), 5);               // far off the graph: its nearest edge node

  // With no walkable node to offer, because the graph is empty or wholly blocked, the answer is
  // -1.
  GridGraph none;
  EXPECT_EQ(none.Nearest({}), -1);
  TextMap blocked({"##"});
  EXPECT_EQ(Scanned(blocked).Nearest({}), -1);
}

TEST(GridGraphTest, AnOversizedLayoutIsRefusedAndLogged) {
  LogCapture log;
  GridGraph g;
  // 65536 * 65536 is 2^32, more than a 32-bit int can count. The graph stays empty and still
  // answers queries.
  g.Reset({1 << 16, 1 << 16, {1, 1}, {}});
  EXPECT_EQ(g.nodeCount(), 0);
  EXPECT_EQ(g.Nearest({}), -1);
  EXPECT_TRUE(log.Contains("too large"));
}

class PathfinderTest : public ::testing::Test, public test::TestWorld {
 protected:
  PathfinderTest() {
    path = &world.Create("Path").AddComponent<Pathfinder>();
    GraphLayout l = map.Layout();
    path->width = l.width;
    path->depth = l.depth;
    path->center = l.center;
    // The map has 8 nodes, so a sliced scan takes two steps.
    path->nodesPerStep = 4;
    path->SetWalkabilitySource(&map);
  }
  TextMap map{{
      "....",
      "....",
  }};
  Pathfinder* path = nullptr;
};

TEST_F(PathfinderTest, NothingIsReachableBeforeTheFirstScan) {
  EXPECT_EQ(Pathfinder::active, path);
  EXPECT_EQ(path->GetNearest(map.At(0, 0)), -1);
  EXPECT_EQ(path->PathLength(map.At(0, 0), map.At(1, 0)), kUnreachable);
  EXPECT_FALSE(path->IsConnected(path->GetNearest(map.At(0, 0)), path->GetNearest(map.At(1, 0))));
}

TEST_F(PathfinderTest, BlockingAColumnDisconnectsAndUnblockingJoins) {
  path->Scan();
  Vector3 left = map.At(0, 0), right = map.At(3, 1);
  // Three columns and one row apart make 4 steps, so 5 nodes.
  EXPECT_EQ(path->PathLength(left, right), 5);
  map.Set(2, 0, '#');
  map.Set(2, 1, '#');
  EXPECT_EQ(path->PathLength(left, right), 5);  // answers from the last scan until the next
  path->Scan();
  EXPECT_FALSE(path->IsConnected(path->GetNearest(left), path->GetNearest(right)));
  EXPECT_EQ(path->PathLength(left, right), kUnreachable);
  map.Set(2, 1, '.');
  path->Scan();
  EXPECT_TRUE(path->IsConnected(path->GetNearest(left), path->GetNearest(right)));
  std::vector<Vector3> nodes;
  EXPECT_EQ(path->FindPath(left, right, nodes), 5);
  ASSERT_EQ(nodes.size(), 5u);
  EXPECT_EQ(nodes.front(), left);
  // Both shortest routes, by way of (1, 0) or (0, 1), have (1, 1) third, so this does not depend
  // on which one is taken.
  EXPECT_EQ(nodes[2], map.At(1, 1));  // up before the gap at (2, 1)
  EXPECT_EQ(nodes.back(), right);
}

TEST_F(PathfinderTest, SlicedScanReportsProgressThenCompletesAFrameLater) {
  path->Scan();
  // Cell (1, 0) is node 1, the one used below to tell the old graph from the new.
  map.Set(1, 0, '#');
  std::vector<float> progress;
  int completedAt = -1;
  ASSERT_TRUE(path->ScanAsync([&](float p) { progress.push_back(p); }, [&] { completedAt = Time::frameCount; }));
  EXPECT_TRUE(path->isScanning());
  EXPECT_TRUE(progress.empty());  // nothing on the requesting frame
  int start = Time::frameCount;
  world.Step();  // 4 of 8 nodes
  EXPECT_EQ(progress, (std::vector<float>{0.5f}));
  EXPECT_TRUE(path->graph().IsWalkable(1));  // the old graph still answers
  world.Step();  // the rest: the new graph is in use
  EXPECT_EQ(progress, (std::vector<float>{0.5f, 1.0f}));
  EXPECT_FALSE(path->graph().IsWalkable(1));
  EXPECT_EQ(completedAt, -1);
  EXPECT_TRUE(path->isScanning());
  // Completion gets a frame of its own: steps one and two scan, step three calls back, hence start
  // + 3.
  world.Step();
  EXPECT_EQ(completedAt, start + 3);
  EXPECT_FALSE(path->isScanning());
  world.Step(3);
  EXPECT_EQ(progress.size(), 2u);
}

TEST_F(PathfinderTest, ARequestDuringAScanIsDroppedAndLogged) {
  LogCapture log;
  int first = 0, second = 0;
  ASSERT_TRUE(path->ScanAsync({}, [&] { ++first; }));
  EXPECT_FALSE(path->ScanAsync([&](float) { ++second; }, [&] { ++second; }));
  EXPECT_EQ(log.Count("this scan request is dropped"), 1);
  // Enough frames for a scan to finish, so a dropped request's callbacks would have shown up by
  // now.
  world.Step(6);
  EXPECT_EQ(first, 1);
  EXPECT_EQ(second, 0);
  EXPECT_TRUE(path->ScanAsync({}, [&] { ++second; }));  // accepted again once the first is done
  world.Step(6);
  EXPECT_EQ(second, 1);
}

TEST_F(PathfinderTest, AFullScanDuringASlicedOneFinishesIt) {
  int completed = 0;
  std::vector<float> progress;
  ASSERT_TRUE(path->ScanAsync([&](float p) { progress.push_back(p); }, [&] { ++completed; }));
  world.Step();
  // Finishes the half-done scan at once, reporting its last progress here, while its completion
  // callback still waits for the next frame.
  path->Scan();
  EXPECT_EQ(progress, (std::vector<float>{0.5f, 1.0f}));
  EXPECT_EQ(path->PathLength(map.At(0, 0), map.At(3, 0)), 4);
  world.Step();
  EXPECT_EQ(completed, 1);
  EXPECT_FALSE(path->isScanning());
}

TEST_F(PathfinderTest, ResizingKeepsTheFarEdge) {
  GraphLayout before = path->layout();
  Vector3 edge = before.GraphPointToWorld({static_cast<float>(before.width), 0, 0});
  for (int width : {10, 1, 7}) {
    // The centre has to move with the width. From width 4 centred on 0 the right edge is at 2;
    // width 10 keeps it there with the centre at -3. Each width starts from the last one, so drift
    // would add up.
    path->SetWidthKeepingFarEdge(width);
    GraphLayout after = path->layout();
    EXPECT_EQ(after.width, width);
    EXPECT_EQ(after.depth, before.depth);
    Vector3 now = after.GraphPointToWorld({static_cast<float>(width), 0, 0});
    EXPECT_NEAR(now.x, edge.x, 1e-5f);
    EXPECT_NEAR(now.y, edge.y, 1e-5f);
  }
}

}  // namespace
}  // namespace zeve::Path
