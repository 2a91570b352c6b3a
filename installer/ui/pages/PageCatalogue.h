// Which page object each step of the wizard shows.
#pragma once

#include "installer/ui/framework/PageFactory.h"

#include <memory>

namespace setup {

class SetupSettings;

// The factory of the page of a slot (1 to 11).
std::unique_ptr<PageFactory> pageFactoryFor(int slot, SetupSettings& settings);

}  // namespace setup
