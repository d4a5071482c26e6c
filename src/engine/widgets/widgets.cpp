#include "engine/widgets/widgets.h"

#include "engine/scene/registry.h"
#include "engine/widgets/image.h"
#include "engine/widgets/input_field.h"
#include "engine/widgets/text.h"

namespace quillon {

void RegisterWidgets(Registry& registry) { registry.Add<Image, Text, InputField>(); }

}  // namespace quillon
