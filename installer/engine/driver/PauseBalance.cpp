#include "installer/engine/driver/PauseBalance.h"

#include <algorithm>

namespace setup {

PauseBalance::Duration PauseBalance::sleepFor(Duration nominal) const noexcept {
    return std::max(nominal / 2, nominal - overslept_);
}

void PauseBalance::slept(Duration nominal, Duration actual) noexcept {
    // An early wake-up is not made up for: no pause grows past its length.
    overslept_ = std::clamp(overslept_ + actual - nominal, Duration{0}, nominal);
}

}  // namespace setup
