#include "zelm/base.h"

[[gnu::visibility("default")]] const VersionRecord* ZELM_API zelmGetLibVersion() {
    static constexpr VersionRecord version{7, 0, 205, 952, "q5", "zelmq5-7.0.dll", "7.0 build 205.23", "Sep  2 2010"};
    return &version;
}
