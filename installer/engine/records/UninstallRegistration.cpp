/*
 * Applies the three uninstall records, expanded with the settings, with every key record logged.
 * The guard sets createdOnly again when the function leaves, even if an apply throws.
 */
#include "installer/engine/records/UninstallRegistration.h"

#include "common/win32/ScopeGuard.h"
#include "installer/engine/records/RecordFields.h"
#include "installer/engine/records/UninstallRecords.h"

namespace setup {

void registerUninstaller(RegistryRecordHandler& registry, SetupSettings& settings) {
    registry.setKeyLogging(KeyLogging::always);
    const win32::ScopeGuard restore([&registry] { registry.setKeyLogging(KeyLogging::createdOnly); });
    for (const std::string_view record : uninstallRecords) registry.apply(expandedRecordLine(settings, record));
}

}  // namespace setup
