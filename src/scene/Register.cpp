/*
 * Makes the scene components known to the script layer by passing each class's static Describe
 * function, with a name, to the host, and does so once however often it is called.
 */
#include "scene/Register.h"

#include "host/script/Class.h"
#include "scene/BarrierElement.h"
#include "scene/CityTraffic.h"
#include "scene/CityVehicle.h"
#include "scene/FollowPath.h"
#include "scene/LiteCollider.h"
#include "scene/LumbertardAdaptiveBg.h"
#include "scene/LumberyardDynamicSortingOrder.h"
#include "scene/LumberyardNavigationManager.h"
#include "scene/ScreenFollowMangager.h"
#include "scene/SiblingSwitchLink.h"
#include "scene/SortGroup.h"
#include "scene/TargetDragger.h"
#include "scene/TileLand2D.h"

#include <utility>

namespace scene {

void RegisterSceneClasses() {
    static bool registered = false;
    // exchange sets the flag before the first class is described, so a nested call returns at once
    // too. The flag is a plain bool, so calls must not overlap on different threads.
    if (std::exchange(registered, true)) {
        return;
    }
    // The string is the registered name and is separate from the C++ type, so renaming a class
    // must leave it as it is. That includes unusual spellings such as ScreenFollowMangager, which
    // scripts have to match letter for letter.
    host::script::DescribeHidden<BarrierElement>("BarrierElement", &BarrierElement::Describe);
    host::script::Describe<CityTraffic>("CityTraffic", &CityTraffic::Describe);
    host::script::DescribeHidden<CityVehicle>("CityVehicle", &CityVehicle::Describe);
    host::script::DescribeHidden<SiblingSwitchLink>("SiblingSwitchLink", &SiblingSwitchLink::Describe);
    host::script::Describe<FollowPath>("FollowPath", &FollowPath::Describe);
    host::script::Describe<LiteCollider>("LiteCollider", &LiteCollider::Describe);
    host::script::DescribeHidden<LumbertardAdaptiveBg>("LumbertardAdaptiveBg", &LumbertardAdaptiveBg::Describe);
    host::script::Describe<LumberyardNavigationManager>("LumberyardNavigationManager",
                                                        &LumberyardNavigationManager::Describe);
    host::script::DescribeHidden<LumberyardDynamicSortingOrder>("LumberyardDynamicSortingOrder",
                                                                &LumberyardDynamicSortingOrder::Describe);
    host::script::Describe<ScreenFollowMangager>("ScreenFollowMangager", &ScreenFollowMangager::Describe);
    host::script::DescribeHidden<SortGroup>("SortGroup", &SortGroup::Describe);
    host::script::Describe<TargetDragger>("TargetDragger", &TargetDragger::Describe);
    host::script::Describe<TileLand2D>("TileLand2D", &TileLand2D::Describe);
}

}  // namespace scene
