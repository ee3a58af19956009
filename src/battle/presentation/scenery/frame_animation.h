#pragma once

#include "foundation/engine_types.h"

namespace platform {
class Renderer;
}

/// Plays the sprite sheet on its renderer's material from the top row down, each row left to right, and
/// scales its node to the shape of a cell.
class FrameAnimation : public Component {
 public:
  void DeclareFields(Fields& fields) override;
  void OnStarted() override;
  void OnFrameStep() override;

  int32_t rowCount = 1, colCount = 1;
  float fps = 25;
  float manualScale = 1, manualScaleX = 1, manualScaleY = 1, manualScaleZ = 1;
  bool isLoop = true;
  bool Is_XZ_Plane = true;           ///< The picture lies flat, so its height runs along z.
  std::string TexName = "_MainTex";  ///< Templates may carry it; the sheet is always the main texture.

 private:
  void FitScale(float cellAspect);
  void NextCell();
  void ShowCell();

  Handle<platform::Renderer> cur_render;
  float curTime = 0, lastTime = 0;
  int32_t curRow = 0, curCol = 0;  ///< Rows count from the bottom.
  bool isEnd = false;
};
