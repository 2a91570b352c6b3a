// Registers the uninstaller in Add/Remove Programs: the three uninstall
// records, expanded now, through the registry handler with every key logged
// (the key stays in setup.log even when it existed before). The handler logs
// only created keys again afterwards.
#pragma once

#include "installer/core/SetupSettings.h"
#include "installer/engine/records/RegistryRecordHandler.h"

namespace setup {

void registerUninstaller(RegistryRecordHandler& registry, SetupSettings& settings);

}  // namespace setup
