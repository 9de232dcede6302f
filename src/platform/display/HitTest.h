#pragma once

#include "platform/display/Geometry.h"

namespace corvane {

class DisplayObject;
class InteractiveObject;

/// The object at or below `root` that a touch at this point of the stage lands on, or none.
InteractiveObject* hitTest(DisplayObject& root, Point point);

} // namespace corvane
