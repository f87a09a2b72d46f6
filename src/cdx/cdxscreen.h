// The device layer in one include: screen, surfaces and blits, sprites, archives, image
// loaders, sound, input and error reporting.
#pragma once

#include "cdx/CDXErrorCodes.h"
#include "cdx/CDXErrorNames.h"
#include "cdx/CDXErrorReport.h"
#include "cdx/CDXInputDevice.h"
#include "cdx/CDXLoaders.h"
#include "cdx/CDXPixelFormat.h"
#include "cdx/CDXResource.h"
#include "cdx/CDXScreen.h"
#include "cdx/CDXSound.h"
#include "cdx/CDXSoundBuffer.h"
#include "cdx/CDXSprite.h"
#include "cdx/CDXSurface.h"
#include "platform/Devices.h"
