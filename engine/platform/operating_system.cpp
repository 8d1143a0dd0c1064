/*
 * Leaves one return per build, chosen by platform macros; macOS defines __APPLE__ without
 * targeting iOS, so it gives Other.
 */
#include "engine/platform/operating_system.hpp"

#if defined(__APPLE__)
#include <TargetConditionals.h>
#endif

namespace engine {

OperatingSystem currentOs() {
#if defined(__ANDROID__)
    return OperatingSystem::Android;
#elif defined(__APPLE__) && TARGET_OS_IOS
    return OperatingSystem::Ios;
#else
    return OperatingSystem::Other;
#endif
}

}  // namespace engine
