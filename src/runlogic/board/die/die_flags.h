#pragma once

namespace pebblor {

/// The switches of one die. They are not saved: a restored die starts from these values.
struct DieFlags {
  bool gearSlotOpen = true;     ///< The die may be given gear.
  bool upgradesEnabled = true;  ///< The die may be upgraded.
  bool gearMark = false;        ///< Set by a gear that has taken effect.
  bool knockedOut = false;      ///< The die was dismissed from the party.
  bool spare = false;
  bool removed = false;  ///< Holds the die on its cell until the next turn closes.
};

}  // namespace pebblor
