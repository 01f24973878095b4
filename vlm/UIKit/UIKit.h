#pragma once

/*  The kit's image-drawn widgets, and what binds them to parameters. All of it is for the message thread.

    Numbers in the widgets' drawing code that are multiplied by a scale are pixels of the art in vlm/images.
*/

#include "vlm/LeftClickOnly.h"
#include "vlm/UIKit/Artwork.h"
#include "vlm/UIKit/AttachedButton.h"
#include "vlm/UIKit/AttachedWidget.h"
#include "vlm/UIKit/BarsButton.h"
#include "vlm/UIKit/BigKnob.h"
#include "vlm/UIKit/HorizontalSlider.h"
#include "vlm/UIKit/IconButton.h"
#include "vlm/UIKit/MetalKnob.h"
#include "vlm/UIKit/MultiSwitches.h"
#include "vlm/UIKit/PushButton.h"
#include "vlm/UIKit/ResizedImageCache.h"
#include "vlm/UIKit/SmallKnob.h"
#include "vlm/UIKit/SmoothDrawing.h"
#include "vlm/UIKit/Switches.h"
#include "vlm/UIKit/XButton.h"
