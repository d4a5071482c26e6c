/*
 * Hands the registry the behaviour types of the channel, handler and host headers, so that it
 * knows them by the time a scene file or configuration names one.
 */
#include "services/services.h"

#include "engine/scene/registry.h"
#include "services/channel/sdk_control.h"
#include "services/handlers/advert_handler.h"
#include "services/handlers/anti_addiction.h"
#include "services/handlers/rating.h"
#include "services/handlers/statistics.h"
#include "services/host/host_bridges.h"

namespace quillon {

void RegisterServiceBehaviours(Registry& registry) {
  registry.Add<SdkControl, CallContact, CopyControy>();
  registry.Add<CsjUnAdsHandler, TapFcmHandler, HykbFcmHandler, UmengStatHandler, AppleCmntHandler>();
  registry.Add<HYKB_SDK, UmengGameExample>();
}

}  // namespace quillon
