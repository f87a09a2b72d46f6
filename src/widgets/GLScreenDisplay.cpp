#include "widgets/GLScreen.h"

void GLScreen::ReleaseDisplay() {}
