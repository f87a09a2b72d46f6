/*
 * Builds the SDL parts; of the options, only the depth goes to a part.
 */
#include "platform/sdl/SdlBundle.h"

namespace platform::sdl {

Bundle::Bundle(const BundleOptions& options) : platform::Bundle(options), display(options.depth) {}

std::unique_ptr<Bundle> MakeBundle(const BundleOptions& options) { return std::make_unique<Bundle>(options); }

}  // namespace platform::sdl
