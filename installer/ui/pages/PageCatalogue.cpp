#include "installer/ui/pages/PageCatalogue.h"

#include "installer/core/PageTexts.h"
#include "installer/ui/pages/ProcessPage.h"
#include "installer/ui/pages/StandInPage.h"

namespace setup {

std::unique_ptr<PageFactory> pageFactoryFor(int slot, SetupSettings& settings) {
    if (slot == processPage) return std::make_unique<PageFactoryOf<ProcessPage>>(settings);
    return std::make_unique<StandInFactory>(slot, settings);
}

}  // namespace setup
