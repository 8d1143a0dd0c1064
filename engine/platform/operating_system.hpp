#pragma once

namespace engine {

enum class OperatingSystem { Android, Ios, Other };

// The system this build was made for, fixed at compile time.
OperatingSystem currentOs();

}  // namespace engine
