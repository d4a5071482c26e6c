/*
 * One function passes the interface widgets, then the camera, collider and mesh classes, to the
 * registry as template arguments; a new class needs its declaration included and its name in
 * either list.
 */
#include "engine/widgets/widgets.h"

#include "engine/scene/registry.h"
#include "engine/widgets/button.h"
#include "engine/widgets/camera.h"
#include "engine/widgets/dropdown.h"
#include "engine/widgets/image.h"
#include "engine/widgets/input_field.h"
#include "engine/widgets/list_view.h"
#include "engine/widgets/mesh_renderer.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/slider.h"
#include "engine/widgets/text.h"
#include "engine/widgets/toggle.h"

namespace quillon {

void RegisterWidgets(Registry& registry) {
  registry.Add<Button, Dropdown, Image, InputField, ListView, ScrollView, Slider, Text, Toggle>();
  registry.Add<Camera, Collider, MeshRenderer>();
}

}  // namespace quillon
