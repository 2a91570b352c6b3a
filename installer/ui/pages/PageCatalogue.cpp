/*
 * Maps each wizard slot to a factory for that slot's page class; every factory is built with the
 * same settings reference, which the pages it makes share.
 */
#include "installer/ui/pages/PageCatalogue.h"

#include "installer/core/PageTexts.h"
#include "installer/ui/pages/FinishPage.h"
#include "installer/ui/pages/IconOptionsPage.h"
#include "installer/ui/pages/LanguagePage.h"
#include "installer/ui/pages/LicensePage.h"
#include "installer/ui/pages/ProcessPage.h"
#include "installer/ui/pages/ProgramGroupPage.h"
#include "installer/ui/pages/ReadmePage.h"
#include "installer/ui/pages/StartPage.h"
#include "installer/ui/pages/TargetDirPage.h"
#include "installer/ui/pages/UserInfoPage.h"
#include "installer/ui/pages/WelcomePage.h"

#include <stdexcept>

namespace setup {
namespace {

// Wraps the page type in PageFactoryOf, so every case below returns the same base factory type.
template <typename Page>
std::unique_ptr<PageFactory> factoryOf(SetupSettings& settings) {
    return std::make_unique<PageFactoryOf<Page>>(settings);
}

}  // namespace

// Any slot not listed below throws std::logic_error, so a caller never receives a null factory.
std::unique_ptr<PageFactory> pageFactoryFor(int slot, SetupSettings& settings) {
    switch (slot) {
    case languagePage: return factoryOf<LanguagePage>(settings);
    case welcomePage: return factoryOf<WelcomePage>(settings);
    case licensePage: return factoryOf<LicensePage>(settings);
    case readmePage: return factoryOf<ReadmePage>(settings);
    case userInfoPage: return factoryOf<UserInfoPage>(settings);
    case targetDirPage: return factoryOf<TargetDirPage>(settings);
    case programGroupPage: return factoryOf<ProgramGroupPage>(settings);
    case iconOptionsPage: return factoryOf<IconOptionsPage>(settings);
    case startPageSlot: return factoryOf<StartPage>(settings);
    case processPage: return factoryOf<ProcessPage>(settings);
    case finishPage: return factoryOf<FinishPage>(settings);
    // The same message StandInFactory::create throws for a slot it has no layout for.
    default: throw std::logic_error("no page for this step");
    }
}

}  // namespace setup
