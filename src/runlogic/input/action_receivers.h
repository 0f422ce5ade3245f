/*
 * Declares one interface for each action map, plus a common base for the two play maps. That base
 * is inherited virtually, so a class that receives both maps holds it once and overrides each
 * shared method once. All the methods are pure, so a receiver has to define even those it ignores:
 * 22 for the Default map, and 40 for the GamePad map.
 */
#pragma once

#include "engine/input/input_action.h"

// What GameControls calls back: a method for each action of a map, which hears of every phase of that action.
namespace pebblor {

/// The actions that the two play maps have in common. A receiver of both answers each with one method.
class ISharedActions {
 public:
  virtual ~ISharedActions() = default;

  virtual void OnShared01(InputContext context) = 0;
  // Stands for the action named "RightClick", the second in both play maps; the method's name does
  // not match it.
  virtual void OnShared02(InputContext context) = 0;
  virtual void OnShared03(InputContext context) = 0;
  virtual void OnShared04(InputContext context) = 0;
  virtual void OnShared05(InputContext context) = 0;
  virtual void OnShared06(InputContext context) = 0;
  virtual void OnShared07(InputContext context) = 0;
  virtual void OnShared08(InputContext context) = 0;
  virtual void OnShared09(InputContext context) = 0;
  virtual void OnShared10(InputContext context) = 0;
  virtual void OnShared11(InputContext context) = 0;
  virtual void OnShared12(InputContext context) = 0;
  virtual void OnShared13(InputContext context) = 0;
  // Space or Enter in the Default map, the south button in the GamePad map.
  virtual void OnShared14(InputContext context) = 0;
  // Shares the left mouse button with Shared03 in the Default map, so one click concerns both
  // methods.
  virtual void OnPrimaryPress(InputContext context) = 0;
  virtual void OnPrimaryPosition(InputContext context) = 0;
  virtual void OnShared17(InputContext context) = 0;
  virtual void OnShared18(InputContext context) = 0;
  virtual void OnShared19(InputContext context) = 0;
  virtual void OnShared20(InputContext context) = 0;
  virtual void OnPointerPosition(InputContext context) = 0;
  virtual void OnShared22(InputContext context) = 0;
};

/// Receives the Default map.
class IDefaultActions : public virtual ISharedActions {};

/// Receives the GamePad map.
class IGamePadActions : public virtual ISharedActions {
 public:
  virtual void OnPad23(InputContext context) = 0;
  virtual void OnPad24(InputContext context) = 0;
  virtual void OnPad25(InputContext context) = 0;
  virtual void OnPad26(InputContext context) = 0;
  // Bound to the south button, as Shared14 is in the same map, so a receiver that acts in both
  // methods acts twice on one press.
  virtual void OnPad27(InputContext context) = 0;
  virtual void OnPad28(InputContext context) = 0;
  virtual void OnPad29(InputContext context) = 0;
  virtual void OnPad30(InputContext context) = 0;
  virtual void OnPad31(InputContext context) = 0;
  virtual void OnPad32(InputContext context) = 0;
  // The left trigger is also bound to Pad36 and to Shared17.
  virtual void OnPad33(InputContext context) = 0;
  virtual void OnPad34(InputContext context) = 0;
  virtual void OnPad35(InputContext context) = 0;
  virtual void OnPad36(InputContext context) = 0;
  virtual void OnPad37(InputContext context) = 0;
  virtual void OnPad38(InputContext context) = 0;
  // The right stick; PadAxisB is the left one. Both carry a value rather than a press.
  virtual void OnPadAxisA(InputContext context) = 0;
  virtual void OnPadAxisB(InputContext context) = 0;
};

/// Receives the UI map.
class IUIActions {
 public:
  virtual ~IUIActions() = default;

  // Stands for the action named "Point", the first of the UI map.
  virtual void OnUiPointerPosition(InputContext context) = 0;
  virtual void OnUiClick(InputContext context) = 0;
  virtual void OnUiScroll(InputContext context) = 0;
};

/// Receives the PlanetPathTool map.
class IPlanetPathToolActions {
 public:
  virtual ~IPlanetPathToolActions() = default;

  virtual void OnPathTool1(InputContext context) = 0;
  virtual void OnPathTool2(InputContext context) = 0;
  // Stands for the action named "Move", the third of its map, which is bound to the left stick.
  virtual void OnPathTool3(InputContext context) = 0;
  virtual void OnPathTool4(InputContext context) = 0;
  virtual void OnPathTool5(InputContext context) = 0;
};

}  // namespace pebblor
