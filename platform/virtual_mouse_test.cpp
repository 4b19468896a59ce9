#include "platform/virtual_mouse.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

using A = MouseReport::Action;

TEST(VirtualMouse, MovesByTheDistanceBetweenReports) {
  VirtualMouse mouse;
  mouse.Place(319, 95);  // column 40, row 12
  mouse.Apply({A::kMove, 0, 5, 5});  // the first report only gives a reference
  EXPECT_EQ(mouse.State().x, 319);
  mouse.Apply({A::kMove, 0, 6, 5});
  EXPECT_EQ(mouse.State().x, 327);
  mouse.Place(319, 95);  // back to the centre; the next move counts from there
  mouse.Apply({A::kMove, 0, 6, 7});
  EXPECT_EQ(mouse.State().x, 319);
  EXPECT_EQ(mouse.State().y, 111);
  mouse.Apply({A::kMove, 0, 1, 200});  // stays on the screen
  EXPECT_EQ(mouse.State().x, 279);
  EXPECT_EQ(mouse.State().y, 199);
}

TEST(VirtualMouse, ButtonsFollowPressAndRelease) {
  VirtualMouse mouse;
  mouse.Apply({A::kPress, 1, 1, 1});
  mouse.Apply({A::kPress, 2, 1, 1});
  EXPECT_EQ(mouse.State().buttons, 3);
  mouse.Apply({A::kRelease, 1, 1, 1});
  EXPECT_EQ(mouse.State().buttons, 2);
  mouse.Apply({A::kRelease, 0, 1, 1});
  EXPECT_EQ(mouse.State().buttons, 0);
  mouse.Apply({A::kMove, 4, 2, 1});  // a drag with the middle button
  EXPECT_EQ(mouse.State().buttons, 4);
}

// The cell of a press is kept as reported, whatever the pointer did.
TEST(VirtualMouse, PressKeepsItsCell) {
  VirtualMouse mouse;
  mouse.Apply({A::kMove, 0, 70, 20});
  mouse.Apply({A::kPress, 1, 7, 3});
  mouse.Apply({A::kMove, 1, 9, 4});
  mouse.Apply({A::kRelease, 1, 9, 4});
  EXPECT_EQ(mouse.State().pressColumn, 7);
  EXPECT_EQ(mouse.State().pressRow, 3);
}

}  // namespace
}  // namespace platform
