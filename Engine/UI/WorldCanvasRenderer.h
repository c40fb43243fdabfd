#pragma once
// WorldCanvasRenderer: draws a world-space canvas on its object among the world's renderers
// (its sorting layer and order), for every camera that sees it.
#include "Engine/Render/Renderer.h"
#include "Engine/UI/UIBatch.h"

namespace zeve {

class Canvas;

class WorldCanvasRenderer : public Renderer {
 public:
  void Render(const RenderView& view) override;

 private:
  UIBatch batch_;
};

}  // namespace zeve
