#pragma once

namespace pebblor {

/// Builds the managers that outlive every scene, and starts the platform's services. None of them removes a second
/// one of its kind, so only the boot scene calls this.
void BuildPersistentManagers();

}  // namespace pebblor
