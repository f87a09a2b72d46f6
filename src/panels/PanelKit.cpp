/*
 * Defines the single caption text that the panel code shares.
 */
#include "panels/PanelKit.h"

namespace panels {

const char* const kHallTitle = "Lumo麻將館";

}  // namespace panels
