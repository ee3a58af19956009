/*
 * Passes drags, wheel turns and pans on to a scroll view while there is one and the component is
 * live, and refreshes that view at start, later enablings and releases.
 */
#include "ui/lists/my_drag_scroll_view.h"

#include "platform/scene/fields.h"
#include "platform/widgets/scrolling/scroll_view.h"

void MyDragScrollView::OnPress(bool pressed) {
  if (!pressed && Forwards()) FindScrollView();
}

void MyDragScrollView::OnDrag(Vec2) {
  if (Forwards()) scrollView->Drag();
}

void MyDragScrollView::OnScroll(float delta) {
  if (Forwards()) scrollView->Scroll(delta);
}

void MyDragScrollView::OnPan(Vec2 delta) {
  if (Forwards()) scrollView->Pan(delta);
}

void MyDragScrollView::DeclareFields(Fields& fields) {
  fields("scrollView", scrollView)("draggablePanel", draggablePanel_);
}

void MyDragScrollView::OnEnabled() {
  if (draggablePanel_) scrollView = std::exchange(draggablePanel_, {});
  if (HasStarted()) FindScrollView();
}

void MyDragScrollView::FindScrollView() {
  const Handle<platform::ScrollView> above = GetNode().GetInParents<platform::ScrollView>();
  // A view set from outside differs from both the last found one and the one above, so it stays.
  if (!scrollView || scrollView == found_ || scrollView == above) scrollView = found_ = above;
}
