/*
 * Steps through a sprite sheet by moving the texture offset of the renderer's own material.
 * OnStarted scales the node and texture to one cell and shows the top left one; OnFrameStep then
 * waits 1 / fps seconds and calls NextCell. isEnd stops the steps, after a failed start or the
 * last cell of a single run.
 */
#include "battle/presentation/scenery/frame_animation.h"

#include "platform/core/clock.h"
#include "platform/core/log.h"
#include "platform/render/renderer.h"
#include "platform/scene/fields.h"

void FrameAnimation::DeclareFields(Fields& fields) {
  fields("rowCount", rowCount)("colCount", colCount)("fps", fps)("isLoop", isLoop)("Is_XZ_Plane",
                                                                                   Is_XZ_Plane);
  fields("manualScale", manualScale)("manualScaleX", manualScaleX)("manualScaleY", manualScaleY);
  fields("manualScaleZ", manualScaleZ)("TexName", TexName);
}

void FrameAnimation::OnStarted() {
  cur_render = GetNode().Get<platform::Renderer>();
  const auto sheet = cur_render ? cur_render->OwnMaterial()->MainTexture() : nullptr;
  if (!sheet || rowCount < 1 || colCount < 1) {
    isEnd = true;
    return platform::Log::WarningOnce("FrameAnimation on " + Name() +
                                      " needs a renderer with a texture, and at least one row and column");
  }
  // A 512 by 256 sheet with 4 columns and 2 rows has 128 by 128 cells, so the aspect is 1 and the
  // texture scale (0.25, 0.5).
  const Vec2 cells(colCount, rowCount), cell = Vec2(sheet->Width(), sheet->Height()) / cells;
  FitScale(cell.x / cell.y);
  cur_render->OwnMaterial()->SetTextureScale(1.f / cells);
  curRow = rowCount - 1;
  ShowCell();
}

void FrameAnimation::OnFrameStep() {
  if (isEnd || !cur_render) return;
  // An fps of 0 makes the wait infinite, so the first cell stays.
  if (curTime < lastTime + 1 / fps) {
    curTime += platform::Clock::Delta();
  } else {
    NextCell();
  }
}

void FrameAnimation::FitScale(float cellAspect) {
  const Vec3 scale = GetNode().LocalScale();
  const float x = scale.x * manualScale * manualScaleX;
  GetNode().SetLocalScale(
      Is_XZ_Plane ? Vec3(x, scale.y * manualScaleY, manualScaleZ * manualScale * (scale.z / cellAspect))
                  : Vec3(x, manualScaleY * manualScale * (scale.y / cellAspect), scale.z * manualScaleZ));
}

void FrameAnimation::NextCell() {
  if (++curCol >= colCount) {
    curCol = 0;
    --curRow;
  }
  if (curRow < 0) {
    isEnd = !isLoop;
    // Returning before ShowCell leaves the last cell on the material.
    if (isEnd) return;
    curRow = rowCount - 1;
  }
  ShowCell();
  lastTime = curTime;
}

void FrameAnimation::ShowCell() {
  // In a sheet of 4 columns and 2 rows, column 1 of row 1 gives the offset (0.25, 0.5).
  cur_render->OwnMaterial()->SetTextureOffset(Vec2(curCol, curRow) / Vec2(colCount, rowCount));
}
