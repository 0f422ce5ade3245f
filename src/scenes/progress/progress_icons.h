#pragma once

namespace pebblor {

/// The icons of what a planet can hold, of the milestone categories, and of the marks that an item can bear.
void RegisterProgressIcons();

}  // namespace pebblor
