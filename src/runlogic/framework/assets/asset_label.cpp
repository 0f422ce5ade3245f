/*
 * Label text comes from the enumerator, so renaming one changes what loads.
 */
#include "runlogic/framework/assets/asset_label.h"

#include "engine/core/enum_names.h"

namespace pebblor {

std::string LabelText(AssetLabel label) { return EnumName(label); }

}  // namespace pebblor
