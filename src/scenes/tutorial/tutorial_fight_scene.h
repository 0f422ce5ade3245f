#pragma once

namespace pebblor {

/// The guided fight for newcomers: three boards, two tinted dice, and the guide's messages over them. It plays its
/// own script of fights and leads into the tutorial run when that is done.
void BuildTutorialFightScene();

}  // namespace pebblor
