#pragma once

namespace kinshade {

// Registers the program's bundled resources (icon, help pages); safe to call more than once.
void RegisterResources();

}  // namespace kinshade
