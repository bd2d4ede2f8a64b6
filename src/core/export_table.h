// What the export table knows of an export: that it has a checking function with the header's prototype.
#pragma once

#include "core/base.h"
#include "zelm.h"

namespace own {

template <auto Export, class Prototype = decltype(Export)>
struct CheckingFunction;

template <auto Export, class... Arguments>
struct CheckingFunction<Export, Status(ZELM_API*)(Arguments...)> {
    static Status ZELM_API call(Arguments... arguments);
};

} // namespace own
