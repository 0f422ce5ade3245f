// What nearly every source needs, parsed once. Sources still include what they use.

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/callback.h"
#include "engine/core/color.h"
#include "engine/core/coroutine.h"
#include "engine/core/event.h"
#include "engine/core/list.h"
#include "engine/core/log.h"
#include "engine/core/math.h"
#include "engine/core/ordered_map.h"
#include "engine/core/ref.h"
#include "engine/core/reset.h"
