#include "installer/ui/pages/PageCatalogue.h"

#include "installer/ui/pages/StandInPage.h"

namespace setup {

std::unique_ptr<PageFactory> pageFactoryFor(int slot, SetupSettings& settings) {
    return std::make_unique<StandInFactory>(slot, settings);
}

}  // namespace setup
