/*
 * Checks where rectangles end up after UISystem::Update has run the layout, from plain anchors up
 * to nested groups. Anchors, pivots and the canvas scale fix a rectangle; layout groups then place
 * their children, and a content size fitter sizes the group from what they need. Most results are
 * read as screen corners in pixels with y down, on a 1920 by 1080 screen whose centre is 960, 540.
 * The last test checks that an unchanged interface is not laid out again.
 */
#include <gtest/gtest.h>

#include "Engine/UI/LayoutGroup.h"
#include "UIFixture.h"

namespace zeve::test {
namespace {

class LayoutTest : public UIFixture {
 protected:
  // A grid 400 wide hung by its top-left corner from the canvas centre: cells 100×80 with gaps of
  // 10×20, and 5 of padding on every side but the right.
  GameObject& Grid(GridConstraint constraint, int count) {
    // The height of 10 is only a start value; the tests add a fitter that replaces it.
    GameObject& grid = Node("Grid", nullptr, {0, 0}, {400, 10});
    RectTransform::Of(grid)->SetPivot({0, 1});
    auto& g = grid.AddComponent<GridLayoutGroup>();
    g.cellSize = {100, 80};
    g.spacing = {10, 20};
    // The order is left, right, top, bottom, unlike the image border, which goes left, bottom,
    // right, top.
    g.padding = {5, 0, 5, 5};
    g.constraint = constraint;
    g.constraintCount = count;
    return grid;
  }
};

struct AnchorCase {
  const char* name;
  float interfaceScale;
  // The size is added to the span between the anchors, so it is the full size where they coincide
  // and a negative inset where they stretch.
  Vector2 anchorMin, anchorMax, pivot, pos, size;
  // Expected screen corners: left, top, right, bottom (pixels, y down).
  float left, top, right, bottom;
};

TEST_F(LayoutTest, AnchorsAndPivotsPlaceRectanglesUnderEachCanvasScale) {
  // Offsets are in canvas units, which the scale turns into pixels. At 1.5 the canvas is 1280 by
  // 720: the upper-right case ends 10 units from the right edge, at 1270 * 1.5 = 1905, and is 150
  // pixels wide, so it starts at 1755.
  const AnchorCase cases[] = {
      {"centre at scale 1", 1, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {200, 100}, 860, 490, 1060, 590},
      {"lower-left pivot at scale 1", 1, {0, 0}, {0, 0}, {0, 0}, {10, 20}, {100, 50}, 10, 1010, 110, 1060},
      {"stretch with insets at scale 1", 1, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-40, -20}, 20, 10, 1900, 1070},
      {"centre at scale 1.5", 1.5f, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {200, 100}, 810, 465, 1110, 615},
      {"upper-right pivot at scale 1.5", 1.5f, {1, 1}, {1, 1}, {1, 1}, {-10, -10}, {100, 100}, 1755, 15, 1905, 165},
      {"stretch at scale 2", 2, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}, 0, 0, 1920, 1080},
      {"right half at scale 2", 2, {0.5f, 0}, {1, 1}, {0, 0.5f}, {20, 0}, {-40, 0}, 1000, 0, 1880, 1080},
  };
  GameObject& go = Node("Box");
  go.AddComponent<Image>();
  RectTransform& rt = *RectTransform::Of(go);
  for (const AnchorCase& c : cases) {
    SCOPED_TRACE(c.name);
    UISystem::SetInterfaceScale(c.interfaceScale);
    rt.SetAnchors(c.anchorMin, c.anchorMax);
    rt.SetPivot(c.pivot);
    rt.SetAnchoredPosition(c.pos);
    rt.SetSizeDelta(c.size);
    UISystem::Update();
    EXPECT_FLOAT_EQ(canvas->scaleFactor(), c.interfaceScale);
    Vector2 k[4];
    rt.GetScreenCorners(k);
    // Corner 0 is the lower left, 1 the upper left and 2 the upper right.
    EXPECT_NEAR(k[0].x, c.left, 0.01f);
    EXPECT_NEAR(k[1].y, c.top, 0.01f);
    EXPECT_NEAR(k[2].x, c.right, 0.01f);
    EXPECT_NEAR(k[0].y, c.bottom, 0.01f);
  }
}

TEST_F(LayoutTest, ScreenOfAnotherShapeMatchesWidthAndHeightHalfway) {
  UISystem::SetScreenSize(1280, 1080);  // narrower than the reference
  UISystem::Update();
  // Halfway is the geometric mean of the two ratios: the height ratio is 1, so the root of 1280 /
  // 1920 remains, about 0.816. The canvas is then about 1568 units wide, not 1280.
  float expected = std::sqrt(1280.0f / 1920.0f);
  EXPECT_NEAR(canvas->scaleFactor(), expected, 1e-4f);
  EXPECT_NEAR(RectTransform::Of(*root)->rect().w, 1280 / expected, 0.01f);
}

TEST_F(LayoutTest, RotatedAndScaledChildMapsThroughItsTransform) {
  GameObject& go = Box("Box", nullptr, {0, 0}, {200, 100});
  go.transform().localRotationZ = 90;
  go.transform().localScale = {2, 2, 1};
  UISystem::Update();
  Vector2 k[4];
  RectTransform::Of(go)->GetScreenCorners(k);
  // Lower-left (-100, -50) → scaled (-200, -100) → turned a quarter: (100, -200).
  EXPECT_NEAR(k[0].x, 960 + 100, 0.01f);
  EXPECT_NEAR(k[0].y, 540 + 200, 0.01f);
  // Turned and doubled, the box reaches 100 to each side and 200 up and down. This point would be
  // outside without the turn and the next one inside, so the pair shows that the rotation is
  // applied.
  EXPECT_TRUE(RectTransform::Of(go)->ContainsScreenPoint({960 + 90, 540 - 190}));
  EXPECT_FALSE(RectTransform::Of(go)->ContainsScreenPoint({960 + 190, 540}));
}

TEST_F(LayoutTest, VerticalGroupPlacesChildrenWithPaddingAndSpacingAndTheFitterSizesIt) {
  GameObject& list = Node("List", nullptr, {0, 0}, {300, 10});
  RectTransform& lrt = *RectTransform::Of(list);
  // With the pivot on the top edge the fitted list grows downwards and its top stays at the canvas
  // centre, which the expected tops rely on.
  lrt.SetPivot({0.5f, 1});
  auto& g = list.AddComponent<VerticalLayoutGroup>();
  g.padding = {10, 20, 30, 40};
  g.spacing = 5;
  g.childForceExpandWidth = true;
  auto& fit = list.AddComponent<ContentSizeFitter>();
  fit.verticalFit = FitMode::PreferredSize;
  float heights[3] = {50, 70, 30};
  std::vector<RectTransform*> items;
  for (float h : heights) {
    GameObject& it = Box("Item", &list);
    auto& le = it.AddComponent<LayoutElement>();
    le.preferredHeight = h;
    le.flexibleWidth = 1;
    items.push_back(RectTransform::Of(it));
  }
  UISystem::Update();
  EXPECT_FLOAT_EQ(lrt.rect().h, 30 + 50 + 5 + 70 + 5 + 30 + 40);
  // Top of the list at the canvas centre; items go down from the top padding.
  float expectTop[3] = {540 + 30, 540 + 30 + 55, 540 + 30 + 55 + 75};
  for (int i = 0; i < 3; ++i) {
    Vector2 k[4];
    items[i]->GetScreenCorners(k);
    EXPECT_NEAR(k[1].y, expectTop[i], 0.01f) << i;
    EXPECT_NEAR(k[1].x, 960 - 150 + 10, 0.01f) << i;
    EXPECT_NEAR(k[2].x - k[1].x, 300 - 30, 0.01f) << "width between the side paddings";
    EXPECT_NEAR(k[0].y - k[1].y, heights[i], 0.01f);
  }
}

TEST_F(LayoutTest, HorizontalGroupSharesSpareWidthByFlexibleWeight) {
  GameObject& row = Node("Row", nullptr, {0, 0}, {500, 100});
  auto& g = row.AddComponent<HorizontalLayoutGroup>();
  g.spacing = 10;
  g.padding = {5, 5, 0, 0};
  g.childForceExpandHeight = true;
  float flex[2] = {1, 3};
  std::vector<RectTransform*> cells;
  for (float f : flex) {
    GameObject& c = Box("Cell", &row);
    auto& le = c.AddComponent<LayoutElement>();
    le.preferredWidth = 40;
    le.flexibleWidth = f;
    cells.push_back(RectTransform::Of(c));
  }
  UISystem::Update();
  // Of the 500, 400 is spare. Weights 1 and 3 share it as 100 and 300, so the cells are 140 and
  // 340 wide, and with the gap and padding they fill the row again.
  float spare = 500 - 10 - 10 - 80;  // padding, spacing, preferred widths
  EXPECT_NEAR(cells[0]->rect().w, 40 + spare * 0.25f, 0.01f);
  EXPECT_NEAR(cells[1]->rect().w, 40 + spare * 0.75f, 0.01f);
  EXPECT_NEAR(cells[0]->rect().h, 100, 0.01f) << "controlled height fills the row";
}

TEST_F(LayoutTest, GridFillsRowsOfFixedColumnsAndFitsItsHeight) {
  GameObject& grid = Grid(GridConstraint::FixedColumnCount, 3);
  grid.AddComponent<ContentSizeFitter>().verticalFit = FitMode::PreferredSize;
  std::vector<RectTransform*> cells;
  for (int i = 0; i < 7; ++i) cells.push_back(RectTransform::Of(Box("Cell", &grid)));
  UISystem::Update();
  // Seven cells in three columns need three rows, the last with a single cell: 5 + 240 + 40 + 5 =
  // 290.
  EXPECT_FLOAT_EQ(RectTransform::Of(grid)->rect().h, 5 + 3 * 80 + 2 * 20 + 5);
  Vector2 k[4];
  // Index 4 is row 1, column 1, one pitch of 110 across and one of 100 down, gaps included.
  cells[4]->GetScreenCorners(k);  // second row, second column
  EXPECT_NEAR(k[1].x, 960 + 5 + 110, 0.01f);
  EXPECT_NEAR(k[1].y, 540 + 5 + 100, 0.01f);
}

// Every cell, the first included, sits at its column and row for each constraint, and a fitted
// grid takes the size of the columns and rows it uses.
TEST_F(LayoutTest, GridPlacesEveryCellForEachConstraint) {
  struct Case {
    const char* name;
    GridConstraint constraint;
    int count, cells;
    bool fitWidth;  // else 400 wide
    int columns, rows;
  };
  // A fixed row count sets the columns by rounding up, and the rows follow from those. Six cells
  // in four rows need two columns, which fill only three rows, so the grid is three rows high. The
  // flexible grid has 395 left after padding: three columns take 320, four would take 430.
  const Case cases[] = {
      {"three fixed columns", GridConstraint::FixedColumnCount, 3, 7, true, 3, 3},
      {"two fixed rows", GridConstraint::FixedRowCount, 2, 5, true, 3, 2},
      {"four fixed rows of six cells", GridConstraint::FixedRowCount, 4, 6, true, 2, 3},
      {"one fixed row", GridConstraint::FixedRowCount, 1, 4, true, 4, 1},
      {"three fixed rows, full", GridConstraint::FixedRowCount, 3, 6, true, 2, 3},
      {"flexible in 400", GridConstraint::Flexible, 0, 7, false, 3, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GameObject& grid = Grid(c.constraint, c.count);
    auto& fitter = grid.AddComponent<ContentSizeFitter>();
    fitter.verticalFit = FitMode::PreferredSize;
    if (c.fitWidth) fitter.horizontalFit = FitMode::PreferredSize;
    std::vector<RectTransform*> cells;
    for (int i = 0; i < c.cells; ++i) cells.push_back(RectTransform::Of(Box("Cell", &grid)));
    UISystem::Update();
    const RectF& box = RectTransform::Of(grid)->rect();
    if (c.fitWidth) {
      // Only the left padding is added, because the right one is 0.
      EXPECT_FLOAT_EQ(box.w, 5 + c.columns * 100 + (c.columns - 1) * 10);
    }
    EXPECT_FLOAT_EQ(box.h, 5 + c.rows * 80 + (c.rows - 1) * 20 + 5);
    for (int i = 0; i < c.cells; ++i) {
      Vector2 k[4];
      cells[static_cast<size_t>(i)]->GetScreenCorners(k);
      // Cells run along the rows under every constraint, fixed row counts included, so column and
      // row are the remainder and quotient by the column count.
      EXPECT_NEAR(k[1].x, 960 + 5 + (i % c.columns) * 110, 0.01f) << "cell " << i;
      EXPECT_NEAR(k[1].y, 540 + 5 + (i / c.columns) * 100, 0.01f) << "cell " << i;
      EXPECT_NEAR(cells[static_cast<size_t>(i)]->rect().w, 100, 0.01f) << "cell " << i;
    }
    Object::Destroy(&grid);
    world.Step();
  }
}

TEST_F(LayoutTest, UnchangedInterfaceDoesNotLayOutAgain) {
  Box("A");
  UISystem::Update();
  auto runs = UISystem::LayoutRuns();
  // Nothing has changed since the update, so five frames must add no layout run; a single moved
  // child then costs exactly one.
  for (int i = 0; i < 5; ++i) Frame();
  EXPECT_EQ(UISystem::LayoutRuns(), runs);
  RectTransform::Of(*root->children()[0])->SetAnchoredPosition({5, 5});
  UISystem::Update();
  EXPECT_EQ(UISystem::LayoutRuns(), runs + 1);
}

}  // namespace
}  // namespace zeve::test
